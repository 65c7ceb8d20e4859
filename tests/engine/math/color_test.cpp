/*
 * Checks colour values and their conversions: between float and byte channels, to and from HTML
 * strings, and between RGB and HSV. Most expected values are exact bytes, so the tests pin down
 * rounding and clamping as well as the formulas. Bad input, such as malformed strings and NaN, has
 * a defined result here too.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Engine {
namespace {

TEST(ColorTest, DefaultIsTransparentBlackAndRgbIsOpaque) {
    Color none;
    EXPECT_EQ(none.a, 0.0f);
    EXPECT_EQ(none, Color::clear());
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color32(), Color32(0, 0, 0, 0));
    EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
}

TEST(ColorTest, ParsesHtmlStrings) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit: in "#F008" the alpha digit 8 becomes 0x88, which is 136, and
    // "#abc" reads as AA BB CC. Without alpha digits the colour is opaque. Case does not matter in
    // digits or names.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},     {"#ff000080", {255, 0, 0, 128}}, {"#1a2B3c", {26, 43, 60, 255}},
        {"#F00", {255, 0, 0, 255}},        {"#F008", {255, 0, 0, 136}},     {"#abc", {170, 187, 204, 255}},
        {"red", {255, 0, 0, 255}},         {"RED", {255, 0, 0, 255}},       {"lightblue", {173, 216, 230, 255}},
        {"Grey", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(ColorTest, RejectsMalformedHtmlStringsAndLeavesClear) {
    // Covers a missing "#", wrong digit counts, non-hex digits, surrounding spaces, unknown names,
    // and a minus sign that a general number parser might accept.
    const char* bad[] = {"", "#", "FF0000", "#12345", "#GG0000", "#FF0000FF00", " #FF0000", "#FF0000 ",
                         "#-F0000", "#ff", "rose", "re d"};
    for (const char* text : bad) {
        // Starts as white so that ending up clear proves the failed parse wrote to the output.
        Color parsed = Color::white();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, parsed)) << text;
        EXPECT_EQ(parsed, Color::clear()) << text;
    }
}

TEST(ColorTest, WritesHtmlStringsRoundingHalfToEvenAndClamping) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");  // 127.5 -> 128
    // 2 clamps to FF and -1 to 00, while 0.25 * 255 = 63.75 rounds to 64, which is hex 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.25f, 1)), "FF0040FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)),
                                                 parsed));
    EXPECT_EQ(Color32(parsed), Color32(51, 102, 153, 204));
}

TEST(ColorTest, Color32ConversionsBothWays) {
    Color fromBytes = Color32(255, 0, 51, 128);
    EXPECT_EQ(fromBytes, Color(1, 0, 0.2f, 128 / 255.0f));
    EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.5f, 1)), Color32(128, 255, 0, 255));
    // Casting NaN straight to an integer is undefined in C++, so the conversion has to handle it
    // and give 0.
    EXPECT_EQ(Color32(Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0)).r, 0);
}

TEST(ColorTest, HsvRoundTripsAndWrapsHue) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.2, 0.6, 0.4) the spread is 0.4, so saturation is
    // 0.4 / 0.6 = 2/3 and hue is (2 + (0.4 - 0.2) / 0.4) / 6 = 5/12. Greys have no hue and report
    // 0.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color(0.2f, 0.6f, 0.4f), 5.0f / 12.0f, 2.0f / 3.0f, 0.6f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.rgb;
    }
    // Hue wraps in both directions: 1 is the same as 0, and -1/6 is the same as 5/6.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
    EXPECT_EQ(Color::HSVToRGB(-1.0f / 6.0f, 1.0f, 1.0f), Color::magenta());
    // A value above 1 is kept by default; passing false as the last argument clamps it.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2, 2, 2));
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white());
    EXPECT_EQ(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f).a, 1.0f);
}

TEST(ColorTest, LerpClampsAndArithmeticIsPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(1, 1, 1, 1), 2.0f), Color(2, 2, 2, 2));
    EXPECT_EQ(Color(1, 0.5f, 0.5f, 1) * Color(0.5f, 1, 0, 0.5f), Color(0.5f, 0.5f, 0, 0.5f));
    // Scaling by a number includes alpha, so opaque white becomes half transparent.
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace Engine
