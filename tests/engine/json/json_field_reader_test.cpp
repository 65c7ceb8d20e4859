// A record read field by field down into its nested records and lists of records: a value that
// does not read costs only itself, wherever it sits, and is named by its path; a list entry that
// is no record keeps its place (ReadFieldByFieldDeep) or is dropped (ReadEntryByEntry).

#include <gtest/gtest.h>

#include <functional>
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

// A record read entry by entry: one bad value costs itself alone (an entry that is no object
// costs that entry), the failure names its path, and the rest reads as written.
TEST(ReadEntryByEntryTest, OneBadValueCostsOnlyItselfAndIsNamedByItsPath) {
    const std::string valid =
        R"({"count":4,"name":"n","reward":{"rewardId":"Coin","quantity":7},)"
        R"("rewards":[{"rewardId":"Gem","quantity":2},{"rewardId":"Leaf","quantity":3}],"numbers":[1,2]})";
    Sample expected;
    expected.count = 4;
    expected.name = "n";
    expected.reward = {"Coin", 7};
    expected.rewards = {{"Gem", 2}, {"Leaf", 3}};
    expected.numbers = {1, 2};

    struct Case {
        const char* bad;
        const char* with;
        std::string field;
        std::function<void(Sample&)> repaired;
    };
    const std::vector<Case> cases = {
        {"\"count\":4", "\"count\":\"NaN\"", "count", [](Sample& s) { s.count = 0; }},
        {"\"count\":4", "\"count\":1e300", "count", [](Sample& s) { s.count = 0; }},
        {"\"quantity\":7", "\"quantity\":[7]", "reward.quantity", [](Sample& s) { s.reward.quantity = 1; }},
        {"\"quantity\":3", "\"quantity\":{}", "rewards[1].quantity", [](Sample& s) { s.rewards[1].quantity = 1; }},
        {R"({"rewardId":"Gem","quantity":2})", "5", "rewards[0]",
         [](Sample& s) { s.rewards.erase(s.rewards.begin()); }},
        // A list of plain values still reads whole: it has no entries of its own to keep.
        {"[1,2]", "[1,\"x\"]", "numbers", [](Sample& s) { s.numbers.clear(); }},
    };
    for (const Case& c : cases) {
        std::string text = valid;
        text.replace(text.find(c.bad), std::string(c.bad).size(), c.with);
        Sample read;
        const std::vector<Engine::FieldReadFailure> failures = Engine::ReadEntryByEntry(Engine::JsonDetail::Json::parse(text), read);
        ASSERT_EQ(failures.size(), 1u) << text;
        EXPECT_EQ(failures[0].field, c.field) << text;
        Sample want = expected;
        c.repaired(want);
        EXPECT_EQ(read, want) << text;
    }

    Sample read;
    EXPECT_TRUE(Engine::ReadEntryByEntry(Engine::JsonDetail::Json::parse(valid), read).empty());
    EXPECT_EQ(read, expected);
}

}  // namespace
