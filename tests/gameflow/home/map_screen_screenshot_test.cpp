// The map screen of the shipped game, booted headless and drawn offscreen: the top bar's
// currencies and the home screen's buttons show their colour glyphs.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/draw_list_builder.h"
#include "engine/render/fonts.h"
#include "engine/render/render_system.h"
#include "gameflow/home/home_screen_prefab.h"
#include "support/drawn.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/boot_scene.h"
#include "ui/helpers/popup_parts.h"

using namespace BootScene;
using Engine::DrawCommand;
using Engine::Rect;
using TestDrawn::One;
using TestPixels::Near;
using TestPixels::PixelAt;

namespace {

class MapScreenScreenshotTest : public BootTest {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        BootTest::TearDown();
    }
};

// Pixels of the box that differ from the colour under the icon: a glyph's ink.
int InkIn(SDL_Surface* frame, const Rect& box, const Engine::Color32& under) {
    int ink = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) ink += Near(PixelAt(frame, x, y), under, 16) ? 0 : 1;
    return ink;
}

}  // namespace

TEST_F(MapScreenScreenshotTest, TheCurrenciesAndTheButtonsShowTheirGlyphs) {
    if (!Engine::Fonts::GlyphFont()) GTEST_SKIP() << "the colour glyph font is not installed (scripts/setup.sh installs it)";
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInMeta());
    Seconds(3);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "map_screen.png"));
    SDL_Surface* frame = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(frame, nullptr);
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const Rect whole(0, 0, static_cast<float>(frame->w), static_cast<float>(frame->h));

    using Orvyn::CoreGame::HomeScreenPrefab;
    const Engine::Color32 counter(HomeScreenPrefab::kCounterColour), button(Orvyn::UI::PopupParts::kButtonColour);
    const std::pair<const char*, Engine::Color32> holders[] = {
        {"LeafView", counter},       {"EnergyView", counter},      {"CoinView", counter},
        {"GemView", counter},        {"SettingsButton", button},   {"MailButton", button},
        {"ShopButton", button},      {"DiscoveryButton", button},  {"TasksButton", button},
    };
    for (const auto& [name, under] : holders) {
        const DrawCommand& icon = One(list, "Icon", One(list, name, whole).rect);
        EXPECT_EQ(icon.texture.kind, Engine::DrawTexture::Kind::Glyph) << name;
        // The glyph covers a good part of its box, and no tile lies under it: the middle of
        // the box's left edge shows the holder's own colour.
        EXPECT_GT(InkIn(frame, icon.rect, under), static_cast<int>(icon.rect.width * icon.rect.height / 8)) << name;
        EXPECT_TRUE(Near(PixelAt(frame, static_cast<int>(icon.rect.x) + 1, static_cast<int>(icon.rect.center().y)), under, 16))
            << name;
    }
}
