#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "ui/helpers/popup_parts.h"
#include "settings_scene.h"
#include "support/pixels.h"
#include "ui/sound/sound_handler.h"
#include "support/screenshot_folder.h"

using SettingsScene::SettingsSceneTest;

namespace {

using TestPixels::PixelAt;

// The settings popup as a player sees it, rendered offscreen. The PNG is kept in the
// the build folder under "screenshots/popups" for a look by eye.
class SettingsScreenshotTest : public SettingsSceneTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        SettingsSceneTest::TearDown();
    }

    // A point of the panel (centre-relative, y up) on the screen (y down).
    static SDL_Point OnScreen(int x, int y) { return {Engine::Screen::width() / 2 + x, Engine::Screen::height() / 2 - y}; }
};

}  // namespace

TEST_F(SettingsScreenshotTest, TheSettingsPopupShowsItsPanelAndTheStoredSwitches) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::PlayerPrefs::SetInt(Orvyn::UI::SoundHandler::kSfxSwitchKey, 0);
    Build();
    settings->ShowView();
    Frames(2);

    const auto file = TestScreenshots::Folder("popups") / "settings.png";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(file));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    auto at = [&](int x, int y) {
        const SDL_Point p = OnScreen(x, y);
        return PixelAt(picture, p.x, p.y);
    };
    using Orvyn::CoreGame::SettingsPrefabs;
    namespace Parts = Orvyn::UI::PopupParts;
    EXPECT_EQ(at(-400, 400), Engine::Color32(Parts::kPanelColour)) << "the panel";
    EXPECT_EQ(at(-400, 720), Engine::Color32(Parts::kTitleColour)) << "the title bar";
    EXPECT_EQ(at(170, 320), Engine::Color32(SettingsPrefabs::kSwitchOnColour)) << "music on";
    EXPECT_EQ(at(170, 210), Engine::Color32(SettingsPrefabs::kSwitchOffColour)) << "sound off";
    EXPECT_EQ(at(-330, -30), Engine::Color32(Parts::kTitleColour)) << "the sign-in button while sync is on";
}
