/*
 * Checks how numbers are rounded and turned into text. Rounding is tested both to even and away
 * from zero, in double and in single precision, because the type can change the result. Default
 * text uses the shortest digits that read back to the same value. Format strings run through the
 * ExpectFormats helper, which sends a table of values to TryFormatValue, while rejected formats
 * are checked apart along with the fallback of FormatValue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Engine {
namespace {

TEST(CultureRounding, HalfEvenAgainstAwayFromZero) {
    struct Case {
        double value, halfEven, awayFromZero;
    };
    // The last two values break rounding done by adding 0.5 and taking the floor.
    // 0.49999999999999994 + 0.5 comes out as exactly 1.0, and 4503599627370497 is already whole
    // but adding 0.5 would move it to the next even number.
    const Case cases[] = {
        {0.5, 0, 1},   {1.5, 2, 2},    {2.5, 2, 3},    {3.5, 4, 4},     {-0.5, -0.0, -1}, {-1.5, -2, -2},
        {-2.5, -2, -3}, {2.4, 2, 2},   {2.6, 3, 3},    {-2.6, -3, -3},  {0.49999999999999994, 0, 0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::RoundHalfEven(c.value), c.halfEven) << c.value;
        EXPECT_EQ(Culture::RoundAwayFromZero(c.value), c.awayFromZero) << c.value;
        // Narrowing turns 0.49999999999999994 into 0.5f, a true half, which still goes to the even
        // 0.
        EXPECT_EQ(Culture::RoundHalfEven(static_cast<float>(c.value)), static_cast<float>(c.halfEven)) << c.value;
    }
    // The comparison in the loop treats -0.0 and 0.0 as equal, so the kept sign must be tested by
    // itself.
    EXPECT_TRUE(std::signbit(Culture::RoundHalfEven(-0.5)));
}

TEST(CultureRounding, ToDecimalsWorksOnTheScaledBinaryValue) {
    EXPECT_EQ(Culture::RoundHalfEven(2.675, 2), 2.68);  // 2.67499... x 100 rounds to exactly 267.5
    EXPECT_EQ(Culture::RoundHalfEven(1.005, 2), 1.0);   // 100.49999999999999 after scaling
    // 0.125 scales to exactly 12.5, so the two modes part here: 12 is even, and 13 is further from
    // zero.
    EXPECT_EQ(Culture::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(Culture::RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(Culture::RoundHalfEven(0.135, 2), 0.14);
    EXPECT_EQ(Culture::RoundHalfEven(-1.25, 1), -1.2);
    EXPECT_EQ(Culture::RoundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(Culture::RoundHalfEven(1e17 + 0.5, 2), 1e17 + 0.5);  // beyond the rounding limit

    // Single precision lands on the halfway point where double precision does not.
    EXPECT_EQ(Culture::RoundHalfEven(1.015f, 2), 1.02f);
    // As a double, 1.015f is about 1.01499999, which scales to just under 101.5 and gives 101. In
    // float the product itself rounds up to 101.5.
    EXPECT_EQ(Culture::RoundHalfEven(static_cast<double>(1.015f), 2), 1.01);
    EXPECT_EQ(Culture::RoundAwayFromZero(1.005f, 2), 1.01f);
    EXPECT_EQ(Culture::RoundAwayFromZero(static_cast<double>(1.005f), 2), 1.0);

    LogCapture log;
    // Both digit counts are out of range and log an error. With -1 the value rounds as if to 0
    // digits, and with 99 it stays as it was.
    EXPECT_EQ(Culture::RoundHalfEven(2.5, -1), 2.0);
    EXPECT_EQ(Culture::RoundHalfEven(1.25, 99), 1.25);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(CultureFormat, ShortestDoubles) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain digits run from 0.0001 up to below 1E+17; outside that range an exponent of at least
    // two digits appears. 12345678901234567 has no exact double, so the text ends in 568, the
    // nearest one.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {100.0, "100"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {1e15, "1000000000000000"},
        {1e16, "10000000000000000"},
        {12345678901234567.0, "12345678901234568"},
        {1e17, "1E+17"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FormatDouble(c.value), c.text);
}

TEST(CultureFormat, ShortestFloats) {
    struct Case {
        float value;
        const char* text;
    };
    // Floats switch to an exponent at 1E+09, far earlier than doubles. 123456789 is stored as
    // 123456792, and eight digits are enough to identify it, so the last place is filled with 0.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {59.96f, "59.96"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {1e-5f, "1E-05"},
        {-0.0f, "-0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FormatFloat(c.value), c.text);
    // Widening keeps the binary value of 0.1f, which is not the double nearest 0.1, so more digits
    // are needed.
    EXPECT_EQ(Culture::FormatDouble(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Culture::FormatBool(true), "True");
    EXPECT_EQ(Culture::FormatBool(false), "False");
    // INT64_MIN has no positive counterpart in int64_t, so code that negates before writing digits
    // would overflow here.
    EXPECT_EQ(Culture::FormatInteger(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Culture::FormatUnsigned(UINT64_MAX), "18446744073709551615");
}

// The C++ type of the literal matters, as FormatArg keeps the kind of number: 0.1f and 0.1 follow
// different digit rules.
struct FormatCase {
    FormatArg value;
    const char* format;
    const char* text;
};

// ASSERT_TRUE returns from this helper alone, so a nullopt skips the rest of the table but not the
// rest of the calling test. It also guards the dereference below it.
void ExpectFormats(std::initializer_list<FormatCase> cases) {
    for (const auto& c : cases) {
        const auto text = Culture::TryFormatValue(c.value, c.format);
        ASSERT_TRUE(text.has_value()) << c.format << " -> " << c.text;
        EXPECT_EQ(*text, c.text) << c.format;
    }
}

TEST(CultureFormat, IntegerFormatStrings) {
    // Commas right before the point, or at the end with no point, divide by 1000 each: 1500000
    // under 0,,.0 gives 1.5. Commas between digit places turn on grouping. Sections split by
    // semicolons serve positive, negative and zero values, and the negative one writes no minus of
    // its own, so -5 gives (5). A # prints nothing for a missing digit, which leaves 0 empty under
    // #.##.
    ExpectFormats({
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {3, "D2", "03"},
        {-3, "D2", "-03"},
        {45, "d", "45"},
        {5, "F1", "5.0"},
        {1234, "N", "1,234.00"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "#,##0", "-1,234,567"},
        {0, "#,##0", "0"},
        {0, "#.##", ""},
        {1000, "G", "1000"},
        {12345, "G2", "1.2E+04"},
        {12, "P0", "1,200%"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "0,,", "1"},
        {1500000, "0,,.0", "1.5"},
        {1500000, "0.0,,", "1500000.0"},  // commas after the point do not scale
        {5, "\\#0", "#5"},
        {5, "'#'0' pts'", "#5 pts"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {5, "0;(0);zero", "5"},
        {12345, "0.0E+00", "1.2E+04"},
        {int64_t{INT64_MIN}, "D", "-9223372036854775808"},
        {uint64_t{UINT64_MAX}, "", "18446744073709551615"},
        {int8_t{-5}, "D3", "-005"},
        {uint16_t{7}, "00", "07"},
    });
}

TEST(CultureFormat, FloatingFormatStrings) {
    // A minus survives rounding to zero, as in -0.00. E writes at least three exponent digits, G
    // two, and a custom pattern as many as it has zeros. A percent sign multiplies by 100, so 0.25
    // gives 25%. NaN ignores the format.
    ExpectFormats({
        {59.96, "F1", "60.0"},
        {0.125, "F2", "0.13"},  // exact halves go away from zero
        {2.5, "F0", "3"},
        {2.675, "F2", "2.67"},  // the binary value lies below the half
        {1.005, "F2", "1.00"},
        {-0.001, "F2", "-0.00"},
        {1234.5678, "N2", "1,234.57"},
        {-1234.5678, "N", "-1,234.57"},
        {0.1234, "P1", "12.3%"},
        {1.5, "0.00", "1.50"},
        {2.675, "0.00", "2.68"},  // custom patterns first cut to 15 digits
        {1234.5, "#,##0.0", "1,234.5"},
        {0.05, "#.##", ".05"},
        {-1.5, "#.#", "-1.5"},
        {0.25, "0%", "25%"},
        {-0.0, "0.00", "-0.00"},
        {12345.678, "E2", "1.23E+004"},
        {12345.678, "e", "1.234568e+004"},
        {1234.5, "0.###E+0", "1.235E+3"},
        {1.5, "G", "1.5"},
        {123.456, "G4", "123.5"},
        {1e20, "G3", "1E+20"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {59.96f, "F1", "60.0"},
        {0.1f, "F10", "0.1000000015"},          // the exact binary value
        {0.1f, "0.0000000000", "0.1000000000"},  // cut to 7 digits first
        {0.1f, "", "0.1"},
    });
}

TEST(CultureFormat, OtherValuesIgnoreNumberFormats) {
    // TimeSpan does use its format, but with its own rules, where a colon must be escaped.
    ExpectFormats({
        {true, "D2", "True"},
        {"text", "00", "text"},
        {'x', "", "x"},
        {TimeSpan(1, 2, 3), "hh\\:mm", "01:02"},
    });
}

TEST(CultureFormat, InvalidFormatStrings) {
    // Letters are tied to kinds of number: D takes integers, R is refused for them, and a
    // precision of 1000 is too large.
    EXPECT_EQ(Culture::TryFormatValue(1.5, "D2"), std::nullopt);
    EXPECT_EQ(Culture::TryFormatValue(255, "X"), std::nullopt);
    EXPECT_EQ(Culture::TryFormatValue(255, "R"), std::nullopt);
    EXPECT_EQ(Culture::TryFormatValue(1, "Z"), std::nullopt);
    EXPECT_EQ(Culture::TryFormatValue(1, "F1000"), std::nullopt);
    EXPECT_EQ(Culture::TryFormatValue(TimeSpan(1, 2, 3), "hh:mm"), std::nullopt);

    LogCapture log;
    // The fallback is the value's default text, with the rejected format named in the log.
    EXPECT_EQ(Culture::FormatValue(1.5, "D2"), "1.5");
    EXPECT_TRUE(log.Contains("D2", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
