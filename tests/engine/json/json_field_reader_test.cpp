// A record read field by field down into its nested records and lists of records: a value that
// does not read costs only itself, wherever it sits, and is named by its path.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "sample_records.h"

namespace {

using Engine::JsonTestRecords::Reward;
using Engine::JsonTestRecords::Sample;

std::vector<std::string> Fields(const std::vector<Engine::FieldReadFailure>& failures) {
    std::vector<std::string> fields;
    for (const auto& failure : failures) fields.push_back(failure.field);
    return fields;
}

TEST(JsonFieldReaderTest, ABadValueDeepInTheRecordCostsOnlyItselfAndIsNamedByItsPath) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> failed;
        std::vector<Reward> rewards;  // what the list holds after the read
        Reward reward;
        int count;
    };
    const Case cases[] = {
        {"every value reads", R"({"count":4,"reward":{"rewardId":"Gem","quantity":2},"rewards":[{"rewardId":"Coin","quantity":5}]})",
         {}, {{"Coin", 5}}, {"Gem", 2}, 4},
        {"a nested record's field", R"({"count":4,"reward":{"rewardId":"Gem","quantity":"two"}})", {"reward.quantity"},
         {}, {"Gem", 1}, 4},
        {"a listed record's field", R"({"rewards":[{"rewardId":"Coin","quantity":1e300},{"rewardId":"Gem","quantity":3}]})",
         {"rewards[0].quantity"}, {{"Coin", 1}, {"Gem", 3}}, {}, 0},
        {"a list entry that is no record keeps its place", R"({"rewards":[7,{"rewardId":"Gem","quantity":3},null]})",
         {"rewards[0]"}, {{"", 1}, {"Gem", 3}, {"", 1}}, {}, 0},
        {"a list that is no list", R"({"count":2,"rewards":{"rewardId":"Gem"}})", {"rewards"}, {}, {}, 2},
        {"a record that is no record", R"({"count":2,"reward":[1]})", {"reward"}, {}, {}, 2},
        {"a top field", R"({"count":"NaN","reward":{"rewardId":"Gem","quantity":2}})", {"count"}, {}, {"Gem", 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample record;
        const auto failures = Engine::ReadFieldByFieldDeep(Engine::JsonDetail::Json::parse(c.text), record);
        EXPECT_EQ(Fields(failures), c.failed);
        EXPECT_EQ(record.rewards, c.rewards);
        EXPECT_EQ(record.reward, c.reward);
        EXPECT_EQ(record.count, c.count);
    }
}

// Where every value reads, the record is the one the general reader makes of the text.
TEST(JsonFieldReaderTest, AValidRecordReadsAsTheGeneralReaderReadsIt) {
    Sample sample;
    sample.count = 9;
    sample.reward = {"Gem", 4};
    sample.rewards = {{"Coin", 2}, {"Leaf", 3}};
    sample.numbers = {1, 2};
    sample.note = "kept";
    const std::string text = Engine::FullJson::ToJson(sample);
    Sample read;
    EXPECT_TRUE(Engine::ReadFieldByFieldDeep(Engine::JsonDetail::Json::parse(text), read).empty());
    EXPECT_EQ(Engine::FullJson::ToJson(read), text);
}

}  // namespace
