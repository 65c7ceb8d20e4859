// Reward texts, the counter records' partial texts and the hot plate's shared record data.

#include "analytics/data/analytics_reward_string_formatter.h"
#include "analytics/data/hot_plate_shared_tracking_data.h"
#include "analytics/data/nsec_counter_records.h"
#include "snapshot_records_scene.h"
#include "board/grid/board_item_data_handler.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/collectable_item_data_so.h"
#include "engine/assets/data_assets.h"

using namespace Orvyn::Analytics;
using SnapshotRecordsScene::SnapshotRecordsTest;
using Orvyn::Foundation::RewardData;
using Formatter = AnalyticsRewardStringFormatter;
using Rewards = std::vector<RewardData>;

namespace {

using RewardTextTest = SnapshotRecordsTest;

// Amounts are added up per pair of reward id and tier, and each total becomes one part of the
// text: id, underscore, amount and, for a tiered reward, another underscore and the tier. Parts
// are joined with an ampersand. The two 3_Pizza entries, 2 and 1, become one total of 3 at tier 3,
// so their part reads 9.1_3_3.
TEST_F(RewardTextTest, RewardsAreSummedByRewardIdAndTierInKeyOrder) {
    struct Case {
        const char* name;
        std::vector<RewardData> rewards;
        const char* text;
    };
    const Case cases[] = {
        {"nothing countable", {RewardData("Gem", 0), RewardData("Coin", -4), RewardData("", 3)}, ""},
        {"an id and a tiered chain item",
         {RewardData("Gem", 5), RewardData("3_Pizza", 2), RewardData("3_Pizza", 1)},
         "1.1_5&9.1_3_3"},
        // Tier before or after the chain: one chain and tier.
        {"two raw ids of one reward", {RewardData("2_PinkCakeSource", 1), RewardData("PinkCakeSource_2", 4)}, "15.1_5_2"},
        {"an unknown id", {RewardData("Foo", 2), RewardData("Coin", 1)}, "1.3_1&Foo_2"},
    };
    // An id without a mapping keeps its own text, so Foo stays Foo_2 and sorts after 1.3_1
    // although it was passed in first. Entries with a zero or negative amount or an empty id leave
    // no part behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Formatter::GetRewardsDataString(c.rewards), c.text);
    }

    // AddRewards reports whether a reward in the list counted. The zero Gem alone gives false;
    // with a Gem of 2 beside it the call gives true and the totals hold 2.
    Formatter::RewardTotals totals;
    EXPECT_FALSE(Formatter::AddRewards(totals, {RewardData("Gem", 0)}));
    EXPECT_TRUE(Formatter::AddRewards(totals, {RewardData("Gem", 0), RewardData("Gem", 2)}));
    EXPECT_EQ(totals, (Formatter::RewardTotals{{"Gem", 2}}));
}

// The board catalogue sits in the process-wide asset registry, so it is cleared before it is
// registered and again after the test. The base teardown comes before that last clear, which keeps
// the assets registered while the scene is taken down.
class CollectableRewardTextTest : public SnapshotRecordsTest {
protected:
    void SetUp() override {
        SnapshotRecordsTest::SetUp();
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
    }
    void TearDown() override {
        SnapshotRecordsTest::TearDown();
        Engine::DataAssets::Clear();
    }
};

// The same id, 2_Gem, is formatted before and after the scene has an item handler. The order
// matters: the first expectation holds because Build has not run yet.
TEST_F(CollectableRewardTextTest, BoardCollectablesAreNamedByTheirCurrencyWithTheirLevelAsTier) {
    // Without the catalogue the item id goes through the reward vocabulary: a tiered gem.
    EXPECT_EQ(Formatter::GetRewardsDataString(Rewards{RewardData("2_Gem", 4)}), "1.1_4_2");

    Build([](Engine::GameObject* object) {
        object->AddComponent<Orvyn::CoreGame::BoardItemDataHandler>()->boardItemsDataSOs.push_back(
            Engine::DataAssets::Load<Orvyn::CoreGame::BoardItemsDataSO>("board/board_items_data"));
    });
    // The tier starts at -1, a value the lookup is not expected to give, so a tier that was never
    // written would show.
    std::string rewardId;
    std::int32_t tier = -1;
    ASSERT_TRUE(Formatter::TryGetCollectableRewardId("2_Gem", rewardId, tier));
    EXPECT_EQ(rewardId, "13.2");
    EXPECT_EQ(tier, 2);
    // A failed lookup still writes its output: the 13.2 left by the call before is replaced with
    // Default. Callers have to go by the return value.
    EXPECT_FALSE(Formatter::TryGetCollectableRewardId("", rewardId, tier));
    EXPECT_EQ(rewardId, "Default");
    // A plain Gem is no board collectable and keeps the id 1.1, so the two gem rewards stay
    // separate totals. 1.1 comes before 13.2.
    EXPECT_EQ(Formatter::GetRewardsDataString(Rewards{RewardData("2_Gem", 4), RewardData("Gem", 1)}), "1.1_1&13.2_4_2");
    // The counter records skip the collectable step.
    EXPECT_EQ(Formatter::GetPlainRewardsDataString({{"2_Gem", 4}}), "1.1_4_2");

    // The category id stands in while the collectable has no item id of its own. Once the item id
    // is set, it wins over the category.
    Orvyn::CoreGame::CollectableItemDataSO collectable;
    collectable.categoryId = Orvyn::KestrunFramework::ComponentId("Coin");
    EXPECT_EQ(Formatter::GetCollectableRewardStringId(collectable), "Coin");
    collectable.collectibleItemId = Orvyn::KestrunFramework::ComponentId("Gem");
    EXPECT_EQ(Formatter::GetCollectableRewardStringId(collectable), "Gem");
}

// Every counter has a fixed place in its text and zeros are written out, so a place keeps its
// meaning whatever the other counters hold. Core is first and gems last in 1&0&0&4. Distinct
// values in the fields make a swapped place visible.
TEST_F(RewardTextTest, CounterRecordsJoinTheirCountersAndResetToZero) {
    DiceRollDataNsecEvent dice;
    dice.diceEarnedCore = 1;
    dice.diceEarnedGems = 4;
    dice.notesEarnedCashGrab = 2;
    dice.iapOfferViewsUserTriggered = 3;
    dice.rewardsEarned = {{"Gem", 2}};
    EXPECT_EQ(dice.GetDiceEarnedDataString(), "1&0&0&4");
    EXPECT_EQ(dice.GetNotesEarnedSplitDataString(), "0&0&2&0");
    EXPECT_EQ(dice.GetIapOfferViewDataString(), "0&3");
    EXPECT_EQ(dice.GetRewardsEarnedDataString(), "1.1_2");
    // Reset has to empty the reward map as well as zero the counters, or the next period would
    // report the old rewards again.
    dice.Reset();
    EXPECT_EQ(dice.GetDiceEarnedDataString(), "0&0&0&0");
    EXPECT_TRUE(dice.rewardsEarned.empty());

    MineBoardDataNsecEvent mine;
    mine.miningToolEarnedDiscovery = 2;
    mine.miningToolSpent = 5;
    // The 9 is not a field of the record: the caller passes it in and it takes the last place,
    // after the 5 spent.
    EXPECT_EQ(mine.GetMiningToolDataString(9), "0&2&0&5&9");
    MSBDataNsecEvent msb;
    msb.t1ItemsEarnedIap = 8;
    EXPECT_EQ(msb.GetT1ItemsEarnedDataString(), "0&0&8");

    // An unset time reads Null while a time of 0 minutes reads 0, so the text tells an order
    // without a time from one finished within the first minute.
    PoolPartyDataNsecEvent order;
    order.timeGivenMin = 15;
    EXPECT_EQ(order.TimeGivenString(), "15");
    EXPECT_EQ(order.TimeTakenString(), "Null");
    order.timeTakenMin = 0;
    EXPECT_EQ(order.TimeTakenString(), "0");
}

// One data object goes through an entry, several round starts and the reward setters in turn, so
// each step also shows what it clears and what it leaves from the step before.
TEST_F(RewardTextTest, HotPlateEntryAndRoundStartFromCleanFields) {
    HotPlateSharedTrackingData data;
    data.miniShopOpenCount = 2;
    data.miniShopPurchaseID = "pack";
    data.roundOutcome = HotPlateSharedTrackingData::OutcomeFail;
    data.totalGemSpent = 30;

    // MinValue, the date that stands for no entry time, gives epoch 0 instead of a large negative
    // number, and the -10 minutes are raised to 0. The outcome and the gems spent, filled above,
    // are cleared.
    data.SetEntry(HotPlateEntryType::Ticket, Engine::DateTime::MinValue(), 3, 5, -10, 40);
    EXPECT_EQ(data.entryType, "ticket");
    EXPECT_EQ(data.entryEpoch, 0);
    EXPECT_EQ(data.nextFreeEntryMins, 0);
    EXPECT_EQ(data.gemBalanceAtRoundStart, 40);
    EXPECT_EQ(data.roundOutcome, "");
    EXPECT_EQ(data.totalGemSpent, 0);
    EXPECT_EQ(data.miniShopOpenCount, 2);  // an entry keeps the mini-shop fields

    // The cast makes an entry type without a text, which gives an empty string. The real date
    // shows that the epoch is in seconds.
    data.SetEntry(static_cast<HotPlateEntryType>(9), Engine::DateTime(2026, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc),
                  0, 0, 0, 0);
    EXPECT_EQ(data.entryType, "");
    EXPECT_EQ(data.entryEpoch, Engine::DateTime(2026, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc).ToUnixTimeSeconds());

    // Final shares the text of Normal, and Jackpot is sent as lucky. The last row is a value
    // without a text of its own.
    const std::pair<HotPlateRoundType, const char*> rounds[] = {{HotPlateRoundType::Normal, "normal"},
                                                                {HotPlateRoundType::Jackpot, "lucky"},
                                                                {HotPlateRoundType::Safe, "safe"},
                                                                {HotPlateRoundType::Final, "normal"},
                                                                {static_cast<HotPlateRoundType>(7), ""}};
    for (const auto& [type, text] : rounds) {
        data.StartRound(-1, type, 6, 12);
        EXPECT_EQ(data.roundType, text);
    }
    // These checks see what the last of the five StartRound calls left: the index -1 was raised to
    // 0, and the mini-shop fields that SetEntry kept are now cleared.
    EXPECT_EQ(data.roundIndex, 0);
    EXPECT_EQ(data.roundPlates, 6);
    EXPECT_EQ(data.miniShopOpenCount, 0);
    EXPECT_EQ(data.miniShopPurchaseID, "");

    const RewardData gems("Gem", 3);
    data.SetCurrentRoundReward(&gems);
    data.SetTotalRewards({RewardData("Gem", 3), RewardData("Coin", 10)});
    EXPECT_EQ(data.GetCurrentRoundRewardsString(), "1.1_3");
    EXPECT_EQ(data.GetTotalRewardsString(), "1.1_3&1.3_10");
    // A null reward clears the one set before, so a round without a reward does not repeat the
    // last round's text.
    data.SetCurrentRoundReward(nullptr);
    EXPECT_EQ(data.GetCurrentRoundRewardsString(), "");
}

}  // namespace
