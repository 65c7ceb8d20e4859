// The star pass's tutorial in the shipped game, by taps on what is drawn: a player of the running
// pass "SP1" who has not met it yet, with 12 points waiting, finds the hand on the map's star
// pass button at the start, whose tap opens the window; once the window's fill has turned the
// points into the first level, the hand points at that level's free reward, whose tap claims it. The
// tutorial is saved as done and does not come again after a restart.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_free_card_view.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_slot_view.h"
#include "features/star_pass/star_pass_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace BoardWalk;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::Feature::StarPass::StarPassDataHandler;
using Orvyn::Feature::StarPass::StarPassMetaButton;
using Orvyn::Feature::StarPass::StarPassView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

class StarPassTutorialWalkTest : public BoardWalkTest {
protected:
    // The pass's record with points waiting and its tutorial not met.
    StarPassTutorialWalkTest() { starPassIntroSeen = false; }
    static void SaveWaitingPoints(int points) {
        WriteGameData(StarPassDataHandler::kId,
                      R"({"passId":"SP1","playerStartTime":"2026-03-01T00:00:00","currentSlotIndex":0,)"
                      R"("currentProgress":0,"remainingPointToAdd":)" +
                          std::to_string(points) +
                          R"(,"isPremiumPurchase":true,"isdailyTaskPremiumPurchased":true,"isPassEnded":false,)"
                          R"("isTutorialComplete":false,"vipPurchasesLifetime":0,"plusPurchasesLifetime":0,)"
                          R"("supplementPurchasesLifetime":0,"claimedLevelForFree":[],"claimedLevelForPremium":[]})");
    }
    bool WindowShown() const { return Shown<StarPassView>(); }
};

}  // namespace

TEST_F(StarPassTutorialWalkTest, TheTutorialOpensTheWindowFromTheMapThenClaimsTheFirstLevelsReward) {
    SaveLevel(6);
    SaveWaitingPoints(12);
    Engine::LogCapture log;
    ToTheMap();
    auto* tutorials = View<TutorialManager>();
    auto* window = View<StarPassView>();
    auto* data = View<StarPassDataHandler>();
    ASSERT_TRUE(tutorials && window && data);
    ASSERT_TRUE(
        StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::StarPass) && Drawn("HandImage"); }, 6.0))
        << "the pass did not bring its tutorial";
    EXPECT_FALSE(WindowShown()) << "the window opened before the button was tapped";

    // The map's star pass button first, which opens the window.
    auto* button = View<StarPassMetaButton>();
    ASSERT_NE(button, nullptr);
    Engine::GameObject* face = button->_button.get();
    Seconds(0.3);
    EXPECT_TRUE(TutorialWalk::ShownOver(face));
    TutorialWalk::Screenshot("star_pass_button");
    TutorialWalk::TapTarget(face, kDt);
    ASSERT_TRUE(StepUntil([&] { return WindowShown() && !Drawn("HandImage"); }, 2.0))
        << "the tap did not open the window";

    // The fill turns the points into the first level before the hand comes back, on the
    // first level's free reward.
    ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 5.0)) << "the reward's step did not show";
    EXPECT_EQ(data->GetCurrentIndex(), 1) << "the hand came before the fill had applied the points";
    auto* card = window->GetStarPassCardByTutorialType()->_freeCardView.get();
    ASSERT_NE(card, nullptr);
    Seconds(0.3);
    EXPECT_TRUE(TutorialWalk::ShownOver(card->gameObject(), true, false));
    TutorialWalk::Screenshot("star_pass_reward");
    // Its claim button comes up as the slot's bar fills; the player taps it.
    ASSERT_TRUE(StepUntil([&] { return card->IsClaimButtonShown(); }, 5.0)) << "the reached level offers no claim";
    Seconds(0.6);
    TutorialWalk::TapTarget(card->_claimButton->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !tutorials->IsAnyTutorialActive(); }, 3.0));
    Seconds(1);
    EXPECT_TRUE(data->GetUnClaimFreeRewardsIndex().empty()) << "the tap did not claim the level's reward";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::StarPass), 2);
    EXPECT_TRUE(WindowShown()) << "the window closed with the tutorial";
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.message, "Tutorial not found for type :StarPass");

    // Met once: the next start shows neither.
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(3);
    EXPECT_FALSE(View<TutorialManager>()->IsAnyTutorialActive());
    EXPECT_FALSE(Drawn("HandImage"));
}
