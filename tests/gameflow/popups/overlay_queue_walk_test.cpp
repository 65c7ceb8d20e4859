// The automatic popups of the shipped game stand one at a time: a player at level 10 with a
// long order waiting meets its request first; accepting it plays the conversation and then the
// accepted popup, and the level's in-app offer, queued at the same start, opens by itself only
// once the long order's story has left the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/orders/long_order/order_invite_icon.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "engine/render/render_system.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "meta/area_views/picture_view.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/tutorial_walk.h"
#include "support/shipped_game/welcome_back_walk.h"

using namespace BoardWalk;
using namespace Orvyn::CoreGame;

namespace {

constexpr const char* kLevelOffer = "LevelUpOffer";

class OverlayQueueWalkTest : public TimedBoardWalkTest {
protected:
    Orvyn::Feature::IAPOffer::IAPOfferView* Offer() const {
        auto* offers = game->FindOne<Orvyn::Feature::IAPOffer::IAPOfferManager>();
        return offers ? dynamic_cast<Orvyn::Feature::IAPOffer::IAPOfferView*>(offers->TryGetOfferView(kLevelOffer))
                      : nullptr;
    }
    bool OfferShown() const {
        auto* offer = Offer();
        return offer && offer->gameObject()->activeInHierarchy();
    }
    // What of the long order's story is on screen now, empty when none of it.
    std::string StoryShown() const {
        if (Shown<OrderRequestStartView>()) return "the request";
        if (ConversationWalk::ShownConversation(*game)) return "the conversation";
        for (const auto& picture : game->FindAll<Orvyn::MetaGame::PictureView>())
            if (picture && picture->gameObject()->activeInHierarchy()) return "a story picture";
        if (Shown<OrderRequestAcceptedView>()) return "the accepted popup";
        return {};
    }
    // Steps until `done`, failing at the first frame where the offer stands over the story.
    bool StepWatching(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            const std::string story = StoryShown();
            if (!story.empty() && OfferShown()) {
                ADD_FAILURE() << "the level's offer opened over " << story;
                return false;
            }
            if (done()) return true;
            Seconds(kDt);
        }
        return done();
    }
};

TEST_F(OverlayQueueWalkTest, TheLevelsOfferWaitsUntilTheLongOrdersStoryHasLeftTheScreen) {
    // The player meets the long order here for the first time, its tutorials with it: the
    // first points at the invitation, whose tap opens the request.
    longOrderTutorialsSeen = false;
    SaveBoard(10, {{30, "1_Pizza"}});
    BootToTheMap();
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    if (!StepWatching([&] { return Shown<OrderRequestStartView>(); }, 5.0)) {
        TapOn(View<OrderInviteIcon>(), kDt);
        ASSERT_TRUE(StepWatching([&] { return Shown<OrderRequestStartView>(); }, 3.0)) << "the request did not open";
    }
    StepWatching([] { return false; }, 1.0);
    ASSERT_NE(Offer(), nullptr) << "the offer of level 10 was not loaded";
    TapOn(ButtonUnder(View<OrderRequestStartView>(), "StartButton"), kDt);
    ASSERT_TRUE(StepWatching([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 3.0))
        << "no conversation after the start";
    StepWatching([] { return false; }, 1.0);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("gameflow") / "long_order_story_alone.png"));
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "long_order_cake_start");
    ASSERT_TRUE(StepWatching([&] { return Shown<OrderRequestAcceptedView>(); }, 5.0))
        << "the conversation's end did not bring the accepted popup";
    StepWatching([] { return false; }, 1.0);
    TapOn(ButtonUnder(View<OrderRequestAcceptedView>(), "LetsGoButton"), kDt);
    ASSERT_TRUE(StepWatching([&] { return StoryShown().empty(); }, 5.0)) << StoryShown() << " stayed";
    // On the board the story's last tutorial points at the card's first item: the offer waits
    // for its tap, as every automatic popup waits for a running tutorial.
    auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    using Orvyn::CoreGame::Tutorials::TutorialType;
    if (StepWatching([&] { return OfferShown() || (tutorials->IsTutorialRunning(TutorialType::LongOrder2) && Drawn("HandImage")); }, 6.0) &&
        !OfferShown()) {
        Seconds(0.5);
        Engine::GameObject* firstItem = TutorialWalk::FirstItemOfTheCard(*Strip(), "long_cake");
        ASSERT_NE(firstItem, nullptr) << "no card of the long order on the board";
        TapOn(firstItem, kDt);
        EXPECT_TRUE(StepUntil([&] { return !tutorials->IsAnyTutorialActive(); }, 3.0)) << "the card's tutorial stayed";
    }
    ASSERT_TRUE(StepUntil([&] { return OfferShown(); }, 5.0)) << "the level's offer never opened after the story";
    Seconds(1);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("gameflow") / "level_offer_after_story.png"));
}

}  // namespace
