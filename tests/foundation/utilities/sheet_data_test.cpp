/*
 * Checks reading JSON arrays into typed rows and the two-level map keyed by an outer and an inner
 * key. Unreadable input is expected to give no rows plus a logged error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "foundation/utilities/min_max.h"
#include "foundation/utilities/multi_key_dictionary.h"
#include "foundation/utilities/sheet_data.h"

using Orvyn::Foundation::MinMax;
using Orvyn::Foundation::MultiKeyDictionary;
using Orvyn::Foundation::SheetData;

namespace {

struct RoundRow {
    int round = 0;
    std::string reward;
};
MZ_JSON_RECORD(RoundRow, round, reward)

}  // namespace

TEST(SheetDataTest, ReadsTheRowsOfAJsonArray) {
    std::vector<RoundRow> rows = SheetData<RoundRow>::GetData(R"([{"round":1,"reward":"Coin"},{"round":2}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].reward, "Coin");
    // The second row has no reward key and is still read.
    EXPECT_EQ(rows[1].round, 2);
    EXPECT_TRUE(SheetData<RoundRow>::GetData("[]").empty());
    EXPECT_EQ(SheetData<MinMax>::GetData(R"([{"min":0.5,"max":2}])").at(0).max, 2.0f);

    Engine::LogCapture log;
    // The text one does not fit the int field, and the result is empty instead of holding a
    // default row.
    EXPECT_TRUE(SheetData<RoundRow>::GetData(R"([{"round":"one"}])").empty());
    EXPECT_TRUE(SheetData<RoundRow>::GetData("not an array").empty());
    EXPECT_TRUE(log.Contains("[SheetData] The sheet could not be read: not an array", Engine::LogLevel::Error));
}

TEST(MultiKeyDictionaryTest, IndexingAddsTheInnerMap) {
    MultiKeyDictionary<std::string, int, std::string> table;
    EXPECT_FALSE(table.ContainsKey("Coin", 1));
    // Indexing inserts a missing outer key, so this read alone is enough for a size of 1.
    EXPECT_TRUE(table["Coin"].empty());
    EXPECT_EQ(table.size(), 1u);
    table["Coin"][1] = "one";
    table["Gem"][2] = "two";
    EXPECT_TRUE(table.ContainsKey("Coin", 1));
    EXPECT_FALSE(table.ContainsKey("Coin", 2));
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"Coin", "Gem"}));
}
