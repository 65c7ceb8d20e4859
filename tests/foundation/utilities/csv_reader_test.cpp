/*
 * Checks a CSV reader on two levels. Its cell and line splitters are first compared with
 * std::regex running the reader's own pattern constants, and must give the same pieces. Whole
 * texts are then read into rows keyed by header name, whose values are ints, floats or strings.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "foundation/utilities/csv_reader.h"

using Orvyn::Foundation::CSVReader;
using Orvyn::Foundation::CsvRow;
using Orvyn::Foundation::CsvValue;

namespace {

// Collects the text between matches and then the rest, so n matches give n + 1 pieces. Empty text
// gives one empty piece, and "a,,b," gives four, the last one empty.
std::vector<std::string> SplitByPattern(const std::string& text, const char* pattern) {
    const std::regex re(pattern);
    std::vector<std::string> splits;
    std::size_t start = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        splits.push_back(text.substr(start, static_cast<std::size_t>(it->position()) - start));
        // Skips the whole match, so no piece contains its separator.
        start = static_cast<std::size_t>(it->position() + it->length());
    }
    splits.push_back(text.substr(start));
    return splits;
}

}  // namespace

TEST(CSVReaderTest, SplitsExactlyWhereItsPatternsDo) {
    const std::vector<std::string> lines{
        "",
        "a,b",
        "a,,b,",
        ",",
        R"("x,y",z)",
        R"(a,"b,c","d",e)",
        R"("unclosed,a,b)",
        R"(a,"in ""quoted"" text, still",b)",
        R"(x"y,z"w,v)",
    };
    for (const std::string& line : lines)
        EXPECT_EQ(CSVReader::SplitCells(line), SplitByPattern(line, CSVReader::SPLIT_RE)) << line;

    // Covers both orders of \r and \n, repeated and trailing breaks, where one break could be
    // taken for two.
    const std::vector<std::string> texts{"",       "a",          "a\nb",     "a\r\nb", "a\n\rb", "a\r\rb",
                                         "a\n\nb", "a\r\n\r\nb", "a\n\r\nb", "a\n",    "\r"};
    for (const std::string& text : texts)
        EXPECT_EQ(CSVReader::SplitLines(text), SplitByPattern(text, CSVReader::LINE_SPLIT_RE));
}

TEST(CSVReaderTest, ReadsRowsUnderTheHeaderNames) {
    std::vector<CsvRow> rows = CSVReader::Read("a,b\n1,x\n,y");
    ASSERT_EQ(rows.size(), 1u);  // the line with an empty first cell is skipped
    EXPECT_EQ(rows[0]["a"], CsvValue(1));
    EXPECT_EQ(rows[0]["b"], CsvValue(std::string("x")));

    EXPECT_TRUE(CSVReader::Read("").empty());
    // A header alone yields no rows.
    EXPECT_TRUE(CSVReader::Read("round,chance").empty());
}

TEST(CSVReaderTest, CellsLoseTheirQuotesAndBackslashesAndTakeTheirType) {
    std::vector<CsvRow> rows = CSVReader::Read(
        "id, name,chance,note\r\n"
        "\"7\",\"Big, bold\",0.25,plain\r\n"
        "-3,C:\\\\path,1e3,\"\"\"said\"\"\"\r\n"
        "x,only\r\n"
        "y,1,2,3,extra\r\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["id"], CsvValue(7));
    EXPECT_EQ(rows[0][" name"], CsvValue(std::string("Big, bold")));  // names are not trimmed
    EXPECT_EQ(rows[0]["chance"], CsvValue(0.25f));
    EXPECT_EQ(rows[0]["note"], CsvValue(std::string("plain")));
    EXPECT_EQ(rows[1]["id"], CsvValue(-3));
    // The C++ literal holds two backslashes in the cell, and both are removed.
    EXPECT_EQ(rows[1][" name"], CsvValue(std::string("C:path")));
    // 1e3 is not read as an int, so it becomes a float although its value is whole.
    EXPECT_EQ(rows[1]["chance"], CsvValue(1000.0f));
    EXPECT_EQ(rows[1]["note"], CsvValue(std::string("said")));  // every quote at either end goes
    EXPECT_EQ(rows[2].size(), 2u);                              // missing cells are left out
    EXPECT_FALSE(rows[2].contains("chance"));
    EXPECT_EQ(rows[3].size(), 4u);  // the extra cell is dropped
    EXPECT_EQ(rows[3]["id"], CsvValue(std::string("y")));
    EXPECT_EQ(rows[3]["note"], CsvValue(3));

    // A quoted empty cell is present and holds an empty string, unlike a missing cell, which has
    // no key.
    EXPECT_EQ(CSVReader::Read("a,b\n1,\"\"")[0].at("b"), CsvValue(std::string()));
}
