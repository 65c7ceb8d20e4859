// The play counters and the start's summaries of the shipped game across process restarts
// under a moved game clock: the days and sessions counted in the preferences file, the day
// and session summaries and the session-start snapshots read back from the analytics files,
// and a completed level's spending summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/data/level_analytics_data.h"
#include "analytics/events/analytics_currency_range_finder.h"
#include "analytics/events/sent_events.h"
#include "engine/io/data_path.h"
#include "engine/prefs/preferences.h"
#include "engine/time/date_time.h"
#include "support/shipped_game/level_loop.h"
#include "persistence/rewards/reward_data_manager.h"
#include "platform/analytics/analytics_log.h"
#include "support/shipped_game/welcome_back_walk.h"

using namespace BoardWalk;
using Lines = std::vector<std::string>;
using SentEvents::SentStartingWith;

namespace {

struct Counters {
    int day = 0;
    int session = 0;
    int daySession = 0;
    bool operator==(const Counters&) const = default;
};
void PrintTo(const Counters& c, std::ostream* os) { *os << "(" << c.day << "," << c.session << "," << c.daySession << ")"; }

// Events whose name starts with one of the prefixes, in the order sent.
Lines SentOf(std::initializer_list<const char*> prefixes) {
    Lines out;
    for (const char* prefix : prefixes)
        for (const std::string& line : SentStartingWith(prefix)) out.push_back(line);
    return out;
}

// The energy the game reported as spent on generators: the start's resource events.
std::vector<double> EnergyResourceEvents() {
    std::vector<double> amounts;
    for (const auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
        if (line.value("type", "") == "resource" && line.value("currency", "") == "Energy" &&
            line.value("itemType", "") == "Core" && line.value("itemId", "") == "Source Spawn")
            amounts.push_back(line["amount"].get<double>());
    return amounts;
}

void ClearSent() {
    Platform::AnalyticsLog::Clear(Platform::AnalyticsStream::KeyValue);
    Platform::AnalyticsLog::Clear(Platform::AnalyticsStream::Design);
}

// The summaries and snapshots of one start: everything the time-based analytics sends.
const std::initializer_list<const char*> kStartEvents = {
    "kv MaxXPLevelBy",  "kv LevelProgressBy", "kv EnergySpentBy",  "kv CoinsSpentBy",
    "kv GemsSpentBy",   "kv Empty_Cells_At",  "kv Stack_Count_At", "kv Empty_Storage_At",
    "kv Item_At",       "design LevelProgressBy", "design EnergySpentBy", "design CoinsSpentBy",
    "design GemsSpentBy", "design Empty_", "design Stack_", "design Item_At"};

class PlayCountersWalkTest : public TimedBoardWalkTest {
protected:
    // Two empty cells, two pizzas, a gem shard, an experience star and a chest on the board.
    static void SaveTheBoard() {
        SaveBoard(1, {{30, "1_Pizza"}, {31, "1_Pizza"}});
        auto record = *ReadGameData("CoreGamePlayDataManager");
        record["boardData"]["32"] = nullptr;
        record["boardData"]["33"] = nullptr;
        record["boardData"]["34"] = {{"itemType", 6}, {"data", R"({"itemId":"1_Gem"})"}};
        record["boardData"]["35"] = {{"itemType", 6}, {"data", R"({"itemId":"1_XP"})"}};
        record["boardData"]["36"] = {{"itemType", 5}, {"data", R"({"itemId":"1_Timer Spiffy Chest"})"}};
        WriteGameData("CoreGamePlayDataManager", record.dump());
    }

    // A start of a new process on a day of March 2026 (the 2nd is a Monday), up to the screen
    // the start ends on.
    void StartOn(int day, int hour) {
        const Engine::DateTime at(2026, 3, day, hour, 0, 0, Engine::DateTimeKind::Utc);
        static const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        const std::string httpDate = std::string(kWeekdays[(day - 1) % 7]) + ", " +
                                     (day < 10 ? "0" : "") + std::to_string(day) + " Mar 2026 " +
                                     (hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00 GMT";
        StartAt(at, httpDate);
        ClearSent();
        if (game) Restart();
        else Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
    }
    // Coins earned and energy and coins spent through the reward store, as the features do.
    void Spend(int energy, int coins) {
        auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        ASSERT_NE(rewards, nullptr);
        rewards->AddRewardValue("Energy", energy, false);
        rewards->AddRewardValue("Coin", coins, false);
        rewards->SubtractRewardValue("Energy", energy, false);
        rewards->SubtractRewardValue("Coin", coins, false);
        Seconds(1);
    }
    // The counters as the preferences file holds them once the player has switched away.
    Counters StoredCounters() {
        Engine::SendApplicationPause(true);
        Engine::Step(kDt);
        Engine::SendApplicationPause(false);
        Engine::Step(kDt);
        const Engine::Preferences file(Engine::DataPath::Persistent());
        // The install day never writes the day counter; the game reads it as 0 then.
        return {file.GetInt("PlayerDayCount", 0), file.GetInt("PlayerSessionCount", -1),
                file.GetInt("PlayerDaySessionCount", -1)};
    }
};

}  // namespace

// The install day's first run counts itself and reports nothing; its second run reports the
// first as session 1 with snapshots of day 0, session 1; the next day's first run sends the day
// summary of all spending of the install day, the second run as session 2, and starts the day's
// sessions again.
TEST_F(PlayCountersWalkTest, TheInstallDayTheSecondRunAndTheNextDay) {
    SaveTheBoard();
    StartOn(2, 10);
    EXPECT_EQ(SentOf(kStartEvents), Lines{}) << "a first run has nothing to summarise";
    EXPECT_EQ(EnergyResourceEvents(), std::vector<double>{}) << "nothing spent, nothing sent";
    Spend(12, 150);
    EXPECT_EQ(StoredCounters(), (Counters{0, 1, 1}));

    StartOn(2, 12);
    const std::string xp =
        std::to_string(game->FindOne<Orvyn::Persistence::RewardDataManager>()->GetRewardValue("XP Level"));
    EXPECT_EQ(SentOf(kStartEvents),
              (Lines{"kv MaxXPLevelBySessions(SessionCount=1,Xp_Level_No=" + xp + ")",
                     "kv LevelProgressBySessions(SessionCount=1,Level_No=1)",
                     "kv EnergySpentBySessions(SessionCount=1,Energy=10)",
                     "kv CoinsSpentBySessions(SessionCount=1,Coin=100)", "kv GemsSpentBySessions(SessionCount=1,Gem=0)",
                     "kv Empty_Cells_At_Session_Start(DayCount=0,SessionCount=1,EmptyCellsCount=2)",
                     "kv Stack_Count_At_Session_Start(DayCount=0,SessionCount=1,RewardStackItemCount=0)",
                     "kv Empty_Storage_At_Session_Start(DayCount=0,SessionCount=1,EmptyStorageSlotCount=0)",
                     "kv Item_At_Session_Start(DayCount=0,SessionCount=1,Energy=0,Coin=0,Gem=1,XP=1,SpecialItem=1)",
                     "design Empty_Cells_At_Session_Start:0:1=2.0", "design Empty_Storage_At_Session_Start:0:1=0.0",
                     "design Stack_Count_At_Session_Start:0:1=0.0", "design Item_At_Session_Start:0:1:Energy=0.0",
                     "design Item_At_Session_Start:0:1:Coin=0.0", "design Item_At_Session_Start:0:1:Gem=1.0",
                     "design Item_At_Session_Start:0:1:XP=1.0", "design Item_At_Session_Start:0:1:SpecialItem=1.0"}));
    EXPECT_EQ(EnergyResourceEvents(), std::vector<double>{12.0}) << "the first run's energy, once";
    Spend(5, 0);
    EXPECT_EQ(StoredCounters(), (Counters{0, 2, 2}));

    StartOn(3, 10);
    EXPECT_EQ(SentOf({"kv MaxXPLevelByDays", "kv LevelProgressByDays", "kv EnergySpentByDays", "kv CoinsSpentByDays",
                      "kv GemsSpentByDays", "design LevelProgressByDays", "design EnergySpentByDays",
                      "design CoinsSpentByDays", "design GemsSpentByDays"}),
              (Lines{"kv MaxXPLevelByDays(DayCount=1,Xp_Level_No=" + xp + ")", "kv LevelProgressByDays(DayCount=1,Level_No=1)",
                     "kv EnergySpentByDays(DayCount=1,Energy=17)", "kv CoinsSpentByDays(DayCount=1,Coin=150)",
                     "kv GemsSpentByDays(DayCount=1,Gem=0)", "design LevelProgressByDays:1:1",
                     "design EnergySpentByDays:1=17.0", "design CoinsSpentByDays:1=150.0", "design GemsSpentByDays:1=0.0"}));
    EXPECT_EQ(SentStartingWith("kv EnergySpentBySessions"), (Lines{"kv EnergySpentBySessions(SessionCount=2,Energy=0)"}));
    EXPECT_EQ(SentStartingWith("kv Empty_Cells_At_Session_Start"),
              (Lines{"kv Empty_Cells_At_Session_Start(DayCount=1,SessionCount=0,EmptyCellsCount=2)"}));
    EXPECT_EQ(EnergyResourceEvents(), std::vector<double>{5.0});
    EXPECT_EQ(StoredCounters(), (Counters{1, 3, 1}));
}

// Back on the fifth calendar day after a first run alone: the summary is labelled with the day
// before today and carries everything spent since, and the day counter rises by one.
TEST_F(PlayCountersWalkTest, ThreeDaysAwayMakeOneDaySummaryOfAllTheSpending) {
    SaveTheBoard();
    StartOn(2, 10);
    Spend(12, 150);
    StartOn(6, 10);
    EXPECT_EQ(SentOf({"kv EnergySpentByDays", "kv CoinsSpentByDays", "kv LevelProgressByDays"}),
              (Lines{"kv EnergySpentByDays(DayCount=4,Energy=12)", "kv CoinsSpentByDays(DayCount=4,Coin=150)",
                     "kv LevelProgressByDays(DayCount=4,Level_No=1)"}));
    EXPECT_EQ(SentStartingWith("kv Item_At_Session_Start"),
              (Lines{"kv Item_At_Session_Start(DayCount=4,SessionCount=0,Energy=0,Coin=0,Gem=1,XP=1,SpecialItem=1)"}));
    EXPECT_EQ(StoredCounters(), (Counters{1, 2, 1}));

    // The same day again: no day summary, the day's second session.
    StartOn(6, 14);
    EXPECT_EQ(SentOf({"kv EnergySpentByDays"}), Lines{});
    EXPECT_EQ(StoredCounters(), (Counters{1, 3, 2}));
}

namespace {

class LevelSummaryWalkTest : public LevelLoop::LevelLoopTest {};

}  // namespace

// A completed level's spending summary goes first in the level's reports, the lifetime purchase
// count without a design event and the rewarded advert count with one.
TEST_F(LevelSummaryWalkTest, ACompletedLevelSendsItsSpendingAndLifetimeCountsFirst) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    auto* data = game->FindOne<Orvyn::Analytics::LevelAnalyticsData>();
    ASSERT_NE(data, nullptr);
    rewards->AddRewardValue("Coin", 40, false);
    rewards->SubtractRewardValue("Energy", 7, false);
    rewards->SubtractRewardValue("Coin", 40, false);
    data->IncreaseRewardedAdCount();
    const int energyLeft = rewards->GetRewardValue("Energy");
    ClearSent();

    ServeEveryOrder();
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }, 5.0));
    auto* ranges = game->FindOne<Orvyn::Analytics::AnalyticsCurrencyRangeFinder>();
    ASSERT_NE(ranges, nullptr);
    EXPECT_EQ(SentOf({"kv EnergySpentByLevels", "kv EnergyStockByLevels", "kv CoinsSpentByLevels", "kv GemsSpentByLevels",
                      "kv Total_", "design EnergySpentByLevels", "design EnergyStockByLevels", "design CoinsSpentByLevels",
                      "design GemsSpentByLevels", "design Total_"}),
              (Lines{"kv EnergySpentByLevels(Level_No=1,Energy=7)",
                     "kv EnergyStockByLevels(Level_No=1,Energy=" + ranges->GetRangeOfCurrency("Energy", energyLeft) + ")",
                     "kv CoinsSpentByLevels(Level_No=1,Coin=40)", "kv GemsSpentByLevels(Level_No=1,Gem=0)",
                     "kv Total_IAP_Count_by_Level(Level_No=1,IAPCount=0)", "kv Total_RV_Count_by_Level(Level_No=1,RVCount=1)",
                     "design EnergySpentByLevels:1=7.0", "design CoinsSpentByLevels:1=40.0", "design GemsSpentByLevels:1=0.0",
                     "design Total_RV_Count_by_Level:1=1.0"}));
    const Lines all = SentEvents::Sent();
    const auto at = [&](const std::string& line) { return std::find(all.begin(), all.end(), line) - all.begin(); };
    EXPECT_LT(at("design EnergySpentByLevels:1=7.0"), at("design Level_Complete:1")) << "the level's summary goes first";
}
