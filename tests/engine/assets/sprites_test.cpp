/*
 * Checks how Sprites::Get builds a sprite for an id from PNG files and atlas JSON files under the
 * assets root, and what it falls back to when these are absent or faulty. Each test writes its
 * files before its first Get, then reads the sprite's fields. Bad input is expected to give a
 * usable placeholder or default plus a log line, so a LogCapture is opened before the lookups
 * whose messages are checked.
 */
#include <gtest/gtest.h>

#include "assets_test_support.h"
#include "engine/core/log.h"

using namespace Engine;
using namespace assets_test;

namespace {

// GoogleTest builds a new fixture object for each test, so each has its own root.
class SpritesTest : public AssetsTest {
protected:
    ScopedAssetsRoot root;
};

TEST_F(SpritesTest, AnIdWithAPngGetsItsImageAndSizeAndAnyOtherIdAPlaceholder) {
    // Width and height differ, so a mix-up of the two would fail the rect checks.
    ASSERT_TRUE(root.WriteFile("sprites/items/wood_1.png", PngHeader(64, 48)));
    ASSERT_TRUE(root.WriteFile("sprites/broken.png", "not a png at all, just text"));

    Ref<Sprite> wood = Sprites::Get("items/wood_1");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->name(), "items/wood_1");
    ASSERT_TRUE(wood->imageFile());
    EXPECT_EQ(*wood->imageFile(), root.Path() / "sprites" / "items" / "wood_1.png");
    EXPECT_EQ(wood->rect().width, 64);
    EXPECT_EQ(wood->rect().height, 48);
    EXPECT_TRUE(Sprites::HasImage("items/wood_1"));
    EXPECT_EQ(Sprites::Get("items/wood_1"), wood);  // one sprite per id

    Ref<Sprite> missing = Sprites::Get("items/stone_9");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->imageFile());
    EXPECT_EQ(missing->rect().width, 100);

    LogCapture log;
    Ref<Sprite> broken = Sprites::Get("broken");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->imageFile());
    EXPECT_TRUE(log.Contains("is not a PNG image", LogLevel::Error));

    // Joined to the sprites folder this id would point outside it; the caller still gets a live
    // placeholder, with a warning instead of a null handle.
    Ref<Sprite> escaping = Sprites::Get("../secret");
    ASSERT_TRUE(escaping);
    EXPECT_FALSE(escaping->imageFile());
    EXPECT_TRUE(log.Contains("not a path inside the sprites folder", LogLevel::Warning));

    // Refs do not keep sprites alive: clearing ends those still held here.
    Sprites::Clear();
    EXPECT_FALSE(wood);
    EXPECT_FALSE(missing);
}

TEST_F(SpritesTest, AtlasFilesGiveSizesPivotsBordersAndPixelsPerUnit) {
    ASSERT_TRUE(root.WriteFile("sprites/ui/panel.png", PngHeader(64, 64)));
    ASSERT_TRUE(root.WriteFile("sprites/a_atlas.json", R"({"sprites": {
        "ui/panel": {"width": 200, "height": 120, "pivot": [0.5, 0], "border": [16, 8, 16, 8], "pixelsPerUnit": 50},
        "ui/bad": {"width": -3, "pivot": [1]}}})"));
    // The second width for ui/panel, 999, must lose to 200 from a_atlas.json, yet ui/icon from
    // this same file still counts.
    ASSERT_TRUE(root.WriteFile("sprites/b_atlas.json", R"({"sprites": {"ui/panel": {"width": 999}, "ui/icon": {"height": 30}}})"));
    ASSERT_TRUE(root.WriteFile("sprites/c_atlas.json", R"({"sprites": )"));

    LogCapture log;
    Ref<Sprite> panel = Sprites::Get("ui/panel");
    EXPECT_EQ(panel->rect().width, 200);  // the atlas wins over the picture, the first atlas over later ones
    EXPECT_EQ(panel->rect().height, 120);
    EXPECT_EQ(panel->pivot(), Vector2(0.5f, 0));
    EXPECT_EQ(panel->border().x, 16);
    EXPECT_EQ(panel->border().y, 8);
    EXPECT_EQ(panel->pixelsPerUnit(), 50);
    EXPECT_TRUE(panel->imageFile());
    EXPECT_TRUE(log.Contains("sprite 'ui/panel' is already described", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("c_atlas.json could not be read", LogLevel::Error));

    Ref<Sprite> icon = Sprites::Get("ui/icon");  // a placeholder with an atlas size
    EXPECT_FALSE(icon->imageFile());
    EXPECT_EQ(icon->rect().width, 100);
    EXPECT_EQ(icon->rect().height, 30);

    // Each bad field falls back with its own warning: width -3 gives 100, a pivot of one number
    // gives the centre.
    Ref<Sprite> bad = Sprites::Get("ui/bad");
    EXPECT_EQ(bad->rect().width, 100);
    EXPECT_EQ(bad->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_TRUE(log.Contains("'ui/bad': width must be positive", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'ui/bad': pivot needs two numbers", LogLevel::Warning));
}

}  // namespace

namespace {

TEST_F(SpritesTest, AnAtlasEntryNamesAGlyphByCodePointsOrTextAndALevel) {
    // No value in utf8 means the text must be refused as a glyph.
    struct Case {
        const char* given;
        std::optional<std::string> utf8;
    };
    // Code points are encoded and joined: U+2699 U+FE0F becomes three bytes plus three. U+110000
    // lies one past the last Unicode code point and U+D800 is a surrogate, so neither has a UTF-8
    // form.
    const Case cases[] = {
        {"U+1F355", "\xF0\x9F\x8D\x95"},
        {"u+2b50", "\xE2\xAD\x90"},
        {"U+2699 U+FE0F", "\xE2\x9A\x99\xEF\xB8\x8F"},
        {"\xF0\x9F\x8D\x95", "\xF0\x9F\x8D\x95"},
        {"", std::nullopt},
        {"U+", std::nullopt},
        {"U+1F35G", std::nullopt},
        {"U+110000", std::nullopt},
        {"U+D800", std::nullopt},
        {"U+1F355 pizza", std::nullopt},
        {"\xF0\x9F\x8D", std::nullopt},  // cut short
        {"\xFF", std::nullopt},
        {"0123456789012345678901234567890123456789", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(detail::GlyphText(c.given), c.utf8) << "'" << c.given << "'";

    ASSERT_TRUE(root.WriteFile("sprites/glyphs.json", R"({"sprites": {
        "items/1_Pizza": {"glyph": "U+1F355", "level": 1},
        "items/bad": {"glyph": "U+ZZ", "level": -2},
        "home/icons/coin": {"glyph": "U+1FA99"}}})"));
    LogCapture log;
    EXPECT_EQ(Sprites::Get("items/1_Pizza")->glyph(), "\xF0\x9F\x8D\x95");
    EXPECT_EQ(Sprites::Get("items/1_Pizza")->level(), 1);
    EXPECT_EQ(Sprites::Get("home/icons/coin")->level(), 0);
    // Level -2 falls back to 0, the same value an entry without a level gets.
    Ref<Sprite> bad = Sprites::Get("items/bad");
    EXPECT_TRUE(bad->glyph().empty());
    EXPECT_EQ(bad->level(), 0);
    EXPECT_TRUE(log.Contains("'items/bad': glyph 'U+ZZ'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'items/bad': level must be between 0 and 999", LogLevel::Warning));
    EXPECT_TRUE(Sprites::Get("items/none")->glyph().empty());
}

}  // namespace
