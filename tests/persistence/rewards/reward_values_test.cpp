/*
 * Covers the rules for reward values outside the store: folding lists of rewards, working out when
 * a timed reward ends, looking up chests and converting between the live and the saved record.
 * Folding goes by id, and a pair is either added up or, for timed rewards, reduced to the larger
 * quantity and the later end. Negative durations count midnights, so comparing them with seconds
 * depends on the time of day, which is why the folding tests run on the fixture's clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/prefs_constants.h"
#include "persistence/rewards/reward_data.h"
#include "reward_test_support.h"

using namespace RewardTestSupport;

namespace {

// The game clock stands at 18:00 (RewardStoreTest's anchor).
using RewardValuesTest = RewardStoreTest;

// Flattens each reward to "id quantity duration", so a failed comparison prints readable text and
// covers the three fields at once.
std::vector<std::string> Texts(const std::vector<RewardData>& rewards) {
    std::vector<std::string> texts;
    for (const RewardData& r : rewards)
        texts.push_back(r.rewardId.stringId + " " + std::to_string(r.quantity) + " " + std::to_string(r.duration));
    return texts;
}

TEST_F(RewardValuesTest, FoldingKeepsTheOrderOfFirstOccurrenceAndLeavesTheInputAlone) {
    const std::vector<RewardData> input{RewardData("Coin", 50), RewardData("Gem", 2), RewardData("Coin", 70),
                                        RewardData("coin", 1)};
    const std::vector<RewardData> merged = RewardDataUtility::MergeSameRewardDatas(input);
    // The two Coin records add up to 120 in the first one's place. Ids are compared with case, so
    // "coin" stays separate.
    EXPECT_EQ(Texts(merged), (std::vector<std::string>{"Coin 120 0", "Gem 2 0", "coin 1 0"}));
    EXPECT_EQ(Texts(input), (std::vector<std::string>{"Coin 50 0", "Gem 2 0", "Coin 70 0", "coin 1 0"}));

    const std::vector<RewardPlayerData> saved{RewardPlayerData("Gem", 1, 0), RewardPlayerData("Gem", 2, 0)};
    // Saved records fold by the same rule but come out as live rewards, 1 + 2 giving 3.
    EXPECT_EQ(Texts(RewardDataUtility::MergeSameRewardDatas(saved)), std::vector<std::string>{"Gem 3 0"});
}

TEST_F(RewardValuesTest, TimedRewardsKeepTheLargerQuantityAndTheLaterEnd) {
    struct Case {
        RewardData first, second;
        const char* folded;
    };
    // Quantity and end are chosen separately, so the result may mix both records: 2 for 3600 s and
    // 3 for 600 s give 3 for 3600 s. At 18:00, -1 and 21600 name the same moment, hence the ties.
    // The last pair has no durations at all, yet a booster id still takes the larger quantity, 4,
    // instead of the sum, 6.
    const std::vector<Case> cases{
        {RewardData("EnergyCapBoost", 2, 3600), RewardData("EnergyCapBoost", 3, 600), "EnergyCapBoost 3 3600"},
        // 18:00: the coming midnight is 6 hours away, a day is 24.
        {RewardData("PuzzleMaster2x", 2, -1), RewardData("PuzzleMaster2x", 1, 86400), "PuzzleMaster2x 2 86400"},
        // A tie keeps the earlier record's duration.
        {RewardData("PuzzleMaster2x", 1, -1), RewardData("PuzzleMaster2x", 1, 21600), "PuzzleMaster2x 1 -1"},
        {RewardData("PuzzleMaster2x", 1, 21600), RewardData("PuzzleMaster2x", 1, -1), "PuzzleMaster2x 1 21600"},
        // One timed record is enough: the quantities are not added.
        {RewardData("Coin", 5, 0), RewardData("Coin", 8, 10), "Coin 8 10"},
        {RewardData("EnergyCapBoost", 4, 0), RewardData("EnergyCapBoost", 2, 0), "EnergyCapBoost 4 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folded);
        EXPECT_EQ(Texts(RewardDataUtility::MergeSameRewardDatas(std::vector<RewardData>{c.first, c.second})),
                  std::vector<std::string>{c.folded});
    }
}

TEST_F(RewardValuesTest, QuantitiesAddedPastTheLimitAreHeldThere) {
    RewardData total("Coin", std::numeric_limits<std::int32_t>::max() - 1);
    // The sum would pass the 32-bit maximum by 9. The merge changes its first argument in place.
    RewardDataUtility::MergeRewardData(total, RewardData("Coin", 10));
    EXPECT_EQ(total.quantity, std::numeric_limits<std::int32_t>::max());
}

TEST(RewardEndTimeTest, SecondsFromTheGrantOrMidnightsAfterItsDay) {
    const Engine::DateTime granted(2025, 3, 10, 18, 30, 0);
    EXPECT_EQ(RewardDataUtility::GetRewardEndTime(granted, 90), Engine::DateTime(2025, 3, 10, 18, 31, 30));
    // -1 is the first midnight after the grant's day and each further step adds a day, so -3 ends
    // on the 13th.
    EXPECT_EQ(RewardDataUtility::GetRewardEndTime(granted, -1), Engine::DateTime(2025, 3, 11));
    EXPECT_EQ(RewardDataUtility::GetRewardEndTime(granted, -3), Engine::DateTime(2025, 3, 13));
    // From 18:30 the midnight is 19800 seconds away, less than 86400, so the plain duration wins.
    EXPECT_EQ(RewardDataUtility::GetMergedDuration(-1, 86400, granted), 86400);
}

TEST(RewardRecordsTest, ChestsAndSharedIds) {
    ChestDataSO chests;
    chests.chestDatas = {{GiftBoxType::Small, {RewardData("Coin", 5)}}, {GiftBoxType::Large, {RewardData("Gem", 1)}},
                         {GiftBoxType::Large, {RewardData("Gem", 2)}}};
    // With two Large entries the first one answers, and an absent type gives null, so callers have
    // to test the pointer.
    ASSERT_NE(chests.GetChestData(GiftBoxType::Large), nullptr);
    EXPECT_EQ(chests.GetChestData(GiftBoxType::Large)->rewards.at(0).quantity, 1);
    EXPECT_EQ(chests.GetChestData(GiftBoxType::Medium), nullptr);

    EXPECT_STREQ(CurrencyConstants::XP_LEVEL, "XP Level");
    // Pins the size of the key list and both of its ends: adding a key, or changing the first or
    // last one, fails here until the numbers are updated too.
    EXPECT_EQ(PrefsConstants::All.size(), 69u);
    EXPECT_EQ(PrefsConstants::All.front(), "LevelPlayerData");
    EXPECT_EQ(PrefsConstants::ENERGY_PURCHASE_COUNT, "gemEnergyPuchaseCount");
    EXPECT_EQ(PrefsConstants::All.back(), "MineBoardEventPersistentData");

    // Every constructor makes its own identifier; the saved form carries the plain text.
    RewardData source("Leaf", 3, 60);
    // The marker 77 shows that the identifier is not carried along: after the trip through the
    // saved form it is back at 0, while text and duration survive.
    source.rewardId._goInsId = 77;
    const RewardPlayerData saved(source);
    const RewardData back(saved);
    EXPECT_EQ(back.rewardId.stringId, "Leaf");
    EXPECT_EQ(back.rewardId._goInsId, 0);
    EXPECT_EQ(back.duration, 60);
}

}  // namespace
