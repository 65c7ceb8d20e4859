#include <gtest/gtest.h>

#include "board/guidance/info_bar_fixture.h"
#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/button_walk.h"

namespace {

using Orvyn::CoreGame::ItemType;

class InfoBarTapsTest : public info_bar_test::InfoBarFixture {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        InfoBarFixture::TearDown();
    }
    // Every button the bar and the panel show now takes a tap at its drawn centre.
    void ExpectEveryShownButtonTakesItsTap(const std::string& state) {
        ButtonWalk::Walk walk;
        ButtonWalk::WalkButtons(bar->transform()->parent()->gameObject(), state, 0.05, walk);
        EXPECT_GT(walk.tapped, 0u) << state << ": no button was shown";
        EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << ButtonWalk::Lines(walk.failures);
    }
};

// The bar as built, in each of its states a player meets (default, an item shown, the undo
// offer, a wrapped item, the recharge panel): each shown button is reached by a tap where it is
// drawn, and the player's taps on sell, undo, unlock and skip do what they offer. The item state is kept as
// "screenshots/info_bar/item_shown.png" for a look by eye.
TEST_F(InfoBarTapsTest, EveryShownButtonTakesATapWhereItIsDrawn) {
    // A narrow screen: the bar still fits across it.
    Engine::Screen::SetSize(720, 1280);
    BarScene(10, 10);
    Engine::Step(0.05);
    ExpectEveryShownButtonTakesItsTap("default");

    Select(Put("2_Pizza", 0, 0));
    Engine::Step(0.5);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("info_bar") / "item_shown.png"));
    ExpectEveryShownButtonTakesItsTap("item shown");
    SceneTaps::Click(bar->_sellButton.get(), 0.05);
    EXPECT_TRUE(At(0, 0)->IsEmpty()) << "the tapped sell button did not sell";

    ASSERT_TRUE(Shown(bar->_undoButton));
    ExpectEveryShownButtonTakesItsTap("undo offered");
    SceneTaps::Click(bar->_undoButton.get(), 0.05);
    EXPECT_EQ(IdAt(0, 0), "2_Pizza") << "the tapped undo button did not undo";

    Select(Put("2_Pizza", 0, 1, ItemType::Wrapped));
    ExpectEveryShownButtonTakesItsTap("wrapped item");
    SceneTaps::Click(bar->_unlockButton.get(), 0.05);
    EXPECT_EQ(Gems(), 10 - kUnwrapPrice) << "the tapped unlock button did not unwrap";

    panel->SetView(Orvyn::KestrunFramework::ComponentId("Gem"), Orvyn::KestrunFramework::ComponentId("1_Source"));
    panel->SetAdButton([] {});
    int skips = 0;
    panel->SetSkipButton(Orvyn::Foundation::RewardData("Gem", 2), [&] { ++skips; });
    Engine::Step(0.05);
    ExpectEveryShownButtonTakesItsTap("recharge panel");
    SceneTaps::Click(panel->_skipButton.get(), 0.05);
    EXPECT_EQ(skips, 1);
}

}  // namespace
