/*
 * Checks the building blocks of rendering one at a time, with no engine running: placeholder
 * colours, labels and tiles, the texture cache, and text layout. SDL surfaces and a software
 * renderer stand behind the tile and cache tests, so no window is opened. Text layout gets a fake
 * measuring function of ten pixels a character, which lets expected positions be worked out by
 * hand.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/painter.h"
#include "engine/render/placeholder.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"

using namespace Engine;

TEST(RenderPartsTest, PlaceholderColourIsStablePerNameAndLabelsUseInitials) {
    // The second name is joined at run time, so the two colours match only if they depend on the
    // characters and not on the pointer.
    EXPECT_EQ(Placeholder::ColorFor("items/wood_1"), Placeholder::ColorFor(std::string("items/") + "wood_1"));
    // FNV-1a of the name fixes the hue on every machine and build.
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Placeholder::ColorFor("items/wood_1"), h, s, v);
    EXPECT_NEAR(h * 360.0f, 237.0f, 0.5f);
    std::set<int> hues;
    for (const char* name : {"items/wood_1", "items/wood_2", "items/stone_1", "ui/button", "ui/panel", "gem"}) {
        const Color c = Placeholder::ColorFor(name);
        EXPECT_EQ(c.a, 1.0f);
        EXPECT_GT(c.maxColorComponent(), 0.6f) << name << " is legible, not murky";
        Color::RGBToHSV(c, h, s, v);
        // The hue lies between 0 and 1, so this sorts it into steps of 10 degrees: 237 degrees
        // lands in step 23. Six names must fill at least five steps, which allows one pair to
        // share.
        hues.insert(static_cast<int>(h * 36.0f));
    }
    EXPECT_GE(hues.size(), 5u) << "neighbouring names get different colours";

    // Folder and extension are dropped, and each word gives its initial. A lone word gives two
    // letters, digits stay together, and the label stops at three characters, so x_1234 becomes
    // X12. A name with no letters or digits gives a question mark.
    const std::pair<const char*, const char*> labels[] = {
        {"items/wood_1", "W1"}, {"PlayButton", "PB"}, {"star", "St"},     {"ui/progress_bar.png", "PB"},
        {"a_b_c_d", "ABC"},     {"", "?"},            {"__", "?"},        {"Level12", "L12"},
        {"items/kind_12", "K12"}, {"x_1234", "X12"},
    };
    for (const auto& [name, label] : labels) EXPECT_EQ(Placeholder::LabelFor(name), label) << name;
}

TEST(RenderPartsTest, PlaceholderTileIsRoundedInTheNamesColour) {
    SDL_Surface* tile = Painter::MakePlaceholderSurface("items/wood_1", 64, 48);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->w, 64);
    EXPECT_EQ(tile->h, 48);
    auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        // The pitch counts bytes in a row, so dividing by 4 turns it into 32-bit pixels. Indexing
        // by width instead would go wrong if rows were padded.
        SDL_GetRGBA(static_cast<Uint32*>(tile->pixels)[y * tile->pitch / 4 + x], tile->format, &r, &g, &b, &a);
        return Color32(r, g, b, a);
    };
    EXPECT_EQ(pixel(0, 0).a, 0) << "rounded corner";
    const Color32 inside = pixel(8, 8);
    const Color32 expected(Placeholder::ColorFor("items/wood_1"));
    EXPECT_EQ(inside.a, 255);
    EXPECT_NEAR(inside.r, expected.r, 20);
    EXPECT_NEAR(inside.g, expected.g, 20);
    EXPECT_NEAR(inside.b, expected.b, 20);
    // The surface belongs to the caller, who has to free it.
    SDL_FreeSurface(tile);
}

TEST(RenderPartsTest, TextureCacheEvictsTheLeastRecentlyUsed) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto make = [&](int side) {
        return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    };
    {
        // Room for two entries and a megabyte, so only the entry count matters here. The block
        // ends before the renderer is destroyed, because SDL frees a renderer's textures with it
        // and the cache must not hold them after that.
        TextureCache cache(2, 1 << 20);
        EXPECT_FALSE(cache.WouldFree("a", size_t(1) << 30));  // nothing to free yet
        cache.Put("a", make(4), 4, 4);
        EXPECT_FALSE(cache.WouldFree("b", 64));
        cache.Put("b", make(4), 4, 4);
        // The painter lands its batch before a put that would free pixels the batch reads.
        EXPECT_TRUE(cache.WouldFree("c", 64));
        // Putting a key that is already there also frees pixels, namely its old texture.
        EXPECT_TRUE(cache.WouldFree("a", 64));
        ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
        // By order of insertion a would go, but the Find above renewed it, so b is evicted.
        cache.Put("c", make(4), 4, 4);
        EXPECT_TRUE(cache.Contains("a"));
        EXPECT_FALSE(cache.Contains("b"));
        EXPECT_TRUE(cache.Contains("c"));
        EXPECT_EQ(cache.evictions(), 1u);

        // Replacing a key keeps one entry; a texture over the byte budget alone stays.
        cache.Put("c", make(8), 8, 8);
        EXPECT_EQ(cache.size(), 2u);
        // 16 pixels for a and 64 for the new c, at 4 bytes each, make 320. The 64 bytes of the
        // replaced c must have been taken off.
        EXPECT_EQ(cache.bytes(), (16u + 64u) * 4u);
    }
    {
        TextureCache cache(100, 100 * 4);
        cache.Put("small", make(4), 4, 4);
        // The budget is 400 bytes and small takes 64. Another 336 fills it exactly and still fits,
        // while the 400 of big would make 464 and push small out.
        EXPECT_FALSE(cache.WouldFree("more", 84 * 4));
        EXPECT_TRUE(cache.WouldFree("big", 100 * 4));
        cache.Put("big", make(10), 10, 10);
        EXPECT_FALSE(cache.Contains("small"));
        EXPECT_NE(cache.Find("big"), nullptr);
        EXPECT_EQ(cache.Put("null", nullptr, 1, 1), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

namespace {

// Ten pixels a character, whatever the style.
float Monospace(std::string_view text, FontStyle, int) { return 10.0f * static_cast<float>(text.size()); }

std::vector<RichTextRun> Plain(const std::string& text) { return {{text, Color::white(), false, false, 0}}; }

}  // namespace

TEST(RenderPartsTest, TextLayoutWrapsAlignsAndTruncates) {
    TextLayout::Box box;
    box.width = 65;
    box.height = 100;
    box.fontPixels = 20;
    box.alignment = TextAnchor::UpperCenter;

    // The width of 65 holds six characters. "aaa bbb" needs 70, so every word gets its own line.
    auto segments = TextLayout::Layout(Plain("aaa bbb  cc"), box, Monospace);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].text, "aaa");
    EXPECT_EQ(segments[1].text, "bbb");
    EXPECT_EQ(segments[2].text, "cc") << "spaces at a wrap go";
    // Centred text starts at half the free width: (65 - 30) / 2 = 17.5, and (65 - 20) / 2 = 22.5
    // for "cc". A space left on that line would shift it.
    EXPECT_FLOAT_EQ(segments[0].x, 17.5f);
    EXPECT_FLOAT_EQ(segments[2].x, 22.5f);
    EXPECT_FLOAT_EQ(segments[1].baseline - segments[0].baseline, 20.0f);

    // A word wider than the line breaks between letters; "\n" breaks always.
    box.alignment = TextAnchor::LowerLeft;
    segments = TextLayout::Layout(Plain("abcdefghij\nk"), box, Monospace);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].text, "abcdef");
    EXPECT_EQ(segments[1].text, "ghij");
    EXPECT_EQ(segments[2].text, "k");
    // Three lines of 20 at the bottom of 100: the first starts at 40.
    EXPECT_NEAR(segments[0].baseline, 40.0f + 20.0f * 0.84f, 1e-3f);

    // Truncation keeps the lines that fit, and always the first.
    box.height = 45;
    EXPECT_EQ(TextLayout::Layout(Plain("a\nb\nc"), box, Monospace).size(), 2u);
    box.height = 5;
    EXPECT_EQ(TextLayout::Layout(Plain("a\nb\nc"), box, Monospace).size(), 1u);
    box.truncate = false;
    EXPECT_EQ(TextLayout::Layout(Plain("a\nb\nc"), box, Monospace).size(), 3u);

    // Runs of other looks sit side by side on the line; no wrapping without a width.
    box.wrap = false;
    box.alignment = TextAnchor::MiddleRight;
    const std::vector<RichTextRun> runs{{"Pay ", Color::white(), false, false, 0}, {"50", Color::red(), true, false, 0},
                                        {" now please", Color::white(), false, false, 0}};
    segments = TextLayout::Layout(runs, box, Monospace);
    ASSERT_EQ(segments.size(), 3u);
    // The runs have 4, 2 and 11 characters, 170 pixels in all. Right alignment puts their end at
    // 65, so the line starts at -105 and overflows to the left.
    EXPECT_FLOAT_EQ(segments[0].x, 65.0f - 170.0f);
    EXPECT_FLOAT_EQ(segments[1].x, segments[0].x + 40.0f);
    EXPECT_EQ(segments[1].style, FontStyle::Bold);
    // The index leads back to the entry in the runs passed in.
    EXPECT_EQ(segments[1].run, 1u);
}
