/*
 * Checks which texts are read as numbers and what happens at the edges of each type. NumberStyles
 * flags decide what may surround the digits, such as white space, signs, parentheses, group
 * commas, an exponent or a currency sign. Integer parsers return nullopt when a value does not
 * fit, while floating ones go to infinity or zero. Tables hold the expected optional value, with
 * None marking text that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Engine {
namespace {

constexpr auto None = std::nullopt;

struct IntCase {
    const char* text;
    std::optional<int64_t> value;
};

TEST(CultureParse, StrictInt32) {
    // The default style takes outer white space and a sign directly before the digits, and nothing
    // more. In the last row the literal is split because a hex escape would otherwise swallow the
    // 5 as another hex digit.
    const IntCase cases[] = {
        {"42", 42},
        {" -42 ", -42},
        {"+7", 7},
        {"\t12\n", 12},
        {"00012", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", None},
        {"-2147483649", None},
        {"", None},
        {"  ", None},
        {"-", None},
        {"4 2", None},
        {"42a", None},
        {"1,234", None},
        {"1.0", None},
        {"1e3", None},
        {"- 5", None},
        {"--5", None},
        {"5-", None},
        {"(5)", None},
        {"0x10", None},
        {"\xC2\xA4" "5", None},
    };
    for (const auto& c : cases) {
        const auto value = Culture::ParseInt32(c.text);
        // The result is widened to 64 bits so that it can share IntCase with the 64-bit tables.
        EXPECT_EQ(value ? std::optional<int64_t>(*value) : None, c.value) << '"' << c.text << '"';
    }
}

TEST(CultureParse, StrictInt64) {
    EXPECT_EQ(Culture::ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Culture::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Culture::ParseInt64("9223372036854775808"), None);
    EXPECT_EQ(Culture::ParseInt64("-9223372036854775809"), None);
    EXPECT_EQ(Culture::ParseInt64("99999999999999999999"), None);
    // Leading zeros do not count towards overflow, however many there are.
    EXPECT_EQ(Culture::ParseInt64("0000000000000000000000000001"), 1);
    EXPECT_EQ(Culture::ParseInt64(" 123 "), 123);
}

TEST(CultureParse, AnyStyleIntegers) {
    // A fraction or exponent is fine as long as the value is whole: 1.5e1 is 15, but 1e-1 is
    // refused. Commas are skipped without checking groups of three, so 1,,2 is 12, yet one may not
    // come first. One sign is allowed, before or after, and parentheses must come as a pair and
    // make the value negative.
    const IntCase cases[] = {
        {"1,234", 1234},
        {" (12) ", -12},
        {"(12 )", -12},
        {"( 12)", None},  // no white space after an opening sign
        {"(12", None},
        {"12)", None},
        {"1e3", 1000},
        {"1E+2", 100},
        {"1.5e1", 15},
        {"1e-1", None},
        {"1.0", 1},
        {"1.50", None},
        {"1.5", None},
        {"0.0001", None},
        {"\xC2\xA4" "5", 5},
        {"5\xC2\xA4", 5},
        {"-\xC2\xA4" "5", -5},
        {"\xC2\xA4 5", 5},
        {"\xC2\xA4\xC2\xA4" "5", None},
        {"12-", -12},
        {"+12-", None},
        {"1,,2", 12},
        {",12", None},
        {"1,234.00", 1234},
        {"9,223,372,036,854,775,807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"1e19", None},
        {"1e9999", None},
        {"-0", 0},
        {".5e1", 5},
        {"", None},
        {"abc", None},
        {"1 2", None},
        {"1e", None},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseInt64(c.text, NumberStyles::Any), c.value) << c.text;
    // 3,000,000,000 would fit in 64 bits but lies above the 32-bit limit of 2147483647.
    EXPECT_EQ(Culture::ParseInt32("3,000,000,000", NumberStyles::Any), None);
    EXPECT_EQ(Culture::ParseInt32("-2,147,483,648", NumberStyles::Any), INT32_MIN);
    EXPECT_EQ(Culture::ParseInt64("1,234", NumberStyles::Integer), None);
    EXPECT_EQ(Culture::ParseInt64("1,234", NumberStyles::AllowThousands), 1234);
    // A style grants just the flags it names, so this one accepts the comma but not the leading
    // space.
    EXPECT_EQ(Culture::ParseInt64(" 1", NumberStyles::AllowThousands), None);
}

TEST(CultureParse, HexIntegers) {
    EXPECT_EQ(Culture::ParseInt64("FF", NumberStyles::HexNumber), 255);
    EXPECT_EQ(Culture::ParseInt64(" ff ", NumberStyles::HexNumber), 255);
    // Hex digits give the bit pattern, not a magnitude: sixteen f digits set all 64 bits, which is
    // -1. A 17th significant digit no longer fits.
    EXPECT_EQ(Culture::ParseInt64("ffffffffffffffff", NumberStyles::HexNumber), -1);
    EXPECT_EQ(Culture::ParseInt64("1ffffffffffffffff", NumberStyles::HexNumber), None);
    // The width of the target type decides the sign: bit 31 is the sign bit here, while 64 bits
    // would hold this as a positive number.
    EXPECT_EQ(Culture::ParseInt32("80000000", NumberStyles::HexNumber), INT32_MIN);
    EXPECT_EQ(Culture::ParseInt32("00000000FF", NumberStyles::HexNumber), 255);
    EXPECT_EQ(Culture::ParseInt32("1G", NumberStyles::HexNumber), None);
    EXPECT_EQ(Culture::ParseInt32("-1", NumberStyles::HexNumber), None);
    EXPECT_EQ(Culture::ParseInt32("", NumberStyles::HexNumber), None);

    LogCapture log;
    // Hex cannot be combined with a sign flag or used for doubles. These are errors in the call
    // rather than in the text, and both are logged.
    EXPECT_EQ(Culture::ParseInt32("1", NumberStyles::HexNumber | NumberStyles::AllowLeadingSign), None);
    EXPECT_EQ(Culture::ParseDouble("1", NumberStyles::HexNumber), None);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(CultureParse, Doubles) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Too large a value becomes infinity and too small a one becomes 0, not None. Commas are
    // skipped by default, so 1,5 reads as 15 and not as one and a half.
    const Case cases[] = {
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {"0.1", 0.1},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"1,234.5", 1234.5},
        {".5", 0.5},
        {"5.", 5},
        {"+5", 5},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"0.30000000000000004", 0.1 + 0.2},
        {"Infinity", inf},
        {"-infinity", -inf},
        {" +Infinity ", inf},
        {"abc", None},
        {"", None},
        {"1.2.3", None},
        {"(1)", None},
        {"1e", None},
        {"1,5", 15},
        {"e5", None},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseDouble(c.text), c.value) << c.text;

    // NaN is unequal even to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(*Culture::ParseDouble("NaN")));
    EXPECT_TRUE(std::isnan(*Culture::ParseDouble("-nan")));
    // An equality check would pass for plain 0 too, so the sign bit is tested.
    EXPECT_TRUE(std::signbit(*Culture::ParseDouble("-0")));
    EXPECT_EQ(Culture::ParseDouble("(1.5)", NumberStyles::Any), -1.5);
    EXPECT_EQ(Culture::ParseDouble("\xC2\xA4" "1,234.50", NumberStyles::Any), 1234.5);
    // The Number style has no exponent, but it does accept a sign after the digits, as the next
    // check shows.
    EXPECT_EQ(Culture::ParseDouble("1e3", NumberStyles::Number), None);
    EXPECT_EQ(Culture::ParseDouble("12-", NumberStyles::Number), -12);
}

TEST(CultureParse, FloatsRoundOnceToSinglePrecision) {
    EXPECT_EQ(Culture::ParseFloat("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even 16777216.
    EXPECT_EQ(Culture::ParseFloat("16777217"), 16777216.0f);
    EXPECT_EQ(Culture::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Culture::ParseFloat("59.96"), 59.96f);
    // A long input whose deciding digit comes after many others.
    EXPECT_EQ(Culture::ParseDouble("9007199254740993.0000000000000000000000000000001"), 9007199254740994.0);
    // 2^53 + 1 lies halfway between the doubles ending in 992 and 994, and the exact tie goes to
    // the even 992. The far-off 1 in the longer input puts it above the half, so dropping late
    // digits would give the wrong neighbour.
    EXPECT_EQ(Culture::ParseDouble("9007199254740993"), 9007199254740992.0);
}

}  // namespace
}  // namespace Engine
