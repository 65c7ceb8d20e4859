// The collection's first pack beside a long order's story in the shipped game: a returning
// player at the long orders' level who has not met the collection finds its conversation at
// the start, and a long order's request waiting in the popup queue. The long order's
// conversation plays when the pack's turn would come: the pack shows only after it has ended
// and the order's popups have closed, and the taps that read the conversation through never
// reach the pack. One overlay at a time, throughout.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "features/collection/views/packet_unlock_view.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/collection_walk.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "support/shipped_game/welcome_back_walk.h"

using namespace BoardWalk;

namespace {

using Orvyn::Collections::PacketUnlockView;
using Orvyn::CoreGame::OrderInviteIcon;
using Orvyn::CoreGame::OrderRequestAcceptedView;
using Orvyn::CoreGame::OrderRequestStartView;

using Orvyn::CoreGame::Tutorials::TutorialType;

class CollectionConversationWalkTest : public TimedBoardWalkTest {
protected:
    void SetUp() override {
        TimedBoardWalkTest::SetUp();
        collectionTutorialSeen = false;
        // The player meets the long order here for the first time, its tutorials with it.
        longOrderTutorialsSeen = false;
    }
    bool PackShown() const { return Shown<PacketUnlockView>(); }
    bool LongOrderTutorialRunning(TutorialType type = TutorialType::LongOrder) const {
        auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
        return tutorials && tutorials->IsTutorialRunning(type);
    }
    // The overlays on screen now, by name.
    std::vector<std::string> Overlays() const {
        std::vector<std::string> open;
        if (ConversationWalk::ShownConversation(*game)) open.emplace_back("conversation");
        if (PackShown()) open.emplace_back("pack");
        if (Shown<OrderRequestStartView>()) open.emplace_back("request");
        if (Shown<OrderRequestAcceptedView>()) open.emplace_back("accepted");
        return open;
    }
    // Steps, failing the test at the first frame with two overlays up.
    bool StepWatching(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kDt) {
            Engine::Step(kDt);
            const auto open = Overlays();
            if (open.size() > 1) {
                ADD_FAILURE() << "two overlays at once: " << testing::PrintToString(open);
                return false;
            }
        }
        return done();
    }
};

TEST_F(CollectionConversationWalkTest, ThePackWaitsForALongOrdersConversationAndItsTapsNeverReachThePack) {
    SaveBoard(10, {{30, "1_Pizza"}});
    BootToTheMap();
    // The collection's conversation comes at the start, the pack not before it has ended.
    ASSERT_TRUE(StepWatching([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0))
        << "no collection conversation at the start";
    EXPECT_EQ(ConversationWalk::ShownConversation(*game)->_conversationDataSO->conversationId, "CollectionIntro");
    EXPECT_FALSE(PackShown());
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "CollectionIntro");
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());

    // The long order's request comes first; its start plays the order's conversation just as
    // the pack's turn in the queue would come.
    // The long order's tutorial points at the invitation; its tap opens the request.
    ASSERT_TRUE(StepWatching(
        [&] { return Shown<OrderRequestStartView>() || PackShown() || LongOrderTutorialRunning(); }, 5.0));
    if (!Shown<OrderRequestStartView>() && !PackShown()) {
        Seconds(1);
        TapOn(View<OrderInviteIcon>(), kDt);
        StepWatching([&] { return Shown<OrderRequestStartView>() || PackShown(); }, 3.0);
    }
    ASSERT_TRUE(Shown<OrderRequestStartView>()) << "the pack came before the long order's request";
    Seconds(1);
    TapOn(ButtonUnder(View<OrderRequestStartView>(), "StartButton"), kDt);
    ASSERT_TRUE(StepWatching([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 3.0))
        << "no conversation after the start";
    auto* chat = ConversationWalk::ShownConversation(*game);
    EXPECT_EQ(chat->_conversationDataSO->conversationId, "long_order_cake_start");
    StepWatching([] { return false; }, 1.0);
    EXPECT_FALSE(PackShown()) << "the pack opened over the long order's conversation";

    // Read through with taps on the chat: none of them reaches the pack.
    auto* pack = View<PacketUnlockView>();
    for (int tap = 0; tap < 8 && !CollectionWalk::Shown(chat->_continueButton.get()); ++tap) {
        TapOn(chat->parentTransform->parent()->gameObject(), kDt);
        StepWatching([] { return false; }, 0.5);
        EXPECT_FALSE(PackShown()) << "the pack opened over the long order's conversation";
        EXPECT_EQ(pack->AnimationCardIndex(), 0) << "a tap on the conversation reached the pack";
    }
    ASSERT_TRUE(CollectionWalk::Shown(chat->_continueButton.get())) << "the taps did not bring the conversation out";
    Click(chat->_continueButton.get(), kDt);
    ASSERT_TRUE(StepWatching([&] { return Shown<OrderRequestAcceptedView>() || PackShown(); }, 3.0));
    ASSERT_TRUE(Shown<OrderRequestAcceptedView>()) << "the pack came before the order's accepted popup";
    EXPECT_EQ(ConversationWalk::ShownConversation(*game), nullptr);

    // The order's popup closed, the pack opens on a free screen and card by card.
    Seconds(1);
    TapOn(ButtonUnder(View<OrderRequestAcceptedView>(), "LetsGoButton"), kDt);
    // On the board the story's last tutorial points at the card's first item; the pack waits
    // for its tap, as every automatic popup waits for a running tutorial.
    if (StepWatching([&] { return PackShown() || (LongOrderTutorialRunning(TutorialType::LongOrder2) && Drawn("HandImage")); },
                     6.0) &&
        !PackShown()) {
        EXPECT_FALSE(PackShown()) << "the pack opened over the card's tutorial";
        Seconds(0.5);
        Engine::GameObject* firstItem = TutorialWalk::FirstItemOfTheCard(*Strip(), "long_cake");
        ASSERT_NE(firstItem, nullptr) << "no card of the long order on the board";
        TapOn(firstItem, kDt);
    }
    ASSERT_TRUE(StepWatching([&] { return PackShown(); }, 6.0)) << "the pack did not open after the order's story";
    EXPECT_EQ(pack->PackId(), "CollectionPack1");
    Seconds(1);
    EXPECT_EQ(CollectionWalk::OpenThePackByTaps(*game, kDt), 3);
}

}  // namespace
