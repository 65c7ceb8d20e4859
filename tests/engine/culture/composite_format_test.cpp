/*
 * Checks how Culture::Format fills the numbered items of a pattern with its arguments. An item
 * holds an index, then optionally a comma and a width, then optionally a colon and a format string
 * for that argument. Broken patterns go through both Format, which logs and returns the pattern
 * unchanged, and TryFormatArgs, which returns nullopt.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Engine {
namespace {

TEST(CultureCompositeFormat, FormatsItems) {
    EXPECT_EQ(Culture::Format("{0:00} : {1:00}", 5, 7), "05 : 07");
    EXPECT_EQ(Culture::Format("{0:D2}:{1:D2}", 3, 45), "03:45");
    EXPECT_EQ(Culture::Format("{0:F1} FPS", 59.96), "60.0 FPS");
    EXPECT_EQ(Culture::Format("{0:hh}h {0:mm}m", TimeSpan(1, 2, 3)), "01h 02m");
    EXPECT_EQ(Culture::Format("{0,5}|{1,-3}|", 12, "a"), "   12|a  |");
    // The width applies after the format: D2 turns 7 into 07, then -5 pads on the right to five
    // characters. Spaces around the width are accepted.
    EXPECT_EQ(Culture::Format("{0,-5:D2}|{0, 4 :D3}|", 7), "07   | 007|");
    EXPECT_EQ(Culture::Format("{0,2}", "long"), "long");
    // A doubled brace prints one brace, so {{{0}}} is a literal brace, item 0 and a literal brace.
    EXPECT_EQ(Culture::Format("{{0}} {{{0}}}", 1), "{0} {1}");
    EXPECT_EQ(Culture::Format("plain }} text"), "plain } text");
    EXPECT_EQ(Culture::Format("{1}{0}{1}", "a", "b"), "bab");
}

TEST(CultureCompositeFormat, EveryArgumentKind) {
    const std::string owned = "str";
    const std::string_view view = "view";
    EXPECT_EQ(Culture::Format("{0} {1} {2} {3} {4}", true, false, 'c', owned, view), "True False c str view");
    EXPECT_EQ(Culture::Format("{0} {1} {2} {3}", int8_t{-5}, uint8_t{200}, int64_t{INT64_MIN}, UINT64_MAX),
              "-5 200 -9223372036854775808 18446744073709551615");
    // 0.1f prints the shortest text that is exact for a float, not the longer digits of its double
    // value.
    EXPECT_EQ(Culture::Format("{0} {1} {2}", 0.1f, 0.1, 1e17), "0.1 0.1 1E+17");
    EXPECT_EQ(Culture::Format("{0}|{1:yyyy-MM-dd}", DateTime(2024, 3, 5, 1, 2, 3), DateTime(2024, 3, 5)),
              "05-03-2024 01:02:03|2024-03-05");
    EXPECT_EQ(Culture::Format("{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
    EXPECT_EQ(Culture::Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
}

TEST(CultureCompositeFormat, ErrorsReturnThePatternAndLog) {
    struct Case {
        const char* pattern;
        const char* reason;
    };
    const Case cases[] = {
        {"{1}", "argument 1 missing"},
        {"{0", "malformed"},
        {"{0,", "malformed"},
        {"{0,-}", "malformed"},
        {"{0:D2", "malformed"},
        {"{0:{D2}", "malformed"},
        {"{a}", "malformed"},
        {"{ 0}", "malformed"},
        {"{}", "malformed"},
        {"a } b", "unescaped '}'"},
        {"{0:hhh}", "invalid format \"hhh\""},
        {"{0 x}", "malformed"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // One bad item gives up the whole result; no partly filled text comes back.
        EXPECT_EQ(Culture::Format(c.pattern, TimeSpan(1, 2, 3)), c.pattern);
        EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << c.pattern;
        const FormatArg args[] = {TimeSpan(1, 2, 3)};
        EXPECT_EQ(Culture::TryFormatArgs(c.pattern, args), std::nullopt) << c.pattern;
    }
    LogCapture log;
    // D2 needs an integer and 1.5 is not one. The next call has an item but no argument. One error
    // each makes two.
    EXPECT_EQ(Culture::Format("{0:D2}", 1.5), "{0:D2}");
    EXPECT_EQ(Culture::Format("{0}"), "{0}");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace Engine
