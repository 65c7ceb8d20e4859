/*
 * Pins the rules that level reading relies on: the form of a reward id, the repaired customer
 * range, which ids are allowed where, and the default reward tokens. The tests use the built-in
 * rules, rules changed field by field and rules filled from JSON, so both the defaults and the
 * fallbacks from a poor configuration are covered.
 */
#include <gtest/gtest.h>

#include "content/formats/level_data_runtime_validation.h"
#include "engine/json/json_full_profile.h"
#include "engine/random/random.h"

namespace {

using Orvyn::CoreGame::LevelDataRuntimeValidationRules;

TEST(LevelValidationRulesTest, RewardIdForm) {
    struct Case {
        const char* id;
        bool ok;
        int major;
        int minor;
    };
    // Both halves must be whole numbers above zero, with exactly one dot between them; outer
    // spaces are ignored. On failure the outputs become 0, which the starting value of -1 makes
    // visible.
    const Case cases[] = {{" 9.1 ", true, 9, 1}, {"10.23", true, 10, 23}, {"9", false, 0, 0},  {"9.1.2", false, 0, 0},
                          {"0.1", false, 0, 0},  {"9.-1", false, 0, 0},   {"9.x", false, 0, 0}, {"", false, 0, 0},
                          {".1", false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::int32_t major = -1;
        std::int32_t minor = -1;
        EXPECT_EQ(LevelDataRuntimeValidationRules::TryParseRewardId(c.id, major, minor), c.ok);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
    }
}

TEST(LevelValidationRulesTest, CustomerRangeIsRepaired) {
    struct Case {
        int min;
        int max;
        int low;
        int high;
    };
    // The low end is raised to at least 1, then the high end to at least the low end. So {7, 3}
    // becomes 7 to 7, and {-5, 2} becomes 1 to 2; the range is never empty and a random customer
    // can be drawn from it.
    for (const Case c : {Case{1, 10, 1, 10}, Case{0, 0, 1, 1}, Case{7, 3, 7, 7}, Case{-5, 2, 1, 2}}) {
        LevelDataRuntimeValidationRules rules;
        rules.minValidCustomerId = c.min;
        rules.maxValidCustomerId = c.max;
        EXPECT_EQ(rules.LowestCustomerId(), c.low);
        EXPECT_EQ(rules.HighestCustomerId(), c.high);
        EXPECT_TRUE(rules.IsValidCustomerId(c.low));
        EXPECT_TRUE(rules.IsValidCustomerId(c.high));
        EXPECT_FALSE(rules.IsValidCustomerId(c.low - 1));
        EXPECT_FALSE(rules.IsValidCustomerId(c.high + 1));
        Engine::ScriptedRandom random{c.high};
        EXPECT_EQ(rules.GetRandomValidCustomerId(random), c.high);
    }
    // The engine's range has an exclusive end: the highest number must still be drawable.
    LevelDataRuntimeValidationRules rules;
    Engine::ScriptedRandom top{10};
    EXPECT_EQ(rules.GetRandomValidCustomerId(top), 10);
    EXPECT_EQ(top.Remaining(), 0u);
}

TEST(LevelValidationRulesTest, BuiltInRewardRules) {
    const auto& rules = LevelDataRuntimeValidationRules::BuiltIn();
    struct Case {
        const char* id;
        bool levelReward;
        bool tierRequired;
        bool noTier;
        bool orderItem;
        bool orderReward;
    };
    // In these rows a valid level reward either requires a tier or may ignore it, never both, and
    // an id that is no level reward does neither. Being an order reward is a separate matter: 2.1
    // is one without being a level reward.
    const Case cases[] = {
        {"4.3", true, false, true, false, false},  {"4.6", true, true, false, false, false},
        {"4.9", false, false, false, false, false}, {"10.1", false, false, false, false, false},
        {"1.1", true, false, true, false, false},  {"9.12", true, true, false, true, false},
        {" 2.1 ", false, false, false, false, true}, {"5.3", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(rules.IsValidLevelRewardId(c.id), c.levelReward);
        EXPECT_EQ(rules.IsTierRequired(c.id), c.tierRequired);
        EXPECT_EQ(rules.CanIgnoreTier(c.id), c.noTier);
        EXPECT_EQ(rules.IsValidOrderItemRewardId(c.id), c.orderItem);
        EXPECT_EQ(rules.IsValidOrderRewardId(c.id), c.orderReward);
    }
    EXPECT_EQ(rules.GetDefaultOrderRewardToken(), "2.1_1");
    EXPECT_EQ(rules.GetDefaultLevelRewardToken(), "1.1_3@1.2_20");
}

TEST(LevelValidationRulesTest, BlankDefaultsAndMissingListsInTheAsset) {
    LevelDataRuntimeValidationRules asset;
    // A blank default token falls back to the built-in one, but an empty list is taken at its word
    // and allows nothing. Fields absent from the JSON keep their initial values, so 9.1 remains a
    // valid level reward even though the lists that made its tier compulsory are now empty.
    ASSERT_TRUE(Engine::FullJson::Populate(
        R"({"defaultOrderRewardToken":"  ","defaultLevelRewardToken":" 1.1_9 ","validOrderRewardIds":[],)"
        R"("tierRequiredCategories":[],"tierRequiredRanges":[],"maxValidCustomerId":4})",
        asset));
    EXPECT_EQ(asset.GetDefaultOrderRewardToken(), "2.1_1");
    EXPECT_EQ(asset.GetDefaultLevelRewardToken(), "1.1_9");
    EXPECT_FALSE(asset.IsValidOrderRewardId("2.1"));
    EXPECT_FALSE(asset.IsTierRequired("9.1"));
    EXPECT_TRUE(asset.IsValidLevelRewardId("9.1"));
    EXPECT_EQ(asset.HighestCustomerId(), 4);
}

}  // namespace
