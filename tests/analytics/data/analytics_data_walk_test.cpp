// The analytics record of the shipped game: a session on the board (currencies through the
// reward store, a merge by drag, board time, a completed level) read back from
// "Analytics/CoreGameAnalyticsData.json", and the counts going on after a restart.

#include <gtest/gtest.h>

#include "analytics/data/analytics_record.h"
#include "economy/storage/storage_mini_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using Orvyn::Analytics::AnalyticsRecord;
using Orvyn::Persistence::CurrencyEarnType;

namespace {

// Both finders search the running game on each call instead of keeping a pointer, so they can be
// used again after a restart.
class AnalyticsDataWalkTest : public LevelLoopTest {
protected:
    AnalyticsRecord* Keeper() const { return game->FindOne<AnalyticsRecord>(); }
    Orvyn::Persistence::RewardDataManager* Store() const {
        return game->FindOne<Orvyn::Persistence::RewardDataManager>();
    }
    // A record that cannot be read becomes a JSON null, which the test tells apart with
    // is_object() before it looks inside.
    static nlohmann::json Record() { return ReadGameData("Analytics/CoreGameAnalyticsData").value_or(nullptr); }
    // The tracking tables hold their numbers as text, hence the string result. Table, entry and
    // column must exist, because operator[] on a const json object does not add a missing key.
    static std::string Column(const nlohmann::json& record, const char* table, const char* entry, const char* column) {
        return record["tessaraSDKPlayerData"][table][entry][column].get<std::string>();
    }
};

TEST_F(AnalyticsDataWalkTest, ABoardSessionFillsTheRecordAndARestartCarriesOn) {
    // Two spare pizzas to merge beside the level's own items.
    SaveBoardAtLevel(1, R"("13":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"},)"
                        R"("14":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"})");
    BootOnTheBoard(Options());
    // Read before the spends below, since the table's StartValue is compared with the balance from
    // before them.
    const long coins = Reward("Coin");

    Store()->SubtractRewardValue("Coin", 10, true);
    Store()->SubtractRewardValue("Energy", 3, true);
    Store()->AddRewardValue("Gem", 5, true, CurrencyEarnType::FreeEarn);
    // The two 1_Pizza items become one 2_Pizza on the target cell. The assertion after it ends the
    // test early if they do not, as the CUSTOM count rests on this merge.
    DragCell(1, 3, 1, 4);
    ASSERT_EQ(IdAt(1, 4), "2_Pizza");
    Seconds(12);
    LeaveTheBoard();

    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object()) << "no analytics record in the data folder";
    const int boardSeconds = record["tessaraSDKPlayerData"]["levelCompleteTime"].get<int>();
    // The twelve seconds stepped above are the least the clock may show; the upper bound leaves
    // four for the drag and the way off the board.
    EXPECT_GE(boardSeconds, 12);
    EXPECT_LE(boardSeconds, 16);
    EXPECT_EQ(record["dayCurrencyData"]["Coin"], 10);
    EXPECT_EQ(record["levelCurrencyData"]["Energy"], 3);
    EXPECT_EQ(record["resourceEventCurrencyData"]["Energy"], 3);
    // Only the Gem was added; the two spends and the merge do not count as earn actions.
    EXPECT_EQ(record["tessaraSDKPlayerData"]["noOfEarnActionsInSession"], 1);
    EXPECT_EQ(Column(record, "levelCurrencyTracking", "CUSTOM", "Spend"), "1") << "the merge";
    EXPECT_EQ(Column(record, "sessionCurrencyTracking", "Coin", "Spend"), "10");
    EXPECT_EQ(Column(record, "nSecCurrencyTracking", "Gem", "FreeEarn"), "5");
    EXPECT_EQ(Column(record, "levelCurrencyTracking", "Coin", "StartValue"), std::to_string(coins));

    // The level: every order served by taps, the reward claimed.
    Seconds(5);
    EXPECT_EQ(Record()["tessaraSDKPlayerData"]["levelCompleteTime"], boardSeconds) << "the map counts no board time";
    OpenTheBoard();
    ServeEveryOrder();
    ClaimTheLevel();
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 2);
    record = Record();
    EXPECT_EQ(record["tessaraSDKPlayerData"]["noOfLevelCompletedInSession"], 1);
    // Compared as less, not as zero, because the new level's clock may already have run a little
    // when the record is read.
    EXPECT_LT(record["tessaraSDKPlayerData"]["levelCompleteTime"].get<int>(), boardSeconds) << "the next level's clock";
    EXPECT_EQ(Column(record, "levelCurrencyTracking", "CUSTOM", "Spend"), "0") << "the next level starts from zero";
    EXPECT_EQ(Column(record, "sessionCurrencyTracking", "CUSTOM", "Spend"), "1");
    // The level's 10 coins are gone as a missing key, not as a zero, while the day's table below
    // still has them.
    EXPECT_FALSE(record["levelCurrencyData"].contains("Coin"));
    EXPECT_EQ(record["dayCurrencyData"]["Coin"], 10);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Store()->SubtractRewardValue("Coin", 4, true);
    record = Record();
    // 10 coins from before the restart and 4 after it.
    EXPECT_EQ(record["dayCurrencyData"]["Coin"], 14) << "the day's spend goes on across the restart";
    EXPECT_EQ(record["tessaraSDKPlayerData"]["noOfLevelCompletedInSession"], 0) << "a new run is a new session";
    // The level table had begun anew with level 2, so it holds the 4 alone, not 14.
    EXPECT_EQ(Column(record, "levelCurrencyTracking", "Coin", "Spend"), "4");
}

// The board buttons count while the board is shown, not on the map screen.
TEST_F(AnalyticsDataWalkTest, TheBoardBarsButtonsCountIntoTheWindow) {
    SaveBoardAtLevel(3);
    BootOnTheBoard(Options());
    auto* bar = game->FindOne<Orvyn::CoreGame::StorageSystem::StorageMiniView>();
    ASSERT_NE(bar, nullptr);
    Click(ButtonUnder(bar, "StorageButton"), kDt);
    Seconds(1);
    // One number for each button, joined by underscores. The storage button is the second, and
    // getting onto the board has added nothing to the others.
    EXPECT_EQ(Keeper()->SdkData().GetButtonClickCount(), "0_1_0_0_0_0_0_0");
}

}  // namespace
