/*
 * Renders the loading screen with its bar at exactly one half and compares single pixels with the
 * colours of the prefab. The bar is first driven to 0.5 through the view, then the frame is
 * written to a PNG and rendered again to a surface for sampling. Sample points are given in canvas
 * units and scaled to pixels, so they follow the layout at the chosen resolution.
 */
#include <SDL.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "gameflow/loading/loading_scene.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"

using Orvyn::CoreGame::LoadingPrefabs;
using Orvyn::CoreGame::LoadingView;

namespace {

using TestPixels::PixelAt;

// The loading screen half way through the start, rendered offscreen. The PNG is kept in the
// the build folder under "screenshots/loading" for a look by eye.
class LoadingScreenshotTest : public LoadingSceneTest {
protected:
    void SetUp() override {
        LoadingSceneTest::SetUp();
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(540, 960);
    }
    // Rendering is shut down before the base class takes the engine apart, and the screen size is
    // reset last so that 540 by 960 does not carry over to other tests.
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        LoadingSceneTest::TearDown();
        Engine::Screen::Reset();
    }
};

}  // namespace

TEST_F(LoadingScreenshotTest, HalfFilledBarShowsTheFillUpToItsMiddle) {
    constexpr double kDt = 1.0 / 30.0;
    LoadingView* view = Boot(kDt);
    ASSERT_NE(view, nullptr);
    view->Init(nullptr);
    view->SetLoadingPercentage(0.5f);
    // At 0.75 a second a frame adds 0.025, so half the bar needs about 20 frames; 60 is a cap
    // against a bar that stalls.
    for (int i = 0; i < 60 && view->CurrentFill() < 0.5f; ++i) Engine::Step(kDt);
    ASSERT_FLOAT_EQ(view->CurrentFill(), 0.5f);

    const auto file = TestScreenshots::Folder("loading") / "loading_half.png";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(file));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);

    const Engine::Canvas* canvas = Engine::Canvas::ActiveCanvases().front();
    const float scale = canvas->scaleFactor();
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    // Canvas units from the screen's centre (y up) to pixels (y down).
    auto at = [&](float x, float y) {
        return PixelAt(picture, width / 2 + static_cast<int>(x * scale), height / 2 - static_cast<int>(y * scale));
    };
    // The bar's centre lies 380 units below the middle of the screen: at a scale of 1 that is
    // pixel row 480 + 380 = 860.
    const float barY = -380;
    const float halfBar = LoadingPrefabs::kBarWidth / 2;
    // At half fill the colour changes at x = 0. Two samples lie 10 units either side of that edge
    // and two lie 10 units inside the bar's ends, so both the edge and the full extent are
    // checked.
    EXPECT_EQ(at(-halfBar + 10, barY), Engine::Color32(LoadingPrefabs::kBarFill));
    EXPECT_EQ(at(-10, barY), Engine::Color32(LoadingPrefabs::kBarFill));
    EXPECT_EQ(at(10, barY), Engine::Color32(LoadingPrefabs::kBarBack));
    EXPECT_EQ(at(halfBar - 10, barY), Engine::Color32(LoadingPrefabs::kBarBack));
    EXPECT_EQ(PixelAt(picture, 8, 8), Engine::Color32(LoadingPrefabs::kBackground));
}
