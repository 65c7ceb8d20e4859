// The long-order chain of the shipped game from the invitation on the map screen to the serve
// on the board, across restarts of the process: the accepted order waits on disk, its card
// comes back at every board start, and its serve takes the order's chains out of the game. The
// first time, the long orders' tutorials lead the way: the hand on the invitation, the request's
// start button, the accepted popup's go button and the card on the board.

#include <gtest/gtest.h>

#include <optional>

#include "analytics/events/sent_events.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_serve_animation_view.h"
#include "content/orders/long_order/order_completed_view.h"
#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "economy/storage/game_storage_handler.h"
#include "engine/core/log.h"
#include "engine/world/camera.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "support/shipped_game/welcome_back_walk.h"
#include "ui/helpers/camera_ref_holder.h"

using namespace BoardWalk;
using namespace Orvyn::CoreGame;

namespace {

class LongOrderWalkTest : public TimedBoardWalkTest {
protected:
    template <class T>
    T* Find() const {
        return game->FindOne<T>();
    }
    template <class View>
    bool Shown() const {
        auto* view = Find<View>();
        return view && view->gameObject()->activeInHierarchy();
    }
    bool IconShown() const {
        auto* icon = Find<OrderInviteIcon>();
        return icon && icon->gameObject()->activeInHierarchy();
    }
    static nlohmann::json SavedChain() {
        const auto record = ReadGameData(LongOrderManager::DataId);
        return record ? *record : nlohmann::json();
    }
    // Any item of the long order's two chains on the board.
    bool AnyCakeOnTheBoard() const {
        for (std::int32_t row = 0; row < 10; ++row)
            for (std::int32_t column = 0; column < 10; ++column)
                if (Board()->GetSellByRowAndColumn(row, column) && (IdAt(row, column).find("Dessert") != std::string::npos || IdAt(row, column).find("Cabinet") != std::string::npos))
                    return true;
        return false;
    }
    // The number the top bar's counter of the reward shows; "" without such a counter.
    std::string CounterText(const std::string& rewardId) const {
        auto* top = Find<TopView>();
        if (!top) return "";
        for (TopViewCounterElement* counter : top->GetComponentsInChildren<TopViewCounterElement>(true))
            if (counter->ShownRewardId() == rewardId && counter->_amountText) return counter->_amountText->text();
        return "";
    }
    bool CabinetInTheGiftQueue() const {
        const auto* gifts = Find<Orvyn::Persistence::CharacterDataHandler>();
        if (!gifts) return false;
        for (const std::string& id : gifts->GetGiftRewardList())
            if (id == "1_Cabinet") return true;
        return false;
    }
};

}  // namespace

TEST_F(LongOrderWalkTest, InvitationAcceptedOnTheMapIsServedOnTheBoardAfterARestart) {
    // A player who meets the long orders for the first time: their tutorials lead the way.
    longOrderTutorialsSeen = false;
    // The order asks for a layer cake and a slice of cake; a cupcake lies beside them.
    // The storage keeps a cupcake between two honey jars.
    SaveBoard(10, {{30, "3_Dessert"}, {31, "2_Dessert"}, {32, "1_Dessert"}, {33, "1_Pizza"}, {34, "1_Pizza"}}, "null", "null",
              R"({"storageData":{"storageSlotDatas":[)"
              R"({"itemId":"1_Honey","data":"{\"itemId\":\"1_Honey\"}"},)"
              R"({"itemId":"1_Dessert","data":"{\"itemId\":\"1_Dessert\"}"},)"
              R"({"itemId":"2_Honey","data":"{\"itemId\":\"2_Honey\"}"}]},)"
              R"("CurrentSlotCount":5,"SingleSlotCostIndex":0,"IsOldItemGiven":true})");
    Engine::LogCapture log;
    ToTheMap();
    EXPECT_TRUE(IconShown()) << "the invitation waits on the map";
    EXPECT_EQ(SavedChain()["currentOrderIndex"], 0);
    // The popup queue starts the invitation's tutorial: the hand on the icon, the map still
    // usable; the icon's tap opens the request.
    auto* tutorials = Find<TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::LongOrder) && Drawn("HandImage"); }, 5.0))
        << "the invitation's tutorial did not show";
    EXPECT_FALSE(Shown<OrderRequestStartView>()) << "the request opened before the icon was tapped";
    Seconds(0.5);
    EXPECT_TRUE(TutorialWalk::ShownOver(Find<OrderInviteIcon>()->gameObject(), false));
    TutorialWalk::Screenshot("long_order_invite");
    TapOn(Find<OrderInviteIcon>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<OrderRequestStartView>(); }, 3.0)) << "the request did not open";
    // Then the hand on the request's start button, over the dim.
    Engine::Button* start = ButtonUnder(Find<OrderRequestStartView>(), "StartButton");
    ASSERT_TRUE(StepUntil([&] { return TutorialWalk::ShownOver(start->gameObject(), true, false); }, 3.0))
        << TutorialWalk::ShownOver(start->gameObject(), true, false).message();
    Seconds(0.5);
    TutorialWalk::Screenshot("long_order_start");
    TutorialWalk::TapTarget(start->gameObject(), kDt);
    // The request's conversation, read through, brings the accepted popup.
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 3.0));
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "long_order_cake_start");
    ASSERT_TRUE(StepUntil([&] { return Shown<OrderRequestAcceptedView>(); }, 3.0));
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::LongOrder), 2) << "the invitation's tutorial is not saved as done";
    EXPECT_TRUE(SavedChain()["isRequestAccepted"].get<bool>());
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(CabinetInTheGiftQueue()) << "accepting hands over the cabinet";
    EXPECT_EQ(SentEvents::SentStartingWith("kv Long_Order_"),
              (std::vector<std::string>{"kv Long_Order_Accepted(LongOrderIndex=0,Level_No=10)"}));
    EXPECT_EQ(SentEvents::SentStartingWith("design Long_Order_"),
              (std::vector<std::string>{"design Long_Order_Accepted:0:10"}));

    // The accepted popup's tutorial points at its go button, which takes the player to the
    // board, where the card waits.
    Engine::Button* letsGo = ButtonUnder(Find<OrderRequestAcceptedView>(), "LetsGoButton");
    ASSERT_TRUE(StepUntil([&] { return TutorialWalk::ShownOver(letsGo->gameObject(), true, false); }, 3.0))
        << TutorialWalk::ShownOver(letsGo->gameObject(), true, false).message();
    Seconds(0.5);
    TutorialWalk::Screenshot("long_order_lets_go");
    TutorialWalk::TapTarget(letsGo->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0)) << "the board did not open";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::LongOrder1), 2);
    EXPECT_EQ(Cards("long_"), std::vector<std::string>{"long_cake"});
    // On the board the last of them points at the first item the card asks for, seen through the
    // dim.
    ASSERT_TRUE(
        StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::LongOrder2) && Drawn("HandImage"); }, 5.0))
        << "the card's tutorial did not show";
    Seconds(0.5);
    Engine::GameObject* longCard = TutorialWalk::FirstItemOfTheCard(*Strip(), "long_cake");
    ASSERT_NE(longCard, nullptr);
    EXPECT_TRUE(TutorialWalk::ShownOver(longCard, true, false));
    TutorialWalk::Screenshot("long_order_card");
    TutorialWalk::TapTarget(longCard, kDt);
    ASSERT_TRUE(StepUntil([&] { return !Drawn("HandImage") && !tutorials->IsAnyTutorialActive(); }, 3.0));
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::LongOrder2), 2);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("Tutorial not found for type :LongOrder"), std::string::npos) << entry.message;

    // A new process: the accepted order is read back and its card shows again.
    RestartOnTheBoard();
    EXPECT_FALSE(IconShown());
    ASSERT_EQ(Cards("long_"), std::vector<std::string>{"long_cake"});
    const long coins = Reward("Coin");
    const long gems = Reward("Gem");
    Engine::Ref<BaseOrderView> card(ReadyCard("long_"));
    ASSERT_TRUE(card) << "the card is not ready with both cakes on the board";
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<OrderCompletedView>(); }, 3.0)) << "no completion popup";
    Seconds(1);
    ASSERT_EQ(CounterText("Coin"), std::to_string(coins));
    Click(Find<OrderCompletedView>()->collectButton.get(), kDt);
    // The coins and gems fly to their counters, which count them in as they land; the served
    // items gather meanwhile, and continuing waits for them.
    auto* animation = Find<LongOrderServeAnimationView>();
    std::optional<bool> usableAtFirstSight;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!usableAtFirstSight && Shown<LongOrderServeAnimationView>())
                usableAtFirstSight = animation->IsContinueUsable();
            return usableAtFirstSight && CounterText("Coin") == std::to_string(coins + 150);
        },
        5.0))
        << "no serve animation, or the coin counter shows " << CounterText("Coin");
    EXPECT_EQ(CounterText("Gem"), std::to_string(gems + 10));
    EXPECT_FALSE(*usableAtFirstSight) << "usable before the items have gathered";
    ASSERT_TRUE(StepUntil([&] { return animation->IsContinueUsable(); }, 3.0));
    // The gathered items fly into the card's own item views.
    ASSERT_FALSE(card->GetOrderItemsViews().empty());
    // The strip is drawn by the board's camera, the popup over the screen: both compared on the screen.
    auto* cameras = Find<Orvyn::UI::CameraRefHolder>();
    ASSERT_TRUE(cameras && cameras->_gameplayCamera);
    Engine::Vector3 slot = cameras->_gameplayCamera->WorldToScreenPoint(card->GetOrderItemsViews()[0]->transform()->position());
    slot.z = 0;
    Engine::Image* holder = animation->serveItemsView[0].get();
    Engine::Vector3 gathered = holder->transform()->position();
    gathered.z = 0;
    Engine::Vector3 lastSeen = gathered;
    Click(animation->button.get(), kDt);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (holder->gameObject()->activeInHierarchy()) lastSeen = holder->transform()->position();
            lastSeen.z = 0;
            return !card;
        },
        6.0))
        << "the served card stayed";
    EXPECT_LT((lastSeen - slot).magnitude(), 0.15f * (gathered - slot).magnitude())
        << "the first item flew to (" << lastSeen.x << ", " << lastSeen.y << "), not to its slot at (" << slot.x << ", "
        << slot.y << ")";
    EXPECT_FALSE(Shown<LongOrderServeAnimationView>());

    EXPECT_EQ(Reward("Coin"), coins + 150);
    EXPECT_EQ(Reward("Gem"), gems + 10);
    EXPECT_EQ(CounterText("Coin"), std::to_string(coins + 150)) << "the payment moved the counter again";
    EXPECT_FALSE(AnyCakeOnTheBoard()) << "the order's chains stay on the board";
    EXPECT_FALSE(CabinetInTheGiftQueue()) << "the cabinet stays in the gift queue";
    EXPECT_EQ(IdAt(3, 3), "1_Pizza");
    // The storage gives up the cupcake; the honey closes up and stays, on disk as well.
    auto* storage = Find<StorageSystem::GameStorageHandler>();
    ASSERT_NE(storage, nullptr);
    EXPECT_FALSE(storage->IsItemInStorage("1_Dessert"));
    EXPECT_EQ(storage->Slots().OccupiedCount(), 2);
    const auto record = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(record.has_value());
    nlohmann::json storedIds = nlohmann::json::array();
    for (const auto& entry : (*record)["storageData"]["storageData"]["storageSlotDatas"]) storedIds.push_back(entry["itemId"]);
    EXPECT_EQ(storedIds, nlohmann::json({"1_Honey", "2_Honey"}));
    const nlohmann::json chain = SavedChain();
    EXPECT_EQ(chain["servedOrderIndex"], 0);
    EXPECT_EQ(chain["currentOrderIndex"], -1);
    EXPECT_FALSE(chain["isRequestAccepted"].get<bool>());
    EXPECT_EQ(SentEvents::SentStartingWith("kv Long_Order_Served"),
              (std::vector<std::string>{"kv Long_Order_Served(LongOrderIndex=0,Level_No=10)"}));
    EXPECT_EQ(SentEvents::SentStartingWith("design Long_Order_Served"),
              (std::vector<std::string>{"design Long_Order_Served:0:10"}));

    // The chain's only entry is served: later starts show neither the invitation nor the card.
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    EXPECT_FALSE(IconShown());
    OpenTheBoard();
    EXPECT_TRUE(Cards("long_").empty());
}
