// The order strip of the shipped board: the level's customers stand above the board with
// their orders, and a tap on a ready order's drawn serve button flies its items into the
// card, records and pays it, raises the serve task and lets the customer walk out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/core_level_manager.h"
#include "content/orders/customers/customer_skeleton_animation.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "contracts/neighbours/content_services.h"
#include "engine/input/event_system.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"
#include "ui/guards/touch_blocker.h"

using namespace BoardWalk;
using Orvyn::CoreGame::BaseOrderView;
using Orvyn::CoreGame::GameOrderView;
using Orvyn::CoreGame::NormalOrderView;

namespace {

class OrderStripWalkTest : public BoardWalkTest {
protected:
    // The first level of the sample content asks for a honey and a pizza; the board holds two
    // pizzas and no honey, so one order is ready and one waits.
    void BootOnTheFirstLevel() {
        // Has to be written before Boot so that the game starts from it. The list of served orders
        // is empty, so both orders are open. Each item's data is itself JSON kept as a string,
        // hence the doubled escaping.
        WriteGameData("CoreGamePlayDataManager",
                      R"({"levelData":{"levelNo":1,"servedOrderIdList":[]},"boardData":{)"
                      R"("30":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"},)"
                      R"("31":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"}},)"
                      R"("storageData":null,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
    }
    Orvyn::CoreGame::CoreLevelManager* Levels() const { return game->FindOne<Orvyn::CoreGame::CoreLevelManager>(); }
    // Gives -1 when there is no reward store, so that case differs from a balance of zero.
    long Reward(const std::string& id) const {
        auto* store = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        return store ? store->GetRewardValue(id) : -1;
    }
    // Finds the order by the item it asks for, so the tests do not fix the ids' text. An empty
    // result means that no order of the level wants the item.
    std::string OrderAsking(const std::string& itemId) const {
        for (const auto& order : Levels()->GetCurrentLevelDataSO()->orderDatas)
            for (const auto& id : order.itemIds)
                if (id.stringId == itemId) return order.orderId;
        return {};
    }
    GameOrderView* Strip() const { return game->FindOne<GameOrderView>(); }
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        for (const auto& view : Strip()->GetOrderViews())
            if (view && view->order) ids.push_back(view->order->OrderId());
        return ids;
    }
    // Counts plain text matches in the saved cells. A bare 1_Pizza would also be found inside
    // 11_Pizza, so the caller passes the id together with its escaped quotes.
    static int SavedCount(const std::string& itemId) {
        const std::string cells = SavedCells();
        int count = 0;
        for (std::size_t at = cells.find(itemId); at != std::string::npos; at = cells.find(itemId, at + 1)) ++count;
        return count;
    }
};

// Both customers show with their orders, the ready one first; the strip sits between the top
// bar and the board and covers no item.
TEST_F(OrderStripWalkTest, TheLevelsCustomersStandAboveTheBoardReadyOrderFirst) {
    BootOnTheFirstLevel();
    OpenTheBoard();
    ASSERT_NE(Strip(), nullptr);
    const std::string pizza = OrderAsking("1_Pizza");
    const std::string honey = OrderAsking("1_Honey");
    ASSERT_FALSE(pizza.empty());
    ASSERT_FALSE(honey.empty());
    EXPECT_EQ(CardIds(), (std::vector<std::string>{pizza, honey}));

    auto* ready = dynamic_cast<NormalOrderView*>(Strip()->GetOrderViews().front().get());
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->IsOrderComplete());
    EXPECT_TRUE(ready->completeButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ready->GetOrderItemsViews().front()->orderCompleteTick->activeInHierarchy());
    // CardIds has just shown exactly two cards, so the back one is the honey order. The board
    // holds no honey, so neither its button nor its tick may show.
    auto* waiting = Strip()->GetOrderViews().back().get();
    EXPECT_FALSE(waiting->completeButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(waiting->GetOrderItemsViews().front()->orderCompleteTick->activeInHierarchy());
    ASSERT_TRUE(ready->_customerSkeletonAnimation);
    // The customer object is named after the number of its type: type 7 gives Customer7.
    EXPECT_EQ(ready->_customerSkeletonAnimation->gameObject()->name(),
              "Customer" + std::to_string(static_cast<int>(ready->order->orderData.customerType)));

    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "board_with_orders.png"));
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* top = frame.Find("TopBar");
    const Engine::DrawCommand* strip = frame.Find("GameOrderView");
    const Engine::DrawCommand* serve = frame.Find("CompleteButton");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(serve, nullptr);
    // y grows downwards, so the strip's upper edge must lie at or below the bar's lower edge; an
    // overlap of up to one unit is let through.
    EXPECT_GE(strip->rect.y + 1.0f, top->rect.yMax()) << "the strip is under the top bar";
    EXPECT_TRUE(TestDrawn::Inside(serve->rect, strip->rect));
    for (const auto& item : Items()->GetBoardItems()) {
        const Engine::DrawCommand* drawn = frame.Find(item->gameObject()->name());
        if (!drawn) continue;
        EXPECT_FALSE(TestDrawn::Overlap(drawn->rect, strip->rect)) << item->ItemId() << " is under the strip";
    }
}

TEST_F(OrderStripWalkTest, ATapOnTheDrawnServeButtonServesTheOrderAndTheCustomerLeaves) {
    BootOnTheFirstLevel();
    OpenTheBoard();
    auto* tasks = game->FindOne<Orvyn::Foundation::TaskEngine>();
    ASSERT_NE(tasks, nullptr);
    std::vector<std::string> servedTasks;
    // Declared after servedTasks, which the handler captures by reference, so at the end of the
    // test the connection goes first. The handler notes each serve, and the size check on the last
    // line catches a second one raised while the customer leaves.
    const Engine::ScopedConnection heard = tasks->ConnectAction(
        Orvyn::Foundation::TaskID::ServeOrder, [&](const Orvyn::Foundation::BaseTaskTriggerData& data) {
            const auto* trigger = dynamic_cast<const Orvyn::Foundation::OrderServeTrigger*>(&data);
            ASSERT_NE(trigger, nullptr);
            // The trigger carries the order as std::any. The cast must name the exact stored type
            // and throws std::bad_any_cast for another one.
            const auto order = std::any_cast<Orvyn::CoreGame::OrderSystem::OrderPtr>(trigger->order);
            servedTasks.push_back(order->OrderId());
            EXPECT_TRUE(trigger->animationStartPos);
        });
    const std::string pizza = OrderAsking("1_Pizza");
    auto* servable = game->FindOne<Orvyn::CoreGame::ServableItemHandler>();
    // Read before the tap as the base for the later checks: with the two seeded pizzas it is 2,
    // and each count after the serve must be 1.
    const int pizzas = servable->GetItemQuantityById("1_Pizza");
    ASSERT_GT(pizzas, 0);

    // The handles are taken before the tap because the card will leave the strip. card and
    // customer turn empty when their objects go, which the waits below rely on; served keeps the
    // order reachable after that.
    Engine::Ref<BaseOrderView> card = Strip()->GetOrderViews().front();
    ASSERT_EQ(card->order->OrderId(), pizza);
    const Orvyn::CoreGame::OrderSystem::OrderPtr served = card->order;
    Engine::Ref<Orvyn::CoreGame::CustomerSkeletonAnimation> customer = card->_customerSkeletonAnimation;
    const Orvyn::Foundation::RewardData pay = card->order->orderData.rewardDatas.at(0);
    const long before = Reward(pay.rewardId.stringId);
    Click(card->completeButton.get(), kDt);

    // The checks up to the next StepUntil belong to the tap itself: the record, the pay, the task
    // and the taking of the item do not wait for the animation.
    EXPECT_TRUE(Levels()->IsOrderServed(pizza));
    EXPECT_EQ(Reward(pay.rewardId.stringId), before + pay.quantity) << "the order pays at the tap";
    EXPECT_EQ(servedTasks, (std::vector<std::string>{pizza}));
    auto* blocker = game->FindOne<Orvyn::UI::TouchBlocker>();
    ASSERT_NE(blocker, nullptr);
    Engine::EventSystem* events = blocker->eventSystem.get();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->enabled()) << "input stays locked while the items fly";
    // The waiting card's button is locked as well, and it must be usable again once the served
    // card is gone.
    EXPECT_FALSE(Strip()->GetOrderViews().back()->originalServeButton->interactable());
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), pizzas - 1) << "the served item is taken for the order at once";

    ASSERT_TRUE(StepUntil([&] { return customer && customer->CurrentClip() == "out"; }, 3.0)) << "the customer did not leave";
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), pizzas - 1);
    // The servable count already fell at the tap. When the customer leaves, the board's own count
    // has to agree with it, and neither may fall twice.
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), pizzas - 1);
    EXPECT_FALSE(events->enabled());

    ASSERT_TRUE(StepUntil([&] { return !card; }, 3.0)) << "the card stayed";
    // The order outlives its card here, so a handler left on either signal would still point at a
    // view that is gone.
    EXPECT_TRUE(served->onReady.Empty() && served->onCompleted.Empty()) << "the served order still calls its card";
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(CardIds(), (std::vector<std::string>{OrderAsking("1_Honey")}));
    EXPECT_TRUE(Strip()->GetOrderViews().front()->originalServeButton->interactable());
    EXPECT_EQ(SavedCount("\\\"1_Pizza\\\""), pizzas - 1) << SavedCells();
    EXPECT_EQ(servedTasks.size(), 1u);
}

}  // namespace
