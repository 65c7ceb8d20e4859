/*
 * Pins how a level's orders and rewards are written as one compact string, what the writer reports
 * when it refuses, and how an order converts to and from its saved record. In the string, '&'
 * parts the orders and ';' parts them from the level rewards; inside an order '@' parts customer,
 * items and rewards, and '#' joins items. Two tests go through the fixture's Read and then write
 * again, so there reader and writer are checked against each other, while the fault cases fill the
 * level's fields directly.
 */
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/level_formats_fixture.h"

namespace content_test {
namespace {

using Orvyn::CoreGame::CustomerType;
using Orvyn::CoreGame::LevelDataSO;
using Orvyn::CoreGame::LevelDataStringParser;
using Orvyn::CoreGame::OrderData;
using Orvyn::CoreGame::OrderPlayerData;
using Orvyn::Foundation::RewardData;

// Takes the customer as a plain int so that cases can build ids the writer must refuse, such as 0
// and 11. The order id is fixed to "O"; a test that cares about it sets its own.
OrderData Order(int customer, std::vector<std::string> items, std::vector<RewardData> rewards) {
    OrderData order;
    order.orderId = "O";
    order.customerType = static_cast<CustomerType>(customer);
    for (auto& item : items) order.itemIds.emplace_back(std::move(item));
    order.rewardDatas = std::move(rewards);
    return order;
}

TEST_F(LevelFormatsTest, WritesTheWorkedExampleWithTheDefaultRewardSpelledOut) {
    LevelDataSO level;
    level.levelNo = 12;
    // The second order (customer 9) comes without a reward. The written text gains "@2.1_1" there,
    // one Leaf, so an omitted reward and a spelled-out default mean the same level.
    ASSERT_TRUE(Read(level, "4@9.1_1_3#9.6_1_2@2.1_2&9@9.11_1_5;1.1_3@5.3_1_2"));
    std::string text;
    ASSERT_TRUE(level.TryGetCompactLevelString(text, error)) << error;
    EXPECT_EQ(text, "4@9.1_1_3#9.6_1_2@2.1_2&9@9.11_1_5@2.1_1;1.1_3@5.3_1_2");
    EXPECT_EQ(error, "");
}

// What is read back from a written string is what was written, though a reward id may be
// spelt differently (a tier-1 4.5 box is the same item as 4.1).
TEST_F(LevelFormatsTest, WrittenLevelsReadBackTheSame) {
    LevelDataSO level;
    level.levelNo = 7;
    // The blanks around " 2_SeaFood " are dropped on writing, giving 9.6_1_2. In the next two
    // orders a "Default" reward and an empty reward list both come out as 2.1_1.
    level.orderDatas = {Order(1, {"3_Pizza", " 2_SeaFood "}, {RewardData("Leaf", 4)}),
                        Order(10, {"12_Ice Cream"}, {RewardData("Default", 1)}), Order(5, {"1_Sushi"}, {})};
    level.rewardDatas = {RewardData("1_Mystery Box_Blue", 1), RewardData("Gem", 3), RewardData("2_Cabinet", 1)};
    std::string text;
    ASSERT_TRUE(LevelDataStringParser::TryGenerateFromLevelDataSO(&level, text, error)) << error;
    // A tiered item is written as code, quantity, tier: 3_Pizza becomes 9.1_1_3. Leaf and Gem
    // carry no tier, so four Leaf are 2.1_4 and three Gem are 1.1_3.
    EXPECT_EQ(text, "1@9.1_1_3#9.6_1_2@2.1_4&10@9.12_1_12@2.1_1&5@9.2_1_1@2.1_1;4.1_1@1.1_3@5.3_1_2");

    LevelDataSO back;
    back.levelNo = 7;
    ASSERT_TRUE(Read(back, text)) << error;
    EXPECT_TRUE(result.warnings.empty());
    ASSERT_EQ(back.orderDatas.size(), 3u);
    EXPECT_EQ(ItemIds(back.orderDatas[0]), (std::vector<std::string>{"3_Pizza", "2_SeaFood"}));
    EXPECT_EQ(ItemIds(back.orderDatas[1]), (std::vector<std::string>{"12_Ice Cream"}));
    EXPECT_EQ(back.orderDatas[1].customerType, static_cast<CustomerType>(10));
    EXPECT_EQ(Rewards(back.orderDatas[0].rewardDatas), std::vector<std::string>{"4 Leaf"});
    EXPECT_EQ(Rewards(back.rewardDatas), (std::vector<std::string>{"1 1_Mystery Box_Blue", "3 Gem", "1 2_Cabinet"}));

    // Writing the level that was read back must give the identical text, so the default rewards
    // filled in on the first pass don't grow or change on the second.
    std::string again;
    ASSERT_TRUE(back.TryGetCompactLevelString(again, error));
    EXPECT_EQ(again, text);
}

// Each row carries a single fault, so the expected message can come from nowhere else. Positions
// in the messages count from 1: the faulty customer 11 sits at index 1 and is reported as order 2.
TEST_F(LevelFormatsTest, WriterStopsAtTheFirstFault) {
    struct Case {
        const char* name;
        std::vector<OrderData> orders;
        std::vector<RewardData> rewards;
        const char* error;
    };
    // A valid level reward list, so that rows about orders fail because of the order and not for
    // want of rewards.
    const std::vector<RewardData> gems{RewardData("Gem", 1)};
    const Case cases[] = {
        {"NoOrders", {}, gems, "At least one order is required."},
        {"NoRewards", {Order(1, {"1_Pizza"}, {})}, {}, "At least one level reward is required."},
        {"CustomerNone", {Order(0, {"1_Pizza"}, {})}, gems, "Failed to serialize order 1: Customer id must be in range 1..10."},
        {"CustomerEleven", {Order(1, {"1_Pizza"}, {}), Order(11, {"1_Pizza"}, {})}, gems,
         "Failed to serialize order 2: Customer id must be in range 1..10."},
        {"NoItems", {Order(1, {}, {})}, gems, "Failed to serialize order 1: Order must contain at least one item."},
        {"BlankItem", {Order(1, {"1_Pizza", " "}, {})}, gems, "Failed to serialize order 1: Order item 2 has empty itemId."},
        {"UnknownItem", {Order(1, {"Calzone"}, {})}, gems,
         "Failed to serialize order 1: Unable to serialize order item 'Calzone': Unable to resolve rewardId for "
         "stringId: Calzone"},
        {"UnwritableOrderReward", {Order(1, {"1_Pizza"}, {RewardData("Calzone", 1)})}, gems,
         "Failed to serialize order 1: Unable to resolve rewardId for stringId: Calzone"},
        {"InvalidLevelReward", {Order(1, {"1_Pizza"}, {})}, {RewardData("Gem", 1), RewardData("Gem", 0)},
         "Failed to serialize level reward 2: Reward data is invalid."},
        {"UnwritableLevelReward", {Order(1, {"1_Pizza"}, {})}, {RewardData("Calzone", 1)},
         "Failed to serialize level reward 1: Unable to resolve rewardId for stringId: Calzone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelDataSO level;
        level.orderDatas = c.orders;
        level.rewardDatas = c.rewards;
        // Starts non-empty to show that a failed write clears the output instead of leaving the
        // caller's old text in it.
        std::string text = "stale";
        EXPECT_FALSE(level.TryGetCompactLevelString(text, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(text, "");
    }
    std::string text;
    EXPECT_FALSE(LevelDataStringParser::TryGenerateFromLevelDataSO(nullptr, text, error));
    EXPECT_EQ(error, "LevelDataSO is null.");
}

// Customer 14 lies outside the 1..10 that the compact string accepts, yet the saved record keeps
// it as a plain int and turns it back into the enum value. The reward's duration of 30 must
// survive as well.
TEST(OrderRecordsTest, SavedFormConvertsBothWays) {
    OrderData order = Order(14, {"3_Pizza", "1_Milk"}, {RewardData("Leaf", 2, 30)});
    order.orderId = "WB_1";
    const OrderPlayerData saved = order.ToPlayerData();
    EXPECT_EQ(saved.customerType, 14);
    EXPECT_EQ(saved.itemIds, (std::vector<std::string>{"3_Pizza", "1_Milk"}));
    ASSERT_EQ(saved.rewardDatas.size(), 1u);
    EXPECT_EQ(saved.rewardDatas[0].rewardId, "Leaf");
    const OrderData back(saved);
    EXPECT_EQ(back.orderId, "WB_1");
    EXPECT_EQ(back.customerType, CustomerType::WaveRushPlayer);
    EXPECT_EQ(back.itemIds, order.itemIds);
    EXPECT_EQ(back.rewardDatas[0].quantity, 2);
    EXPECT_EQ(back.rewardDatas[0].duration, 30);
}

}  // namespace
}  // namespace content_test
