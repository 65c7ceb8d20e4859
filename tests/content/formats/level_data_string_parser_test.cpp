/*
 * Checks how a level string becomes orders and level rewards: which flaws are repaired with a
 * warning, which make the read fail, and how answers about the running game remove items. Most
 * tests go through the fixture's Read, which leaves its outcome in the shared error and result
 * members, and compare the level through the text that Describe builds. The fixture's checks
 * object plays the running game, and its random object supplies scripted customer numbers. The
 * last test calls the strict token reader directly, without the repairs made around it.
 */
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/level_formats_fixture.h"

namespace content_test {
namespace {

using Orvyn::CoreGame::CatalogueAnswer;
using Orvyn::CoreGame::CustomerType;
using Orvyn::CoreGame::LevelDataRuntimeValidationRules;
using Orvyn::CoreGame::LevelDataSO;
using Orvyn::CoreGame::LevelDataStringParser;

// A semicolon parts the orders from the level rewards, '&' parts the orders, '@' the customer,
// items and reward of an order, and '#' its items. A token reads id, quantity, tier, so 9.1_1_3 is
// one 3_Pizza. The second order names no reward and gets the default.
constexpr const char* kWorkedExample = "4@9.1_1_3#9.6_1_2@2.1_2&9@9.11_1_5;1.1_3@5.3_1_2";

// One line per order ("L12_O1 4 [3_Pizza 2_SeaFood] 2 Leaf"), then the level rewards.
std::vector<std::string> Describe(const LevelDataSO& level) {
    // Reward durations are not part of this text, so a test that cares about them has to look at
    // the level itself.
    std::vector<std::string> lines;
    for (const auto& order : level.orderDatas) {
        std::string line = order.orderId + " " + std::to_string(static_cast<int>(order.customerType)) + " [";
        for (std::size_t i = 0; i < order.itemIds.size(); ++i) line += (i ? " " : "") + order.itemIds[i].stringId;
        line += "]";
        for (const auto& reward : order.rewardDatas) line += " " + std::to_string(reward.quantity) + " " + reward.rewardId.stringId;
        lines.push_back(line);
    }
    std::string rewards = "rewards:";
    for (const auto& reward : level.rewardDatas) rewards += " " + std::to_string(reward.quantity) + " " + reward.rewardId.stringId;
    lines.push_back(rewards);
    return lines;
}

TEST_F(LevelFormatsTest, ReadsTheWorkedExample) {
    LevelDataSO level;
    level.levelNo = 12;
    ASSERT_TRUE(Read(level, kWorkedExample)) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(Describe(level), (std::vector<std::string>{"L12_O1 4 [3_Pizza 2_SeaFood] 2 Leaf", "L12_O2 9 [5_Honey] 1 Leaf",
                                                         "rewards: 3 Gem 1 2_Cabinet"}));
    EXPECT_EQ(level.orderDatas[1].customerType, static_cast<CustomerType>(9));
    EXPECT_EQ(level.orderDatas[0].rewardDatas[0].duration, 0);
    EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
    EXPECT_TRUE(result.autoCompletedOrderIds.empty());
    // The payload's retired items are asked for once per order, for this level.
    EXPECT_EQ(checks.removedAskedFor, (std::vector<int>{12, 12}));
}

struct ReadCase {
    const char* name;
    const char* text;
    // Numbers the scripted random hands out, one for each customer that has to be replaced.
    std::vector<int> customerDraws;
    std::vector<std::string> described;
    // Compared whole and in order, so an extra, missing or moved warning fails the case.
    std::vector<std::string> warnings;
    std::vector<std::string> autoCompleted;
};

// GoogleTest makes a new fixture object for each case, so draws, warnings and errors do not carry
// over from one to the next.
class LevelReadTest : public LevelFormatsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(LevelReadTest, RepairsAndWarns) {
    const ReadCase& c = GetParam();
    for (int draw : c.customerDraws) random.PushInt(draw);
    LevelDataSO level;
    level.levelNo = 3;
    ASSERT_TRUE(Read(level, c.text)) << error;
    EXPECT_EQ(Describe(level), c.described);
    EXPECT_EQ(result.warnings, c.warnings);
    EXPECT_EQ(result.autoCompletedOrderIds, c.autoCompleted);
    // Leftover draws would mean that a replacement was skipped.
    EXPECT_EQ(random.Remaining(), 0u);
}

// Damage inside a section is repaired or dropped, and the level still reads. In
// MissingSeparatorRepaired the text is cut right after 2.1_1, so the 1.1_3 glued to it becomes the
// first level reward. An order item must have quantity 1, hence the warning for 9.1_2_3, while a
// level reward may have more. In LevelRewardRepairs the token 5.3_0 is warned about twice, for
// quantity and tier, but 1.1 only for quantity, and the tier in 4.3_2_5 is passed over silently
// because that reward needs none.
INSTANTIATE_TEST_SUITE_P(
    Lenient, LevelReadTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}, {"rewards: 3 Gem 20 Energy"},
                 {"Level string is empty. Level will complete with default level reward."}, {}},
        ReadCase{"SeparatorAlone", " ; ", {}, {"rewards: 3 Gem 20 Energy"},
                 {"Orders section is empty. Level will complete automatically.",
                  "Level reward section is empty. Using default level reward."},
                 {}},
        ReadCase{"MissingSeparatorRepaired", "4@9.1_1_3@2.1_11.1_3@1.2_20", {},
                 {"L3_O1 4 [3_Pizza] 1 Leaf", "rewards: 3 Gem 20 Energy"},
                 {"Level string is missing ';'. Split after final order reward '2.1_1'."}, {}},
        ReadCase{"MissingSeparatorAfterSeveralOrders", "1@9.2_1_1&2@9.3_1_2@2.1_1", {},
                 {"L3_O1 1 [1_Sushi] 1 Leaf", "L3_O2 2 [2_Dessert] 1 Leaf", "rewards: 3 Gem 20 Energy"},
                 {"Level string is missing ';'. Split after final order reward '2.1_1'.",
                  "Level reward section is empty. Using default level reward."},
                 {}},
        ReadCase{"EmptyItemsAutoComplete", "3@;1.1_1", {}, {"L3_O1 3 [] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 items section is empty.", "Order L3_O1 has no valid order items and was marked complete."},
                 {"L3_O1"}},
        ReadCase{"InvalidCustomers", "0@9.1_1_1&11@9.1_1_1& x @9.1_1_1;1.1_1", {3, 7, 10},
                 {"L3_O1 3 [1_Pizza] 1 Leaf", "L3_O2 7 [1_Pizza] 1 Leaf", "L3_O3 10 [1_Pizza] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 customer '0' is invalid. Using random customer 3.",
                  "Order L3_O2 customer '11' is invalid. Using random customer 7.",
                  "Order L3_O3 customer 'x' is invalid. Using random customer 10."},
                 {}},
        ReadCase{"OnlyThreeItemsRead", "1@9.1_1_1#9.2_1_1#9.3_1_1#9.4_1_1;1.1_1", {},
                 {"L3_O1 1 [1_Pizza 1_Sushi 1_Dessert] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 has more than 3 item tokens. Extra items were ignored."}, {}},
        ReadCase{"ItemRepairsAndRemovals", "1@ 9.1_2_3 #9.2_1#9.4_1_8;1.1_1", {},
                 {"L3_O1 1 [3_Pizza 1_Sushi] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 item token '9.1_2_3' has invalid quantity. Using quantity 1.",
                  "Order L3_O1 item token '9.2_1' has invalid tier. Using tier 1.",
                  "Order L3_O1 item token '9.4_1_8' has blocked tier and was removed."},
                 {}},
        ReadCase{"InvalidItems", "1@1.1_1#9.13_1_1#9.5_1_8;1.1_1", {}, {"L3_O1 1 [] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 item token '1.1_1' is invalid and was removed.",
                  "Order L3_O1 item token '9.13_1_1' is invalid and was removed.",
                  "Order L3_O1 item token '9.5_1_8' has blocked tier and was removed.",
                  "Order L3_O1 has no valid order items and was marked complete."},
                 {"L3_O1"}},
        ReadCase{"EmptyItemToken", "1@9.1_1_1##9.2_1_1;1.1_1", {}, {"L3_O1 1 [1_Pizza 1_Sushi] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 item token 2 is empty and was removed."}, {}},
        ReadCase{"UnavailableTier", "1@9.1_1_13;1.1_1", {}, {"L3_O1 1 [] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 item token '9.1_1_13' resolves to unavailable board item '13_Pizza' and was removed.",
                  "Order L3_O1 has no valid order items and was marked complete."},
                 {"L3_O1"}},
        ReadCase{"OrderRewardNotAnOrderReward", "1@9.1_1_1@1.1_5;1.1_1", {}, {"L3_O1 1 [1_Pizza] 1 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 reward token '1.1_5' is invalid. Using default order reward."}, {}},
        ReadCase{"OrderRewardBlankUsesDefaultQuietly", "1@9.1_1_1@ ;1.1_1", {},
                 {"L3_O1 1 [1_Pizza] 1 Leaf", "rewards: 1 Gem"}, {}, {}},
        ReadCase{"ExtraOrderSections", "1@9.1_1_1@2.1_3@junk;1.1_1", {}, {"L3_O1 1 [1_Pizza] 3 Leaf", "rewards: 1 Gem"},
                 {"Order L3_O1 has extra '@' sections. Extra sections were ignored."}, {}},
        ReadCase{"AllLevelRewardsInvalid", "1@9.1_1_1;10.1_1@@x@9.1_1_1_1", {},
                 {"L3_O1 1 [1_Pizza] 1 Leaf", "rewards: 3 Gem 20 Energy"},
                 {"Level reward token '10.1_1' has invalid reward id and was discarded.",
                  "Level reward token 2 is empty and was discarded.",
                  "Level reward token 'x' has invalid reward id and was discarded.",
                  "Level reward token '9.1_1_1_1' has invalid reward id and was discarded.",
                  "All level rewards were discarded. Using default level reward."},
                 {}},
        ReadCase{"LevelRewardRepairs", "1@9.1_1_1;1.1@5.3_0@4.3_2_5@9.1_1_13", {},
                 {"L3_O1 1 [1_Pizza] 1 Leaf", "rewards: 1 Gem 1 1_Cabinet 2 1_Mystery Box_Source_Medium"},
                 {"Level reward token '1.1' has invalid quantity. Using quantity 1.",
                  "Level reward token '5.3_0' has invalid quantity. Using quantity 1.",
                  "Level reward token '5.3_0' has invalid tier. Using tier 1.",
                  "Level reward token '9.1_1_13' resolves to unavailable board item '13_Pizza' and was discarded."},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
    const char* text;
    const char* error;
};

TEST_F(LevelFormatsTest, FailuresKeepThePreviousContents) {
    // These flaws leave it unclear where an order or section begins or ends. A missing semicolon
    // is repaired only if the default order reward 2.1_1 can be found, so an order ending in 2.1_2
    // fails. An order with no '@' fails, although '3@' with empty items is accepted, and an empty
    // order fails even at the end of the list.
    const FailCase cases[] = {
        {"1@9.1_1_1;1.1_1;1.1_2", "Level string must contain exactly one ';' separator."},
        {"4@9.1_1_3@2.1_2", "Level string must contain exactly one ';' separator."},
        {"4@9.1_1_3", "Level string must contain exactly one ';' separator."},
        {"3;1.1_1", "Failed to parse order 1: Order must be in format 'customer@items@reward'."},
        {"1@9.1_1_1&&2@9.1_1_1;1.1_1", "Order 2 is empty."},
        {"1@9.1_1_1& ;1.1_1", "Order 2 is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LevelDataSO level;
        level.levelNo = 12;
        // Fills the level first, so that a failing read which had already changed something would
        // show up in the comparison below.
        ASSERT_TRUE(Read(level, kWorkedExample));
        const auto before = Describe(level);
        EXPECT_FALSE(Read(level, c.text));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Describe(level), before);
    }
    // The missing target is reported ahead of anything about the text, which is empty here and
    // would otherwise be repaired with defaults.
    EXPECT_FALSE(LevelDataStringParser::TryParseIntoLevelDataSO(nullptr, "", nullptr, result, error));
    EXPECT_EQ(error, "LevelDataSO is null.");
}

TEST_F(LevelFormatsTest, CatalogueAnswersDecideTieredItems) {
    // With no known items the tier lookups cannot be confirmed. When the catalogue itself is
    // absent or its lookup fails, the item and the reward are kept and a warning is added; a
    // missing answer is not treated as proof that the item does not exist.
    checks.known.clear();
    for (auto [answer, warning] :
         {std::pair{CatalogueAnswer::NoCatalogue, "because BoardItemDataHandler is unavailable."},
          std::pair{CatalogueAnswer::LookupFailed, "because board item data is unavailable."}}) {
        checks.missingAnswer = answer;
        LevelDataSO level;
        // Level 3 lies below the level at which the source-chain check starts, so only the
        // catalogue's answer matters here.
        level.levelNo = 3;
        ASSERT_TRUE(Read(level, "1@9.1_1_2;5.3_1_2"));
        EXPECT_EQ(Describe(level), (std::vector<std::string>{"L3_O1 1 [2_Pizza] 1 Leaf", "rewards: 1 2_Cabinet"}));
        EXPECT_EQ(result.warnings,
                  (std::vector<std::string>{
                      std::string("Order L3_O1 item token '9.1_1_2' could not validate tier availability ") + warning,
                      std::string("Level reward token '5.3_1_2' could not validate tier availability ") + warning}));
    }
}

TEST_F(LevelFormatsTest, RetiredItemsAreRemovedAndAPayloadErrorRemovesNothing) {
    checks.removed = {"2_Pizza"};
    LevelDataSO level;
    level.levelNo = 5;
    // The retired id is the resolved item, tier included: 2_Pizza goes, while 3_Pizza from the
    // same 9.1 chain stays.
    ASSERT_TRUE(Read(level, "1@9.1_1_2#9.1_1_3;1.1_1"));
    EXPECT_EQ(Describe(level)[0], "L5_O1 1 [3_Pizza] 1 Leaf");
    EXPECT_EQ(result.warnings, std::vector<std::string>{
                                   "Order L5_O1 item token '9.1_1_2' resolves to removed runtime item '2_Pizza' and was removed."});
    // The exception must not escape the read. Without a list of retired items nothing is removed,
    // so 2_Pizza is back although it is still in the fake's set.
    checks.removedThrows = true;
    ASSERT_TRUE(Read(level, "1@9.1_1_2#9.1_1_3;1.1_1"));
    EXPECT_EQ(Describe(level)[0], "L5_O1 1 [2_Pizza 3_Pizza] 1 Leaf");
    // Level 0 (a preview before any level) asks for no removals.
    checks.removedAskedFor.clear();
    level.levelNo = 0;
    ASSERT_TRUE(Read(level, "1@9.1_1_2;1.1_1"));
    EXPECT_TRUE(checks.removedAskedFor.empty());
}

TEST_F(LevelFormatsTest, SourceChainCheckRunsFromLevelSixteen) {
    // The same item is unproducible at both levels, so the difference between 15 and 16 comes from
    // the level alone. Below 16 the check is not even asked.
    checks.notProducible = {"2_Pizza"};
    LevelDataSO level;
    level.levelNo = 15;
    ASSERT_TRUE(Read(level, "1@9.1_1_2#9.2_1_1;1.1_1"));
    EXPECT_EQ(Describe(level)[0], "L15_O1 1 [2_Pizza 1_Sushi] 1 Leaf");
    EXPECT_TRUE(checks.chainAskedFor.empty());

    level.levelNo = 16;
    ASSERT_TRUE(Read(level, "1@9.1_1_2#9.2_1_1;1.1_1"));
    EXPECT_EQ(Describe(level)[0], "L16_O1 1 [1_Sushi] 1 Leaf");
    EXPECT_EQ(result.warnings, std::vector<std::string>{"Order L16_O1 item token '9.1_1_2' cannot be produced."});

    // 1_Sushi passed the check a moment ago, so only the exception can remove it. This check is
    // stricter than the catalogue one: no answer means the item goes, and an order left without
    // items is marked complete.
    checks.chainThrows = true;
    ASSERT_TRUE(Read(level, "1@9.2_1_1;1.1_1"));
    EXPECT_EQ(result.autoCompletedOrderIds, std::vector<std::string>{"L16_O1"});
    EXPECT_EQ(result.warnings.front(),
              "Order L16_O1 item token '9.2_1_1' could not validate source-chain availability, so it was removed.");

    // Nothing of the running game to ask: from level 16 an item cannot be shown to be producible.
    services.checks = nullptr;
    ASSERT_TRUE(Read(level, "1@9.2_1_1;1.1_1"));
    // An assertion that stops the test, because the next line indexes into the list.
    ASSERT_EQ(result.warnings.size(), 3u);
    EXPECT_EQ(result.warnings[1],
              "Order L16_O1 item token '9.2_1_1' could not validate source-chain availability because "
              "BoardItemDataHandler is unavailable, so it was removed.");
}

TEST_F(LevelFormatsTest, ConfiguredRulesAndTheirFallbacks) {
    LevelDataRuntimeValidationRules rules;
    // A range of 0 to 0 is repaired to 1 to 1, so customer 4 is out of range and 1 is the only
    // possible replacement.
    rules.minValidCustomerId = 0;
    rules.maxValidCustomerId = 0;
    rules.validOrderRewardIds = {"2.1", "1.3"};
    rules.defaultOrderRewardToken = "1.3_5";
    // Neither part is a usable level reward, so the built-in default of 3 Gem and 20 Energy is
    // given instead. The configured order reward is usable, so both orders get its 5 Coin: the
    // first because 2.2 is not allowed, the second because it names none.
    rules.defaultLevelRewardToken = "10.1_1@junk";
    LevelDataSO level;
    level.levelNo = 2;
    ASSERT_TRUE(Read(level, "4@9.1_1_1@2.2_1&1@9.1_1_1;", &rules));
    EXPECT_EQ(Describe(level), (std::vector<std::string>{"L2_O1 1 [1_Pizza] 5 Coin", "L2_O2 1 [1_Pizza] 5 Coin",
                                                         "rewards: 3 Gem 20 Energy"}));
    EXPECT_EQ(result.warnings,
              (std::vector<std::string>{"Order L2_O1 customer '4' is invalid. Using random customer 1.",
                                        "Order L2_O1 reward token '2.2_1' is invalid. Using default order reward.",
                                        "Level reward section is empty. Using default level reward."}));

    // An unusable configured order reward falls back to the built-in one.
    rules.defaultOrderRewardToken = "9.1_1";
    ASSERT_TRUE(Read(level, "1@9.1_1_1;1.1_1", &rules));
    EXPECT_EQ(Describe(level)[0], "L2_O1 1 [1_Pizza] 1 Leaf");
    EXPECT_EQ(result.warnings, std::vector<std::string>{
                                   "Order L2_O1 reward token '9.1_1' is invalid. Using default order reward."});

    // A configured separator repair token that does not match tries the built-in one.
    ASSERT_TRUE(Read(level, "1@9.1_1_1@2.1_1", &rules));
    EXPECT_EQ(result.warnings.front(), "Level string is missing ';'. Split after final order reward '2.1_1'.");

    // With no default level reward that builds the level fails.
    rules.defaultLevelRewardToken = "1.1_3@1.2_20";
    // With both lists empty no id counts as a level reward, so the built-in default is refused as
    // well and there is nothing left to fall back on. An empty reward section and an empty string
    // then fail alike.
    rules.validLevelRewardCategories.clear();
    rules.validLevelRewardRanges.clear();
    EXPECT_FALSE(Read(level, "1@9.1_1_1;", &rules));
    EXPECT_EQ(error, "Default level reward token is invalid.");
    EXPECT_FALSE(Read(level, "", &rules));
    EXPECT_EQ(error, "Default level reward token is invalid.");
}

TEST_F(LevelFormatsTest, LengthAndCountLimits) {
    LevelDataSO level;
    level.levelNo = 1;
    // One character over the limit. Too long a text fails outright, unlike too many orders or
    // rewards, which are cut off with a warning.
    std::string longLine(LevelDataStringParser::MaxLevelStringLength + 1, ' ');
    EXPECT_FALSE(Read(level, longLine));
    EXPECT_EQ(error, "Level string is longer than 4096 characters.");

    std::string orders;
    // The loops run up to and including the limit, giving 33 orders and 33 rewards. The joined
    // text is only about 530 characters long, so the count limits are met and not the length
    // limit.
    for (std::size_t i = 0; i <= LevelDataStringParser::MaxOrderCount; ++i) orders += (i ? "&" : "") + std::string("1@9.1_1_1");
    std::string rewards;
    for (std::size_t i = 0; i <= LevelDataStringParser::MaxLevelRewardCount; ++i) rewards += (i ? "@" : "") + std::string("1.1_1");
    ASSERT_TRUE(Read(level, orders + ";" + rewards)) << error;
    EXPECT_EQ(level.orderDatas.size(), LevelDataStringParser::MaxOrderCount);
    EXPECT_EQ(level.rewardDatas.size(), LevelDataStringParser::MaxLevelRewardCount);
    EXPECT_EQ(result.warnings, (std::vector<std::string>{"Level has more than 32 orders. Extra orders were ignored.",
                                                         "Level has more than 32 level reward tokens. Extra rewards were ignored."}));

    // A quantity beyond the reward limit is repaired like a missing one.
    ASSERT_TRUE(Read(level, "1@9.1_1_1;1.1_2000000000@1.1_1000000000"));
    EXPECT_EQ(Describe(level).back(), "rewards: 1 Gem 1000000000 Gem");
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Level reward token '1.1_2000000000' has invalid quantity. Using quantity 1."});
}

TEST(LevelTokenReaderTest, StrictTokenReader) {
    struct Case {
        const char* token;
        bool reads;
        bool hasQuantity;
        int quantity;
        bool hasTier;
        int tier;
    };
    // Here nothing is repaired; the flags say whether a part was present, not whether it was
    // usable. 9.1_x_y reads with both flags set and both numbers 0, and a quantity too large for
    // the type also gives 0 with its flag set. A fourth part or a bad id fails the read and leaves
    // the flags false and the numbers 0.
    const Case cases[] = {
        {" 9.1_1_3 ", true, true, 1, true, 3}, {"9.1", true, false, 0, false, 0}, {"9.1_x_y", true, true, 0, true, 0},
        {"9.1_1_3_4", false, false, 0, false, 0}, {"9", false, false, 0, false, 0}, {"0.1_1", false, false, 0, false, 0},
        {"", false, false, 0, false, 0},         {"9.1_99999999999", true, true, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        // Declared inside the loop so that values from an earlier row cannot hide a field the
        // reader failed to set.
        LevelDataStringParser::RuntimeRewardToken token;
        EXPECT_EQ(LevelDataStringParser::TryParseRawRewardToken(c.token, token), c.reads);
        EXPECT_EQ(token.hasQuantity, c.hasQuantity);
        EXPECT_EQ(token.quantity, c.quantity);
        EXPECT_EQ(token.hasTier, c.hasTier);
        EXPECT_EQ(token.tier, c.tier);
    }
}

}  // namespace
}  // namespace content_test
