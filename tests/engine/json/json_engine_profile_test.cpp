/*
 * Pins down how EngineJson writes and reads records, mostly with the shared Sample type. Writing
 * follows declaration order and skips the kinds of field this profile does not handle; reading
 * overwrites a record in place or starts from a default one. Failures come at two levels: a value
 * of the wrong kind costs one field and a warning, while text that is malformed or holds no object
 * fails the whole read with an error. Log captures tell the two apart.
 */
#include "engine/json/json_engine_profile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "sample_records.h"

namespace Engine {
namespace {

using namespace JsonTestRecords;

TEST(EngineJsonTest, WritesDeclaredFieldsInOrderAndLeavesOutWhatItCannotExpress) {
    // Maps, lists of lists and optional numbers are left out; a null string is "".
    const Sample defaults;
    EXPECT_EQ(EngineJson::ToJson(defaults),
              R"({"count":0,"name":"none","ratio":0.1,"exact":0.5,"on":false,"kind":5,)"
              R"("reward":{"rewardId":"","quantity":1},"rewards":[],"numbers":[],"note":"","big":0,"intorduced":2})");

    Sample s;
    s.kind = Kind::First;
    s.rewards = {{"gem", 3}, {"coin", 1}};
    s.numbers = {1, -2};
    s.note = "hi";
    // Needs more than 32 bits: 2 to the power 40 is 1099511627776, the number expected in the
    // text.
    s.big = 1LL << 40;
    EXPECT_EQ(EngineJson::ToJson(s),
              R"({"count":0,"name":"none","ratio":0.1,"exact":0.5,"on":false,"kind":0,)"
              R"("reward":{"rewardId":"","quantity":1},"rewards":[{"rewardId":"gem","quantity":3},)"
              R"({"rewardId":"coin","quantity":1}],"numbers":[1,-2],"note":"hi","big":1099511627776,"intorduced":2})");
    // Equality holds although maps, nested lists and the optional number are not written: s leaves
    // those at their defaults, and FromJson starts from the same defaults.
    EXPECT_EQ(EngineJson::FromJson<Sample>(EngineJson::ToJson(s)), s);
    EXPECT_EQ(EngineJson::ToJson(Reward{"a", 2}, true), "{\n    \"rewardId\": \"a\",\n    \"quantity\": 2\n}");
}

TEST(EngineJsonTest, ReadingOverwritesOnlyTheKeysPresent) {
    Sample s;
    s.count = 9;
    s.reward.rewardId = "kept";
    s.rewards = {{"old", 1}, {"old", 2}};
    // The text also names fields this profile skips (table, grid, maybe), an unknown key, and
    // "introduced", which differs from the declared "intorduced". None of them may change the
    // record or fail the read.
    ASSERT_TRUE(EngineJson::FromJsonOverwrite(
        R"({"name":"x","reward":{"quantity":4},"rewards":[{"rewardId":"new"}],"extra":{"deep":[1]},)"
        R"("table":{"b":2},"grid":[[5]],"maybe":8,"note":"n","intorduced":7,"introduced":8})",
        s));
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(s.name, "x");
    EXPECT_EQ(s.reward, (Reward{"kept", 4}));                 // nested records are overwritten too
    EXPECT_EQ(s.rewards, (std::vector<Reward>{{"new", 1}}));  // a list is replaced; elements start default
    EXPECT_EQ(s.table, (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(s.grid, (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(s.maybe, 3);
    EXPECT_EQ(s.note, "n");
    EXPECT_EQ(s.intorduced, 7);

    const Sample defaults;
    EXPECT_EQ(EngineJson::FromJson<Sample>("{}"), defaults);
}

TEST(EngineJsonTest, AValueOfTheWrongKindKeepsTheFieldAndNamesIt) {
    LogCapture log;
    auto s = EngineJson::FromJson<Sample>(
        R"({"count":"7","on":1,"kind":1.5,"ratio":"fast","big":1e30,"numbers":{},)"
        R"("rewards":[{"quantity":2},5,{"quantity":"x"}],"exact":3,"intorduced":4.0})");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->count, 0);
    EXPECT_FALSE(s->on);
    EXPECT_EQ(s->kind, Kind::Fifth);
    EXPECT_EQ(s->ratio, 0.1f);
    EXPECT_EQ(s->big, 0);
    EXPECT_TRUE(s->numbers.empty());
    // The list keeps three entries: the 5 leaves a default Reward in its place, and the third
    // entry loses only its quantity, which stays at the default 1.
    EXPECT_EQ(s->rewards, (std::vector<Reward>{{"", 2}, {"", 1}, {"", 1}}));
    EXPECT_EQ(s->exact, 3.0);     // an integer is a fine number
    EXPECT_EQ(s->intorduced, 4);  // and a number without a fraction a fine integer
    for (const char* field : {"'count'", "'on'", "'kind'", "'ratio'", "'big'", "'numbers'", "'rewards[1]'",
                              "'rewards[2].quantity'"})
        EXPECT_TRUE(log.Contains(field, LogLevel::Warning)) << field;
    // One warning for each bad value. The integer read into exact and the 4.0 read into intorduced
    // add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 8u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(EngineJsonTest, MalformedTextOrANonObjectReadsNothing) {
    for (const char* text : {"{", "{\"count\":1,}", "[1,2]", "5", "null", "\"text\"", "  ", "{} {}"}) {
        SCOPED_TRACE(text);
        Sample s;
        s.count = 4;
        // Declared inside the loop, so the count of two stands for one error from each of the two
        // reads of this text.
        LogCapture log;
        EXPECT_FALSE(EngineJson::FromJsonOverwrite(text, s));
        EXPECT_EQ(s.count, 4);
        EXPECT_FALSE(EngineJson::FromJson<Sample>(text).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
    // Empty text is quieter than the blanks in the loop above: it yields nothing and logs nothing.
    LogCapture log;
    EXPECT_FALSE(EngineJson::FromJson<Sample>("").has_value());
    EXPECT_TRUE(log.Entries().empty());
}

struct Numbers {
    float f = 0;
    double d = 0;
};
MZ_JSON_RECORD(Numbers, f, d)

TEST(EngineJsonTest, FloatsUseTheShortestFormThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Covers the edges of float: negative zero, the largest finite value, the smallest subnormal,
    // and 16777216, which is 2 to the power 24, where consecutive integers stop being
    // representable.
    const Case cases[] = {
        {0.1f, "0.1"},          {1.0f, "1.0"},          {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"},
        {0.3f, "0.3"},          {123.456f, "123.456"},
    };
    for (const Case& c : cases) {
        // The double 0.1 rides along to show that each width gets its own shortest form. Widening
        // 0.1f to double before writing would give 0.10000000149011612.
        const std::string json = EngineJson::ToJson(Numbers{c.value, 0.1});
        EXPECT_EQ(json, std::string(R"({"f":)") + c.text + R"(,"d":0.1})");
        auto back = EngineJson::FromJson<Numbers>(json);
        ASSERT_TRUE(back.has_value());
        // Compared by bits because -0.0f == 0.0f is true, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->f), std::bit_cast<std::uint32_t>(c.value)) << c.text;
        EXPECT_EQ(back->d, 0.1);
    }
}

TEST(EngineJsonTest, OnlyRecordsAreRead) {
    // Writing a bare number gives an empty object, while reading one fails with an error that
    // mentions records.
    EXPECT_EQ(EngineJson::ToJson(5), "{}");
    LogCapture log;
    EXPECT_FALSE(EngineJson::FromJson<int>("5").has_value());
    EXPECT_TRUE(log.Contains("records", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
