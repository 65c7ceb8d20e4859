#include <gtest/gtest.h>

#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "support/shipped_game/claim_walk.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_view.h"

using namespace ClaimWalk;

// A player whose experience bar is full (10 points of 10 at level 1) taps the bar's star: the
// level-up popup offers level 1's rewards (50 coins, 20 energy); Collect stores them and the
// new level, flies them, and closes the popup; after a restart the popup has nothing to
// collect.
TEST_F(ClaimWalkTest, TheLevelUpRewardsAreCollectedByTapsAndNotOfferedAgain) {
    SaveFullExperienceBar();
    BootToTheMap();
    auto* popup = game->FindOne<Orvyn::UI::ReputationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(Top(), nullptr);
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup)) << "the experience bar's star does not open the level-up popup";
    ASSERT_TRUE(popup->_collectButton && popup->_collectButton->IsInteractable());
    // "Level Up!" over the level the collect reaches, and a close button that shows its cross.
    ASSERT_NE(popup->_levelNumber, nullptr);
    EXPECT_EQ(popup->_levelNumber->text(), "2");
    Engine::Button* close = ButtonUnder(popup, "CloseButton");
    ASSERT_NE(close, nullptr);
    bool crossDrawn = false;
    for (Engine::Image* image : close->GetComponentsInChildren<Engine::Image>(true))
        if (image->gameObject() != close->gameObject() && image->sprite() && !image->sprite()->glyph().empty())
            crossDrawn = true;
    EXPECT_TRUE(crossDrawn) << "the close button is a plain square";

    TapOn(popup->_collectButton.get(), kDt);
    const Followed claim = FollowClaim(popup);
    ASSERT_TRUE(claim.closed) << "the level-up popup stays after Collect";
    EXPECT_TRUE(claim.flew) << "no reward flew to its counter";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("XP Point"), 0);
    EXPECT_EQ(StoredValue("Coin"), 300);
    EXPECT_EQ(StoredValue("Energy"), 120);
    ExpectFlightsAndCounters({"Coin", "Energy"}, {"Coin", "Energy"});

    RestartToTheMap();
    popup = game->FindOne<Orvyn::UI::ReputationPopup>();
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup));
    EXPECT_FALSE(popup->_collectButton->IsInteractable()) << "the collected level is offered again";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("Coin"), 300);
}
