/*
 * Checks, on inputs built in memory, how LevelText picks the line for a level number and how it
 * cuts a raw text into lines. Two of the tests are tables, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/level_text.h"

namespace {

using Orvyn::CoreGame::LevelText;

// Each line carries its own 1-based number, so the returned string tells which line was picked.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

struct CycleCase {
    int lineCount;
    int level;
    int expectedLine;  // 0: no string
};

TEST(LevelText, LevelsPastTheEndCycleThroughTheLinesAfterTheFirst300) {
    // With 350 lines the last 50 repeat: level 401 gives 301 + (401 - 301) % 50 = 301. Exactly 300
    // lines leave nothing to repeat, so level 301 has no string.
    const CycleCase cases[] = {
        {350, 1, 1},     {350, 350, 350}, {350, 351, 301}, {350, 400, 350}, {350, 401, 301}, {350, 1000, 301 + (1000 - 301) % 50},
        {300, 300, 300}, {300, 301, 0},   {301, 301, 301}, {301, 302, 301}, {301, 5000, 301}, {40, 41, 0},
        {40, 0, 0},      {40, -3, 0},     {0, 1, 0},
    };
    for (const auto& c : cases) {
        const auto line = LevelText::LineForLevel(Numbered(c.lineCount), c.level);
        SCOPED_TRACE(std::to_string(c.lineCount) + " lines, level " + std::to_string(c.level));
        if (c.expectedLine == 0) {
            EXPECT_FALSE(line);
        } else {
            ASSERT_TRUE(line);
            EXPECT_EQ(*line, "line " + std::to_string(c.expectedLine));
        }
    }
}

TEST(LevelText, LevelsPastTheEndOfAHugeTextDoNotOverflow) {
    const auto line = LevelText::LineForLevel(Numbered(302), INT32_MAX);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, "line 301");  // 2^31 - 1 - 301 is even
}

TEST(LevelText, SplittingKeepsInnerBlankLinesAndDropsTrailingOnes) {
    using Lines = std::vector<std::string>;
    // A \r\n pair counts as one line end and a lone \r as another, so "a\r\r\nb" has one blank
    // line inside. Lines of spaces count as blank at the end.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n  \n\r\n\r \n", {"a"}},
        {"\n\na", {"", "", "a"}},
        {"\r\n\r\n", {}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LevelText::SplitLevelEntries(text), expected) << text;
}

}  // namespace
