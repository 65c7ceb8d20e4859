#include "engine/json/json_field_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sample_records.h"

namespace Engine {
namespace {

using namespace JsonTestRecords;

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
        const std::vector<FieldReadFailure> failures = ReadEntryByEntry(JsonDetail::Json::parse(text), read);
        ASSERT_EQ(failures.size(), 1u) << text;
        EXPECT_EQ(failures[0].field, c.field) << text;
        Sample want = expected;
        c.repaired(want);
        EXPECT_EQ(read, want) << text;
    }

    Sample read;
    EXPECT_TRUE(ReadEntryByEntry(JsonDetail::Json::parse(valid), read).empty());
    EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace Engine
