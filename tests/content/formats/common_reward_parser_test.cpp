/*
 * Checks the conversion between reward tokens such as "9.1_1_3" and reward data in both
 * directions. The first tests read token lists, in a lenient mode that drops or repairs bad tokens
 * and a strict mode that fails the list. The middle ones look up names by id and ids by name, and
 * the last ones write tokens and read them back. The parsers are called through static functions,
 * and each test builds its own inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/formats/common_reward_parser.h"
#include "content/formats/level_data_string_parser.h"

namespace {

using Orvyn::CoreGame::CommonRewardParser;
using Orvyn::CoreGame::LevelDataStringParser;
using Orvyn::CoreGame::RewardIdMap;
using Orvyn::Foundation::RewardData;

// Flat copy of the compared reward fields. The defaulted equality lets gtest compare whole lists
// in one check, including order and duration.
struct Reward {
    std::string id;
    int quantity;
    int duration;
    bool operator==(const Reward&) const = default;
};

std::vector<Reward> Plain(const std::vector<RewardData>& rewards) {
    std::vector<Reward> plain;
    for (const auto& reward : rewards) plain.push_back({reward.rewardId.stringId, reward.quantity, reward.duration});
    return plain;
}

// gtest finds this through argument-dependent lookup, so it must stay in the namespace of Reward.
// Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Reward& reward, std::ostream* os) {
    *os << reward.id << " x" << reward.quantity << " (" << reward.duration << " s)";
}

TEST(CommonRewardParserTest, VocabularyHasEveryEntryOnceInTableOrder) {
    const auto& table = CommonRewardParser::BaseRewardIdToStringIdMap();
    // Fatal, because the indexing below would run past the end of a shorter table.
    ASSERT_EQ(table.size(), 129u);
    EXPECT_EQ(table.front().rewardId, "1.1");
    EXPECT_EQ(table[27].rewardId, "5.8");
    EXPECT_EQ(table[27].stringId, "Cold Storage");
    EXPECT_EQ(table.back().rewardId, "17.1");
    EXPECT_EQ(table.back().stringId, "Meat");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("10.23"), "MSB_CollectionPackXL6");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("14.22"), "MB_Raw_Energy");
}

struct ListCase {
    // Becomes the last part of the gtest name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* text;
    char separator;
    bool lenient;
    std::vector<Reward> expected;
};

class RewardListTest : public ::testing::TestWithParam<ListCase> {};

// Covers lists that parse without failure. That includes tokens which yield nothing: "1.1" has no
// quantity and gives an empty list in both modes, not an error.
TEST_P(RewardListTest, Parses) {
    const ListCase& c = GetParam();
    const auto result = CommonRewardParser::TryParseRewardStringToList(c.text, c.separator, c.lenient);
    EXPECT_FALSE(result.failed) << result.error;
    EXPECT_EQ(Plain(result.rewards), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RewardListTest,
    ::testing::Values(
        ListCase{"Empty", "", '#', true, {}},
        ListCase{"PizzaOfTierThree", "9.1_1_3", '#', true, {{"3_Pizza", 1, 0}}},
        ListCase{"EmptyPartSkipped", "1.1_5##9.1_1_3", '#', true, {{"Gem", 5, 0}, {"3_Pizza", 1, 0}}},
        ListCase{"NoQuantityLenient", "1.1", '#', true, {}},
        ListCase{"NoQuantityStrict", "1.1", '#', false, {}},
        ListCase{"BadQuantityLenientSkipped", "9.1_x_3#1.3_7", '#', true, {{"Coin", 7, 0}}},
        ListCase{"BadTierLenientIsNoTier", "9.1_1_x", '#', true, {{"Pizza", 1, 0}}},
        ListCase{"SignAndBlanksInQuantity", "1.1_ +5 ", '#', true, {{"Gem", 5, 0}}},
        ListCase{"UnknownIdIsDefault", "99.1_5", '#', true, {{"Default", 5, 0}}},
        ListCase{"TimedBoostCarriesSeconds", "3.6_60", '#', true, {{"PuzzleMaster2x", 0, 60}}},
        ListCase{"TimedBoostWithMultiplier", "3.7_3600_2", '#', false, {{"EnergyCapBoost", 2, 3600}}},
        ListCase{"IgnoreTierIdKeepsName", "4.1_1_2*4.5_1_2", '*', true,
                 {{"1_Mystery Box_Blue", 1, 0}, {"2_Mystery Box_Blue", 1, 0}}},
        ListCase{"SuffixTier", "15.1_1_2&16.1_3_4", '&', true, {{"PinkCakeSource_2", 1, 0}, {"PinkCake_4", 3, 0}}},
        ListCase{"ExtraPiecesIgnored", "1.2_20_0_9", '#', false, {{"Energy", 20, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed remote value in strict mode is reported beside the list instead of escaping
// the call, so the caller can keep its own defaults.
TEST(CommonRewardParserTest, StrictFormatErrorFailsTheWholeListWithoutThrowing) {
    // A bad tier after a good token, a bad quantity before one, and a number too big for 32 bits.
    // The good tokens are lost wherever they stand.
    for (const char* text : {"1.1_5#9.1_1_x", "9.1_x#1.1_5", "1.1_99999999999"}) {
        SCOPED_TRACE(text);
        const auto result = CommonRewardParser::TryParseRewardStringToList(text, '#', false);
        EXPECT_TRUE(result.failed);
        EXPECT_TRUE(result.rewards.empty());
        EXPECT_NE(result.error.find("Reward token '"), std::string::npos) << result.error;
        // This form has no failure flag, so a failed list looks the same as an empty one.
        EXPECT_TRUE(CommonRewardParser::ParseRewardStringToList(text, '#', false).empty());
    }
    // The first strict text again: here the unreadable tier counts as no tier, so both tokens
    // stay.
    const auto lenient = CommonRewardParser::TryParseRewardStringToList("1.1_5#9.1_1_x", '#', true);
    EXPECT_FALSE(lenient.failed);
    EXPECT_EQ(lenient.rewards.size(), 2u);
}

TEST(CommonRewardParserTest, ResolverSuppliesUnknownIdsAndTheTierRuleStillApplies) {
    std::vector<std::string> asked;
    // The resolver receives the name "Default" and the parsed quantity by reference, and what it
    // writes back replaces them.
    const CommonRewardParser::DefaultRewardResolver resolver = [&](const std::string& rewardId, std::string& stringId,
                                                                   std::int32_t& quantity, std::int32_t& tier) {
        asked.push_back(rewardId);
        EXPECT_EQ(stringId, "Default");
        stringId = "Hammer";
        quantity *= 2;
        tier = 4;
    };
    // Id 99.1 is unknown, so the resolver renames it to Hammer, doubles 5 to 10 and sets tier 4.
    // The usual prefix rule then makes 4_Hammer.
    const auto rewards = CommonRewardParser::ParseRewardStringToList("99.1_5#1.1_2", '#', true, resolver);
    EXPECT_EQ(Plain(rewards), (std::vector<Reward>{{"4_Hammer", 10, 0}, {"Gem", 2, 0}}));
    // Id 1.1 is in the table, so the resolver is not asked about it.
    EXPECT_EQ(asked, std::vector<std::string>{"99.1"});
}

TEST(CommonRewardParserTest, SizeLimitsFailTheListInBothModes) {
    std::string many;
    // The <= runs once more than the limit, giving one token too many.
    for (std::size_t i = 0; i <= CommonRewardParser::MaxRewardTokenCount; ++i) many += "1.1_1#";
    // Without an underscore the text has no quantity, which alone would give an empty list and no
    // failure, so the failure comes from the length.
    std::string longText(CommonRewardParser::MaxRewardStringLength + 1, 'x');
    std::string atLimit;
    // Separators go only between tokens, so the text holds exactly the permitted number with no
    // empty part at the end.
    for (std::size_t i = 0; i < CommonRewardParser::MaxRewardTokenCount; ++i) atLimit += (i ? "#" : "") + std::string("1.1_1");
    for (bool lenient : {true, false}) {
        EXPECT_TRUE(CommonRewardParser::TryParseRewardStringToList(many, '#', lenient).failed);
        EXPECT_TRUE(CommonRewardParser::TryParseRewardStringToList(longText, '#', lenient).failed);
        const auto full = CommonRewardParser::TryParseRewardStringToList(atLimit, '#', lenient);
        EXPECT_FALSE(full.failed);
        EXPECT_EQ(full.rewards.size(), CommonRewardParser::MaxRewardTokenCount);
    }
    // Quantities past the limit are not rewards: dropped when lenient, an error when strict.
    const std::string huge = "1.1_" + std::to_string(CommonRewardParser::MaxRewardQuantity + 1);
    EXPECT_TRUE(CommonRewardParser::ParseRewardStringToList(huge, '#', true).empty());
    EXPECT_TRUE(CommonRewardParser::TryParseRewardStringToList(huge, '#', false).failed);
    EXPECT_EQ(CommonRewardParser::ParseRewardStringToList("1.1_1000000000", '#', false).at(0).quantity, 1'000'000'000);
}

TEST(CommonRewardParserTest, ForwardLookUps) {
    RewardIdMap extra{{"9.1", "Calzone"}};
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId(""), "Default");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("9.13"), "Default");
    // The extra map wins over the built-in table, where 9.1 is Pizza.
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("9.1", &extra), "Calzone");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("9.6", 2), "2_SeaFood");
    // Id 1.1 ignores tiers, so the name gets no prefix.
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("1.1", 2), "Gem");
    // An unknown id stays "Default" whatever the tier; it does not become 2_Default.
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToStringId("99.1", 2), "Default");
    // The category name can differ from the item name: 9.6 is SeaFood as an item and "Sea Food" as
    // a category. An id without a category gives "Default".
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToCategoryStringId("9.6"), "Sea Food");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToCategoryStringId("4.5"), "Reward Selection Box Blue");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToCategoryStringId("9.1"), "Pizza");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToCategoryStringId("16.3"), "FireSafety");
    EXPECT_EQ(CommonRewardParser::ConvertRewardIdToCategoryStringId("1.1"), "Default");
    // Tier 0 means no tier, so the name comes back unchanged.
    EXPECT_EQ(CommonRewardParser::ApplyTierToStringId("9.1", "Pizza", 0), "Pizza");
    EXPECT_EQ(CommonRewardParser::ApplyTierToStringId("9.1", "Default", 3), "Default");
    EXPECT_TRUE(CommonRewardParser::CanIgnoreTier("12.9"));
    EXPECT_FALSE(CommonRewardParser::CanIgnoreTier("10.7"));
    EXPECT_FALSE(CommonRewardParser::CanIgnoreTier(""));
    const Orvyn::CoreGame::RewardIdSet mine{"9.1"};
    // A caller's set can add ids: 9.1 takes a tier by default, as 3_Pizza shows.
    EXPECT_TRUE(CommonRewardParser::CanIgnoreTier("9.1", &mine));
    EXPECT_TRUE(CommonRewardParser::IdMultiplier("3.6"));
    EXPECT_TRUE(CommonRewardParser::UsesSuffixTier("16.1"));
    EXPECT_FALSE(CommonRewardParser::UsesSuffixTier("15.2"));
}

struct ReverseCase {
    const char* stringId;
    // True searches the collectables table; false passes a null map, which selects the built-in
    // one.
    bool collectables;
    const char* rewardId;
    int tier;
};

TEST(CommonRewardParserTest, ReverseLookUps) {
    // A name shared by several ids gives the first, so Gem is 1.1, though Coin becomes 13.1 among
    // the collectables. A full match comes before splitting off a tier: 1_Mystery Box_Blue is
    // itself an entry and reports tier 0, while 2_Mystery Box_Blue splits into 4.5 and tier 2.
    // Pizza takes its tier in front, so Pizza_2 is unknown, and a prefix that is not a number is
    // refused.
    const ReverseCase cases[] = {
        {"", false, "Default", 0},
        {"Gem", false, "1.1", 0},
        {"Coin", false, "1.3", 0},
        {"Energy", false, "1.2", 0},
        {"XP Point", false, "2.2", 0},
        {"XP", false, "13.4", 0},
        {"Coin", true, "13.1", 0},
        {"XP Point", true, "13.4", 0},
        {"3_Pizza", false, "9.1", 3},
        {"1_Mystery Box_Blue", false, "4.1", 0},
        {"2_Mystery Box_Blue", false, "4.5", 2},
        {"PinkCake_2", false, "16.1", 2},
        {"PinkCakeSource_2", false, "15.1", 2},
        {"Pizza_2", false, "Default", 0},
        {"x_Pizza", false, "Default", 0},
        {"_Pizza", false, "Default", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stringId);
        // Starts at -1 so the check below proves that the call sets the tier to 0 even when
        // nothing is found.
        std::int32_t tier = -1;
        EXPECT_EQ(CommonRewardParser::ConvertStringIdToRewardId(
                      c.stringId, tier, c.collectables ? &CommonRewardParser::CollectableRewardIdToStringIdMap() : nullptr),
                  c.rewardId);
        EXPECT_EQ(tier, c.tier);
    }
}

TEST(RewardTokenWriterTest, WritesCanonicalTokens) {
    struct Case {
        const char* stringId;
        int quantity;
        const char* token;
    };
    // A tier can change which id is chosen. Plain Gem writes 1.1, but that id ignores tiers, so
    // 2_Gem writes 13.2_1_2. For 2_Leaf the result is 2.1_1, with the tier dropped. Blanks around
    // a name are trimmed, and a tier may have two digits, as in 12_Honey.
    const Case cases[] = {
        {"Gem", 3, "1.1_3"},          {"3_Pizza", 1, "9.1_1_3"},         {"2_Gem", 1, "13.2_1_2"},
        {"2_Leaf", 1, "2.1_1"},       {"PinkCakeSource_2", 1, "15.1_1_2"}, {" Coin ", 4, "1.3_4"},
        {"XP Point", 1, "2.2_1"},     {"1_Mystery Box_Blue", 1, "4.1_1"}, {"2_Mystery Box_Blue", 1, "4.5_1_2"},
        {"12_Honey", 1, "9.11_1_12"}, {"2_Coin", 5, "13.1_5_2"},          {"Weekly Task Token", 2, "12.1_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stringId);
        std::string token;
        std::string error;
        EXPECT_TRUE(LevelDataStringParser::TryConvertStringIdToRewardToken(c.stringId, c.quantity, token, error)) << error;
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(error, "");
    }
}

TEST(RewardTokenWriterTest, ReportsFailuresThroughItsErrorText) {
    struct Case {
        const char* stringId;
        int quantity;
        const char* error;
    };
    // A name of blanks counts as empty. Tier 0, a prefix with no name after it and a suffix on a
    // prefix-style item all end in the same unresolved error, which quotes the name as given.
    const Case cases[] = {
        {"", 1, "String id is null or empty."},
        {"   ", 1, "String id is null or empty."},
        {"Gem", 0, "Quantity must be greater than zero."},
        {"Calzone", 1, "Unable to resolve rewardId for stringId: Calzone"},
        {"Pizza_2", 1, "Unable to resolve rewardId for stringId: Pizza_2"},
        {"0_Pizza", 1, "Unable to resolve rewardId for stringId: 0_Pizza"},
        {"3_", 1, "Unable to resolve rewardId for stringId: 3_"},
        // Tiers past what a token may hold would write a token that never reads back.
        {"2040004003_Pizza", 1, "Unable to resolve rewardId for stringId: 2040004003_Pizza"},
        {"PinkCake_2040004003", 1, "Unable to resolve rewardId for stringId: PinkCake_2040004003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stringId);
        // Filled beforehand to prove that a failed call empties the token, so no caller can pick
        // up an old one.
        std::string token = "stale";
        std::string error;
        EXPECT_FALSE(LevelDataStringParser::TryConvertStringIdToRewardToken(c.stringId, c.quantity, token, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(token, "");
    }
    std::string token;
    std::string error;
    // A null pointer is reported as an ordinary failure with its own text.
    EXPECT_FALSE(LevelDataStringParser::TryConvertRewardDataToRewardToken(nullptr, token, error));
    EXPECT_EQ(error, "Reward data is null.");
    const RewardData boost("EnergyCapBoost", 2, 3600);
    EXPECT_TRUE(LevelDataStringParser::TryConvertRewardDataToRewardToken(&boost, token, error));
    EXPECT_EQ(token, "3.7_2");  // a duration is never written
}

// The order is numeric by id, not alphabetical: as text, "13.2" would come before "3.1". It
// matters because a plain name resolves to the first candidate, such as 1.1 for Gem.
TEST(RewardTokenWriterTest, CandidateListsFollowIdOrder) {
    const auto& map = LevelDataStringParser::BaseStringIdToRewardIdsMap();
    EXPECT_EQ(map.at("Gem"), (std::vector<std::string>{"1.1", "3.1", "13.2"}));
    EXPECT_EQ(map.at("Coin"), (std::vector<std::string>{"1.3", "3.3", "13.1"}));
    EXPECT_EQ(map.at("Leaf"), (std::vector<std::string>{"2.1", "3.4"}));
    EXPECT_EQ(map.at("Honey"), (std::vector<std::string>{"9.11"}));
}

// Every tiered item of the order chains survives a write and a read unchanged.
TEST(RewardTokenWriterTest, OrderChainItemsRoundTrip) {
    // Ids 9.1 to 9.12 are covered; 9.13 is unknown to the table and would give "Default".
    for (int minor = 1; minor <= 12; ++minor) {
        const std::string rewardId = "9." + std::to_string(minor);
        for (int tier = 1; tier <= 12; ++tier) {
            // For id 9.6 and tier 2 this builds 2_SeaFood.
            const std::string stringId =
                CommonRewardParser::ApplyTierToStringId(rewardId, CommonRewardParser::ConvertRewardIdToStringId(rewardId), tier);
            std::string token;
            std::string error;
            ASSERT_TRUE(LevelDataStringParser::TryConvertStringIdToRewardToken(stringId, 7, token, error)) << error;
            // Strict mode turns a malformed token into an empty list, which the size check below
            // catches before back[0] is read. For 12_Honey the token is 9.11_7_12.
            const auto back = CommonRewardParser::ParseRewardStringToList(token, '#', false);
            ASSERT_EQ(back.size(), 1u) << token;
            EXPECT_EQ(back[0].rewardId.stringId, stringId);
            EXPECT_EQ(back[0].quantity, 7);
        }
    }
}

}  // namespace
