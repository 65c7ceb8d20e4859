// The order strip of the shipped board: the level's customers stand above the board with
// their orders, and a tap on a ready order's drawn serve button flies its items into the
// card, records and pays it, raises the serve task and lets the customer walk out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_walk.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "engine/input/event_system.h"
#include "ui/guards/touch_blocker.h"
#include "gameflow/neighbours/content_services.h"

using namespace BoardWalk;
using Orvyn::CoreGame::BaseOrderView;
using Orvyn::CoreGame::GameOrderView;
using Orvyn::CoreGame::LevelDataSO;
using Orvyn::CoreGame::NormalOrderView;

namespace {

// The level the board opens on, as a level manager would hold it: the first order asks for
// an item of the starting board, the second for one no starting board holds.
class SampleLevel : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ICoreLevelManager {
public:
    // GetCurrentLevelDataSO hands out a pointer to this member, so the data is valid only while
    // the component lives.
    LevelDataSO level;
    // Ids in the order they were reported. Repeats are kept, so an order served twice shows up as
    // an extra entry when a test compares the list.
    std::vector<std::string> served;

    SampleLevel() {
        level.levelNo = 1;
        Orvyn::CoreGame::OrderData first;
        first.orderId = "L1_O1";
        first.customerType = static_cast<Orvyn::CoreGame::CustomerType>(2);
        first.itemIds = {Orvyn::KestrunFramework::ComponentId("1_Pizza")};
        first.rewardDatas = {Orvyn::Foundation::RewardData("Coin", 5)};
        Orvyn::CoreGame::OrderData second;
        second.orderId = "L1_O2";
        second.customerType = static_cast<Orvyn::CoreGame::CustomerType>(7);
        // Two items on this order, so its card must build two item views. Neither is expected on
        // the starting board, which keeps the order waiting.
        second.itemIds = {Orvyn::KestrunFramework::ComponentId("5_Pizza"),
                          Orvyn::KestrunFramework::ComponentId("1_Honey")};
        second.rewardDatas = {Orvyn::Foundation::RewardData("Coin", 8), Orvyn::Foundation::RewardData("Gem", 1)};
        // The waiting order is put first in the data on purpose: a strip that reads L1_O1, L1_O2
        // must then have moved the ready order forward, since plain data order would give L1_O2,
        // L1_O1.
        level.orderDatas = {second, first};
    }

    void Init() override {}
    void RegisterOnLevelChangeAction(Orvyn::CoreGame::LevelAction, Engine::SignalKey) override {}
    void DeRegisterOnLevelChangeAction(Engine::SignalKey) override {}
    // Compares counts, not ids: with two orders it turns true at the second report, whichever ids
    // were reported.
    bool IsLevelCompleted() override { return served.size() == level.orderDatas.size(); }
    bool IsOrderServed(const std::string& orderId) const override {
        return std::find(served.begin(), served.end(), orderId) != served.end();
    }
    void OnOrderServed(const std::string& orderId) override { served.push_back(orderId); }
    std::int32_t GetCurrentLevelNo() const override { return level.levelNo; }
    const LevelDataSO* GetCurrentLevelDataSO() const override { return &level; }
    void ShowLevelCompleteView() override {}
    void OnLevelCompleteAnalyticsEvent() override {}
    std::vector<Orvyn::Foundation::RewardData> GetCurrentLevelRewardData() const override { return {}; }
    void OnLevelCompleteWithSingleReward() override {}
    void OnLevelCompleteWithDoubleReward() override {}
};

class OrderStripWalkTest : public BoardWalkTest {
protected:
    // Null until the scene hook below has run; the scene's game object holds the component, so the
    // fixture must not delete it.
    SampleLevel* sample = nullptr;

    void BootWithTheSampleLevel() {
        auto options = Options();
        // The hook is copied before it is replaced and called first inside the new one; without
        // that the base fixture's own scene content would be lost.
        auto own = options.extraMainSceneContent;
        options.extraMainSceneContent = [this, own](Orvyn::CoreGame::MainSceneParts& parts) {
            own(parts);
            sample = Engine::GameObject::Create("SampleLevel", parts.services->transform())->AddComponent<SampleLevel>();
        };
        Boot(std::move(options));
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
    }
    GameOrderView* Strip() const { return game->FindObjectFromLibrary<GameOrderView>(); }
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        // Keeps the strip's own order, which the tests compare, and passes over empty entries and
        // views that hold no order.
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order) ids.push_back(view->order->OrderId());
        return ids;
    }
    static int SavedCount(const std::string& itemId) {
        const std::string cells = SavedCells();
        int count = 0;
        // Each search resumes one character after the last hit. The text is matched anywhere, so a
        // bare 1_Pizza would also be counted inside 11_Pizza; a caller wanting exact ids passes
        // the surrounding quotes too.
        for (std::size_t at = cells.find(itemId); at != std::string::npos; at = cells.find(itemId, at + 1)) ++count;
        return count;
    }
};

// Both customers show with their orders, the ready one first; the strip sits between the top
// bar and the board and covers no item.
TEST_F(OrderStripWalkTest, TheLevelsCustomersStandAboveTheBoardReadyOrderFirst) {
    BootWithTheSampleLevel();
    OpenTheBoard();
    ASSERT_NE(Strip(), nullptr);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"L1_O1", "L1_O2"}));

    // The cast gives null for any other kind of order view, so this also pins which view class the
    // ready order gets.
    auto* ready = dynamic_cast<NormalOrderView*>(Strip()->GetOrderViews().front().get());
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->IsOrderComplete());
    EXPECT_TRUE(ready->completeButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ready->GetOrderItemsViews().front()->orderCompleteTick->activeInHierarchy());
    auto* waiting = Strip()->GetOrderViews().back().get();
    EXPECT_FALSE(waiting->completeButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(waiting->GetOrderItemsViews().size(), 2u);
    ASSERT_TRUE(ready->_customerSkeletonAnimation);
    // The name follows the order's customerType: the first order has type 2, hence Customer2.
    EXPECT_EQ(ready->_customerSkeletonAnimation->gameObject()->name(), "Customer2");

    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "board_with_orders.png"));
    // One draw list serves all the lookups below, so the boxes compared come from the same frame.
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* top = frame.Find("TopBar");
    const Engine::DrawCommand* strip = frame.Find("GameOrderView");
    // The waiting card's button was just found inactive, so the button drawn here belongs to the
    // ready card.
    const Engine::DrawCommand* serve = frame.Find("CompleteButton");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(serve, nullptr);
    // Here y grows downwards, so the strip's top must not lie above the bar's bottom edge. One
    // unit of overlap is tolerated: with the bar ending at 100, a strip starting at 99 passes and
    // one at 98 fails.
    EXPECT_GE(strip->rect.y + 1.0f, top->rect.yMax()) << "the strip is under the top bar";
    EXPECT_TRUE(TestDrawn::Inside(serve->rect, strip->rect));
    for (const auto& item : Items()->GetBoardItems()) {
        const Engine::DrawCommand* drawn = frame.Find(item->gameObject()->name());
        // An item with no drawing in this frame has no box to compare, so it is passed over.
        if (!drawn) continue;
        EXPECT_FALSE(TestDrawn::Overlap(drawn->rect, strip->rect)) << item->ItemId() << " is under the strip";
    }
}

TEST_F(OrderStripWalkTest, ATapOnTheDrawnServeButtonServesTheOrderAndTheCustomerLeaves) {
    BootWithTheSampleLevel();
    OpenTheBoard();
    auto* tasks = game->FindObjectFromLibrary<Orvyn::Foundation::TaskEngine>();
    ASSERT_NE(tasks, nullptr);
    std::vector<std::string> servedTasks;
    // Registered before the tap, because the task is raised during the tap itself. A failed
    // assertion in the handler only leaves the handler, and the empty servedTasks then fails the
    // check after the tap.
    tasks->RegisterAction(Orvyn::Foundation::TaskID::ServeOrder, [&](const Orvyn::Foundation::BaseTaskTriggerData& data) {
        const auto* trigger = dynamic_cast<const Orvyn::Foundation::OrderServeTrigger*>(&data);
        ASSERT_NE(trigger, nullptr);
        // any_cast throws unless the trigger holds exactly an OrderPtr, so the stored type is part
        // of what is tested.
        const auto order = std::any_cast<Orvyn::CoreGame::OrderSystem::OrderPtr>(trigger->order);
        servedTasks.push_back(order->OrderId());
        EXPECT_TRUE(trigger->animationStartPos);
    });
    auto* servable = game->FindObjectFromLibrary<Orvyn::CoreGame::ServableItemHandler>();
    // The count before the tap is the baseline; each later count must be exactly one lower,
    // however many pizzas the board starts with.
    const int pizzas = servable->GetItemQuantityById("1_Pizza");
    ASSERT_GT(pizzas, 0);

    // The card and its customer are held as Refs because the waits below test them again after the
    // scene may have removed them.
    Engine::Ref<BaseOrderView> card = Strip()->GetOrderViews().front();
    Engine::Ref<Orvyn::CoreGame::CustomerSkeletonAnimation> customer = card->_customerSkeletonAnimation;
    Click(card->completeButton.get(), kDt);

    // Checked straight after the click with no further stepping: the order is recorded and its
    // task raised before the items have landed.
    EXPECT_EQ(sample->served, (std::vector<std::string>{"L1_O1"}));
    EXPECT_EQ(servedTasks, (std::vector<std::string>{"L1_O1"}));
    auto* blocker = game->FindObjectFromLibrary<Orvyn::UI::TouchBlocker>();
    ASSERT_NE(blocker, nullptr);
    Engine::EventSystem* events = blocker->eventSystem.get();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->enabled()) << "input stays locked while the items fly";
    // The last card is the waiting order L1_O2; its button is locked too while the first order is
    // being served.
    EXPECT_FALSE(Strip()->GetOrderViews().back()->originalServeButton->interactable());
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), pizzas - 1) << "the served item is taken for the order at once";

    // The customer is tested before its clip is read, since it can go away during the wait.
    ASSERT_TRUE(StepUntil([&] { return customer && customer->CurrentClip() == "out"; }, 3.0)) << "the customer did not leave";
    // Still one lower, not two: the landing items must not be taken a second time. The board's own
    // count has to agree with the servable count.
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), pizzas - 1);
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), pizzas - 1);
    EXPECT_FALSE(events->enabled());

    // The stages come in a fixed order: the customer starts to leave with input still locked, then
    // the card goes, and by then input is back.
    ASSERT_TRUE(StepUntil([&] { return !card; }, 3.0)) << "the card stayed";
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"L1_O2"}));
    EXPECT_TRUE(Strip()->GetOrderViews().front()->originalServeButton->interactable());
    // The escaped quotes around the id match how it stands in the saved text and keep longer ids
    // out of the count.
    EXPECT_EQ(SavedCount("\\\"1_Pizza\\\""), pizzas - 1) << SavedCells();
    // Checked again at the end, so a second task raised while the customer leaves would be caught.
    EXPECT_EQ(servedTasks.size(), 1u);
}

}  // namespace
