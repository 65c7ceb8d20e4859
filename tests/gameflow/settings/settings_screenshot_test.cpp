#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "ui/helpers/popup_parts.h"
#include "gameflow/settings/profile_item_ui.h"
#include "settings_scene.h"
#include "support/drawn.h"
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
    // The player's picture is a picture, not a tile lettered with its sprite's initials.
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const Engine::Rect screen(0, 0, 1080, 1920);
    EXPECT_EQ(TestDrawn::One(list, "ProfileImage", screen).texture.kind, Engine::DrawTexture::Kind::Glyph);
    EXPECT_TRUE(TestDrawn::LetteredTiles({"ProfileImage"}).empty());
}

// The picture picker as the player sees it after choosing the third picture: the frame is a
// border around that picture, and the picture shows whole inside it.
TEST_F(SettingsScreenshotTest, TheChosenPictureShowsInsideItsFrame) {
    Engine::Screen::SetSize(1080, 1920);
    Build();
    settings->ShowView();
    settings->OnProfileClick();
    ASSERT_TRUE(editor->IsActive());
    const auto items = editor->ProfileItems();
    ASSERT_GE(items.size(), 3u);
    items[2]->OnProfileSelected();
    Frames(2);

    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const int frame = list.IndexOf("SelectFrame");
    ASSERT_GE(frame, 0);
    const Engine::Rect border = list.commands[static_cast<size_t>(frame)].rect;
    const auto pictures = TestDrawn::All(list, "Picture", border);
    ASSERT_EQ(pictures.size(), 1u) << "one picture in the frame";
    const Engine::DrawCommand& picture = *pictures.front();
    EXPECT_TRUE(TestDrawn::Inside(picture.rect, border));
    EXPECT_LT(picture.rect.width, border.width);
    EXPECT_LT(frame, static_cast<int>(&picture - list.commands.data())) << "the frame is drawn over the picture";

    SDL_Surface* shot = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(shot, nullptr);
    const Engine::Vector2 middle = picture.rect.center();
    const Engine::Color32 drawnFrame(Orvyn::CoreGame::SettingsPrefabs::kSelectFrameColour);
    EXPECT_NE(PixelAt(shot, static_cast<int>(middle.x), static_cast<int>(middle.y)), drawnFrame) << "the picture's middle";
    EXPECT_EQ(PixelAt(shot, static_cast<int>(border.x) + 4, static_cast<int>(middle.y)), drawnFrame) << "the border";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("popups") /
                                                  "profile_picker.png"));
}
