/*
 * Reports progress in the puzzle, leaderboard and event-board features. Where a method sends both
 * kinds, the key-value event goes first and the design event repeats its values in the same order
 * as id columns. Puzzle master goals go out as a key-value event alone, and the announcement and
 * start reports of the mini grid and tile breaker as design events alone. Only the puzzle streak
 * is filtered; the other methods report on each call, with no check for repeats.
 */
#include "analytics/events/event_board_analytics_handlers.h"

#include <algorithm>

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

void DailyPuzzleAnalyticsHandler::Daily_Puzzle_Eligible() {
    Send("Daily_Puzzle_Eligible");
    Design("Daily_Puzzle_Eligible");
}

void DailyPuzzleAnalyticsHandler::Daily_Puzzle_Started(std::int32_t puzzle) {
    Send("Daily_Puzzle_Started", {{PuzzleID, Number(puzzle)}});
    // Puzzle 3 gives the id "Daily_Puzzle_Started:3". The text from Number lives until the end of
    // this statement, long enough for DesignId to copy it.
    Design(DesignId("Daily_Puzzle_Started", {Number(puzzle)}));
}

void DailyPuzzleAnalyticsHandler::Daily_Puzzle_Complete(std::int32_t puzzle) {
    Send("Daily_Puzzle_Complete", {{PuzzleID, Number(puzzle)}});
    Design(DesignId("Daily_Puzzle_Complete", {Number(puzzle)}));
}

// Looks for an exact match in the list, not for a span between two bounds. With 3 and 7 listed, 7
// passes and 5 does not. The list need not be sorted, since the search walks it from the start.
bool DailyPuzzleAnalyticsHandler::IsStreakInRange(std::int32_t streak) const {
    const AnalyticsCurrencyRangeDataSO* streaks = dailyPuzzleStreakRangeDataSO.get();
    // With no list bound, no streak matches, so Daily_Puzzle_Streak sends nothing.
    if (!streaks) return false;
    const auto& values = streaks->CurrencyRangeMinValue;
    return std::find(values.begin(), values.end(), streak) != values.end();
}

void DailyPuzzleAnalyticsHandler::Daily_Puzzle_Streak(std::int32_t streak) {
    // The test stands before both sends, so a streak is offered to both the key-value and the
    // design event or to neither.
    if (!IsStreakInRange(streak)) return;
    Send("Daily_Puzzle_Streak", {{StreakCount, Number(streak)}});
    Design(DesignId("Daily_Puzzle_Streak", {Number(streak)}));
}

void DailyPuzzleAnalyticsHandler::Daily_Puzzle_Badge_Claim(const std::string& badge) {
    Send("Daily_Puzzle_Badge_Claim", {{BadgeID, badge}});
    Design(DesignId("Daily_Puzzle_Badge_Claim", {badge}));
}

void LeaderBoardAnalyticsHandler::SDK_Leaderboard_Joined(std::int32_t leaderboardId) {
    Send("SDK_Leaderboard_Joined", {{C::LEADERBOARD_ID, Number(leaderboardId)}});
    Design(DesignId("SDK_Leaderboard_Joined", {Number(leaderboardId)}));
}

void LeaderBoardAnalyticsHandler::SDK_Leaderboard_Reward(std::int32_t leaderboardId, std::optional<std::int32_t> rank) {
    // The rank is turned into text once so both events carry the same one. Leaderboard 4 without a
    // rank gives "SDK_Leaderboard_Reward:4:1"; a rank of 0 is a value and is sent as 0.
    const std::string rankText = Number(rank.value_or(1));
    Send("SDK_Leaderboard_Reward", {{C::LEADERBOARD_ID, Number(leaderboardId)}, {C::RANK, rankText}});
    Design(DesignId("SDK_Leaderboard_Reward", {Number(leaderboardId), rankText}));
}

void LeaderBoardAnalyticsHandler::SDK_Leaderboard_Expire(std::int32_t leaderboardId) {
    Send("SDK_Leaderboard_Expire", {{C::LEADERBOARD_ID, Number(leaderboardId)}});
    Design(DesignId("SDK_Leaderboard_Expire", {Number(leaderboardId)}));
}

void LeaderBoardAnalyticsHandler::SDK_Leaderboard_End(std::int32_t leaderboardId) {
    Send("SDK_Leaderboard_End", {{C::LEADERBOARD_ID, Number(leaderboardId)}});
    Design(DesignId("SDK_Leaderboard_End", {Number(leaderboardId)}));
}

void PuzzleMasterAnalyticsHandler::PuzzleMaster_Goal_Complete(const std::string& goalId) {
    Send("PuzzleMaster_Goal_Complete", {{C::GOAL_ID, goalId}});
}

void MiniGridAnalyticsHandler::Mini_Grid_Event_Announcement() { Design("Mini_Grid_Event_Announcement"); }
void MiniGridAnalyticsHandler::Mini_Grid_Event_Started() { Design("Mini_Grid_Event_Started"); }

void MiniGridAnalyticsHandler::Mini_Grid_Event_Reward_Collect(std::int32_t reward, std::int32_t day) {
    Send("Mini_Grid_Event_Reward_Collect", {{C::REWARD_NO, Number(reward)}, {C::DAY_COUNT, Number(day)}});
    // Reward comes before day in both events. Both are plain integers, so swapped arguments would
    // compile and misfile the report: reward 2 on day 5 is "Mini_Grid_Event_Reward_Collect:2:5".
    Design(DesignId("Mini_Grid_Event_Reward_Collect", {Number(reward), Number(day)}));
}

void TileBreakerAnalyticsHandler::Tile_Break_Event_Announcement() { Design("Tile_Break_Event_Announcement"); }
void TileBreakerAnalyticsHandler::Tile_Break_Event_Start() { Design("Tile_Break_Event_Start"); }

void TileBreakerAnalyticsHandler::Tile_Break_Event_Reward_Collect(std::int32_t reward) {
    Send("Tile_Break_Event_Reward_Collect", {{C::REWARD_NO, Number(reward)}});
    Design(DesignId("Tile_Break_Event_Reward_Collect", {Number(reward)}));
}

void MSBAnalyticsHandler::MSB_Event_Started(const std::string& eventId) {
    Send("MSB_Event_Started", {{C::EVENTID, eventId}});
    Design(DesignId("MSB_Event_Started", {eventId}));
}

void MSBAnalyticsHandler::MSB_Stage_Started(const std::string& eventId, std::int32_t stage) {
    Send("MSB_Stage_Started", {{C::EVENTID, eventId}, {"StageCount", Number(stage)}});
    // The event id stands before the stage, so equal stages of different events stay apart:
    // "spring" and 2 give "MSB_Stage_Started:spring:2".
    Design(DesignId("MSB_Stage_Started", {eventId, Number(stage)}));
}

void MSBAnalyticsHandler::MSB_Stage_Completed(const std::string& eventId, std::int32_t stage) {
    Send("MSB_Stage_Completed", {{C::EVENTID, eventId}, {"StageCount", Number(stage)}});
    Design(DesignId("MSB_Stage_Completed", {eventId, Number(stage)}));
}

void MSBAnalyticsHandler::MSB_Discovery(const std::string& eventId, const std::string& chainName,
                                        std::int32_t itemTier) {
    Send("MSB_Discovery", {{C::EVENTID, eventId}, {"chainName", chainName}, {"ItemTier", Number(itemTier)}});
    // Column order is event, chain, tier. An empty chain name keeps its column: "e1", "" and 4
    // give "MSB_Discovery:e1::4".
    Design(DesignId("MSB_Discovery", {eventId, chainName, Number(itemTier)}));
}

}  // namespace Orvyn::Analytics
