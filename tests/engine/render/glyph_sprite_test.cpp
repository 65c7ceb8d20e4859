#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_art.h"
#include "engine/render/placeholder.h"
#include "engine/ui/image.h"
#include "render_fixture.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"
#include "support/source_folders.h"

using namespace Engine;

namespace {

using TestPixels::Near;
using TestPixels::PixelAt;

const Color32 kBackground(0, 0, 64, 255);

// What an atlas-named glyph sprite draws inside its rectangle, read back from the frame.
struct Ink {
    int count = 0;    // pixels that differ from the background
    int colourful = 0;  // of those, clearly coloured (not grey)
    float centreX = 0.0f, centreY = 0.0f;
};

Ink InkIn(SDL_Surface* frame, const SDL_Rect& box) {
    Ink ink;
    double sx = 0, sy = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Color32 p = PixelAt(frame, x, y);
            if (Near(p, kBackground, 24)) continue;
            ++ink.count;
            sx += x;
            sy += y;
            if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++ink.colourful;
        }
    }
    if (ink.count > 0) {
        ink.centreX = static_cast<float>(sx / ink.count);
        ink.centreY = static_cast<float>(sy / ink.count);
    }
    return ink;
}

class GlyphSpriteTest : public RenderTest {
protected:
    ScopedAssetsRoot assets;
    ScopedTempDataPath folder;

    void SetUp() override {
        RenderTest::SetUp();
        EXPECT_TRUE(assets.WriteFile("sprites/glyphs.json", R"({"sprites": {
            "items/1_Pizza": {"glyph": "U+1F355"},
            "items/7_Pizza": {"glyph": "U+1F355", "level": 7},
            "items/letter": {"glyph": "A"}}})"));
        Sprites::Clear();
        MakeCamera(Color(0.0f, 0.0f, 0.25f, 1.0f));
        canvas = MakeCanvas("canvas");
    }
    void TearDown() override {
        RenderSystem::Shutdown();
        Fonts::SetGlyphFontFile(std::nullopt);
        Sprites::Clear();
        RenderTest::TearDown();
    }

    // A 120-pixel image of the sprite whose centre is (x, y) pixels from the screen's top left.
    void Show(const std::string& sprite, int x, int y) {
        RectTransform* rect = MakeRect(sprite, canvas->transform(), {x - kWidth / 2.0f, kHeight / 2.0f - y}, {120, 120});
        rect->gameObject()->AddComponent<Image>()->SetSprite(Sprites::Get(sprite).get());
    }

    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(GlyphSpriteTest, AGlyphSpriteDrawsItsColourGlyphCentredAndScaledToFitItsRectangle) {
    if (!Fonts::GlyphFont()) GTEST_SKIP() << "the colour glyph font is not installed (scripts/setup.sh installs it)";
    Show("items/1_Pizza", 100, 150);
    SDL_Surface* frame = RenderSystem::RenderOffscreen();
    ASSERT_NE(frame, nullptr);

    const Ink ink = InkIn(frame, {40, 90, 120, 120});
    // A glyph fills a good part of its box in colour, not a grey box or a bare label.
    EXPECT_GT(ink.count, 120 * 120 / 4);
    EXPECT_GT(ink.colourful, ink.count / 2);
    EXPECT_NEAR(ink.centreX, 100.0f, 6.0f);
    EXPECT_NEAR(ink.centreY, 150.0f, 6.0f);
    // Scaled to fit inside the rectangle with a margin: nothing spills around it.
    EXPECT_EQ(InkIn(frame, {20, 70, 160, 20}).count, 0) << "above";
    EXPECT_EQ(InkIn(frame, {20, 210, 160, 20}).count, 0) << "below";
    EXPECT_EQ(InkIn(frame, {20, 90, 20, 120}).count, 0) << "left";
    EXPECT_EQ(InkIn(frame, {160, 90, 20, 120}).count, 0) << "right";
    // No tile under the glyph: the middle of the box's left edge, which a tile's rim covers, stays clear.
    EXPECT_TRUE(Near(PixelAt(frame, 41, 150), kBackground, 12));
}

TEST_F(GlyphSpriteTest, TheLevelIsANumberOnABadgeInTheBottomRightCorner) {
    if (!Fonts::GlyphFont() || !Fonts::Available()) GTEST_SKIP() << "the colour glyph or text font is not installed";
    Show("items/1_Pizza", 100, 150);
    Show("items/7_Pizza", 300, 150);
    SDL_Surface* frame = RenderSystem::RenderOffscreen();
    ASSERT_NE(frame, nullptr);

    // The bottom-right quarter of each box: white digits on a dark badge where the level is.
    auto corner = [&](int left) {
        int dark = 0, white = 0;
        for (int y = 180; y < 210; ++y) {
            for (int x = left + 80; x < left + 120; ++x) {
                const Color32 p = PixelAt(frame, x, y);
                if (p.r > 225 && p.g > 225 && p.b > 225) ++white;
                else if (p.r < 60 && p.g < 60 && p.b < 70 && !Near(p, kBackground, 20)) ++dark;
            }
        }
        return std::pair(dark, white);
    };
    const auto [plainDark, plainWhite] = corner(40);
    const auto [levelDark, levelWhite] = corner(240);
    EXPECT_EQ(plainWhite, 0);
    EXPECT_GT(levelDark, 150) << "the badge";
    EXPECT_GT(levelWhite, 15) << "the digit";
    EXPECT_LT(plainDark, levelDark / 4);
    // The glyph itself is drawn the same in both.
    EXPECT_NEAR(InkIn(frame, {240, 90, 120, 80}).count, InkIn(frame, {40, 90, 120, 80}).count, 40);
    // Kept in the build folder under "screenshots/glyphs" for a look by eye.
    EXPECT_TRUE(RenderSystem::RenderToPng(TestScreenshots::Folder("glyphs") / "pizza_with_and_without_level.png"));
}

// A glyph is scaled once a size and kept apart from its badge: the kept one must give, at
// every size and level, the picture a fresh scaling gives, whatever was made before it.
TEST_F(GlyphSpriteTest, AKeptScaledGlyphGivesThePictureOfAFreshScaling) {
    if (!Fonts::GlyphFont() || !Fonts::Available()) GTEST_SKIP() << "the colour glyph or text font is not installed";
    const std::string pizza = "\U0001F355";
    struct Case {
        int level, width, height;
    };
    const Case cases[] = {{0, 90, 70}, {3, 90, 70}, {0, 70, 90}, {0, 90, 90}, {5, 90, 90}};
    auto make = [&](const Case& c) {
        SDL_Surface* picture = GlyphArt::Make(pizza, c.level, c.width, c.height);
        std::vector<Uint32> pixels;
        if (!picture) return pixels;
        for (int y = 0; y < picture->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            pixels.insert(pixels.end(), row, row + picture->w);
        }
        SDL_FreeSurface(picture);
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.width) + " x " + std::to_string(c.height));
        // Choosing the font again drops every kept glyph.
        Fonts::SetGlyphFontFile(std::nullopt);
        const std::vector<Uint32> fresh = make(c);
        ASSERT_EQ(fresh.size(), static_cast<size_t>(c.width * c.height));
        for (const Case& before : cases) make(before);
        EXPECT_EQ(make(c), fresh);
    }
}

TEST_F(GlyphSpriteTest, WithoutTheGlyphFontTheSpriteShowsItsTileAndOneWarning) {
    LogCapture log;
    // A glyph the font drew before is not kept past the font's change.
    const std::string pizza = "\xF0\x9F\x8D\x95";
    if (Fonts::GlyphFont()) {
        ASSERT_NE(Fonts::GlyphPicture(pizza), nullptr);
    }
    Fonts::SetGlyphFontFile(folder.Path() / "no_such_font.ttf");
    EXPECT_EQ(Fonts::GlyphPicture(pizza), nullptr);
    Show("items/1_Pizza", 100, 150);
    Show("items/7_Pizza", 300, 150);
    SDL_Surface* frame = RenderSystem::RenderOffscreen();
    ASSERT_NE(frame, nullptr);
    // Between the tile's rim and its centred label.
    EXPECT_TRUE(Near(PixelAt(frame, 60, 110), Color32(Placeholder::ColorFor("items/1_Pizza")), 24));
    EXPECT_FALSE(Near(PixelAt(frame, 41, 150), kBackground, 12)) << "the tile's rim";
    EXPECT_TRUE(Near(PixelAt(frame, 260, 110), Color32(Placeholder::ColorFor("items/7_Pizza")), 24));
    ASSERT_NE(RenderSystem::RenderOffscreen(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no_such_font.ttf was not found", LogLevel::Warning));

    // Set back, the glyph is drawn again: the missing font was not remembered as a missing glyph.
    Fonts::SetGlyphFontFile(std::nullopt);
    if (!Fonts::GlyphFont()) return;
    frame = RenderSystem::RenderOffscreen();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Near(PixelAt(frame, 41, 150), kBackground, 12)) << "no tile behind the glyph";
    EXPECT_FALSE(Near(PixelAt(frame, 60, 110), Color32(Placeholder::ColorFor("items/1_Pizza")), 24));
}

TEST_F(GlyphSpriteTest, AGlyphTheFontLacksShowsTheTileAndOneWarning) {
    if (!Fonts::GlyphFont()) GTEST_SKIP() << "the colour glyph font is not installed";
    LogCapture log;
    Show("items/letter", 100, 150);
    for (int i = 0; i < 2; ++i) ASSERT_NE(RenderSystem::RenderOffscreen(), nullptr);
    EXPECT_TRUE(Near(PixelAt(RenderSystem::RenderOffscreen(), 60, 110), Color32(Placeholder::ColorFor("items/letter")), 24));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("has no glyph 'A' (sprite 'items/letter')", LogLevel::Warning));
}

// Every glyph the shipped atlases name is one the font draws (a wrong code point would show
// a tile), laid out on one sheet kept for a look by eye.
TEST_F(GlyphSpriteTest, EveryShippedGlyphIsDrawnByTheFont) {
    if (!Fonts::GlyphFont()) GTEST_SKIP() << "the colour glyph font is not installed";
    Assets::SetRoot(TestSourceFolders::Assets());
    Sprites::Clear();
    int shown = 0;
    for (const char* atlas : {"home.json", "items.json"}) {
        const auto text = Files::ReadAllText(Assets::SpritesFolder() / atlas);
        ASSERT_TRUE(text) << atlas;
        const nlohmann::json parsed = nlohmann::json::parse(*text);
        for (const auto& [id, entry] : parsed.at("sprites").items()) {
            Ref<Sprite> sprite = Sprites::Get(id);
            ASSERT_FALSE(sprite->glyph().empty()) << id;
            EXPECT_TRUE(GlyphArt::Drawable(sprite->glyph())) << id;
            RectTransform* rect = MakeRect(id, canvas->transform(), {-175.0f + 50 * (shown % 8), 125.0f - 50 * (shown / 8)}, {46, 46});
            rect->gameObject()->AddComponent<Image>()->SetSprite(sprite.get());
            ++shown;
        }
    }
    EXPECT_TRUE(RenderSystem::RenderToPng(TestScreenshots::Folder("glyphs") / "shipped_glyphs.png"));
}

// A glyph of one code point is loaded once, straight from the font, where a sequence goes
// through the text library: both must give the picture the text library draws, to the byte.
TEST_F(GlyphSpriteTest, EveryShippedGlyphPictureIsThePictureTheTextLibraryDraws) {
    TTF_Font* font = Fonts::GlyphFont();
    if (!font) GTEST_SKIP() << "the colour glyph font is not installed";
    Assets::SetRoot(TestSourceFolders::Assets());
    Sprites::Clear();
    int compared = 0;
    for (const char* atlas : {"home.json", "items.json"}) {
        const auto text = Files::ReadAllText(Assets::SpritesFolder() / atlas);
        ASSERT_TRUE(text) << atlas;
        const nlohmann::json parsed = nlohmann::json::parse(*text);
        for (const auto& [id, entry] : parsed.at("sprites").items()) {
            const std::string glyph = Sprites::Get(id)->glyph();
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255});
            ASSERT_NE(drawn, nullptr) << id;
            SDL_Surface* expected = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(drawn);
            SDL_Surface* picture = Fonts::GlyphPicture(glyph);
            ASSERT_NE(picture, nullptr) << id;
            EXPECT_EQ(picture->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << id;
            ASSERT_EQ(picture->w, expected->w) << id;
            ASSERT_EQ(picture->h, expected->h) << id;
            int differing = 0;
            for (int y = 0; y < picture->h; ++y)
                differing += std::memcmp(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch,
                                         static_cast<const Uint8*>(expected->pixels) + y * expected->pitch,
                                         picture->w * 4u) != 0;
            EXPECT_EQ(differing, 0) << id << ": rows that differ";
            SDL_FreeSurface(expected);
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}
