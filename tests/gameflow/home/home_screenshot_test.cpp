#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "gameflow/home/home_scene.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"

using namespace HomeScene;
using Orvyn::CoreGame::HomeScreenPrefab;

namespace {

using TestPixels::PixelAt;

// The home screen as the player sees it on the map, rendered offscreen. The PNG is kept in
// the build folder under "screenshots/home" for a look by eye.
class HomeScreenshotTest : public HomeSceneTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        HomeSceneTest::TearDown();
    }
};

}  // namespace

TEST_F(HomeScreenshotTest, TheHomeScreenWithItsBars) {
    store.manager->AddRewardValue("XP Point", 30, true);
    Frames(5);
    const auto file = TestScreenshots::Folder("home") / "home_screen.png";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(file));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    // The top bar between its counters, the bottom bar between its buttons, the play button.
    EXPECT_EQ(PixelAt(picture, w / 2 + 520, 15), Engine::Color32(HomeScreenPrefab::kTopBarColour));
    EXPECT_EQ(PixelAt(picture, w / 2 + 350, h - 10), Engine::Color32(HomeScreenPrefab::kBottomBarColour));
    EXPECT_EQ(PixelAt(picture, w / 2 + 100, h - 150), Engine::Color32(HomeScreenPrefab::kPlayButtonColour));
    // The experience bar (its track spans -418 to -322 from the centre) filled to 30 of 40:
    // green up to -346, cream beyond.
    EXPECT_EQ(PixelAt(picture, w / 2 - 400, 100), Engine::Color32(HomeScreenPrefab::kXpFillColour));
    EXPECT_EQ(PixelAt(picture, w / 2 - 330, 100), Engine::Color32(HomeScreenPrefab::kCounterColour));
    // The to-do dot is on (leaf enough for a task).
    EXPECT_EQ(PixelAt(picture, w / 2 + 260 + 80 - 12, h - 110 - 80 + 12), Engine::Color32(HomeScreenPrefab::kDotColour));
}
