#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/events/analytics_currency_range_finder.h"
#include "analytics/events/analytics_handler_base.h"
#include "engine/core/ref.h"

// The handlers of the features on boards of their own or driven by the in-house SDK: daily
// puzzle, leaderboard, puzzle master, mini grid, tile breaker and the multi-stage board.

namespace Orvyn::Analytics {

class DailyPuzzleAnalyticsHandler : public AnalyticsHandlerBase {
public:
    const std::string BadgeID = "BadgeID";
    const std::string PuzzleID = "PuzzleID";
    const std::string StreakCount = "StreakCount";

    // Its bound list is the win streaks worth reporting.
    Engine::Ref<AnalyticsCurrencyRangeDataSO> dailyPuzzleStreakRangeDataSO;

    void Daily_Puzzle_Eligible();
    void Daily_Puzzle_Started(std::int32_t puzzle);
    void Daily_Puzzle_Complete(std::int32_t puzzle);
    // Sent only for a listed streak.
    void Daily_Puzzle_Streak(std::int32_t streak);
    void Daily_Puzzle_Badge_Claim(const std::string& badge);
    bool IsStreakInRange(std::int32_t streak) const;
};

class LeaderBoardAnalyticsHandler : public AnalyticsHandlerBase {
public:
    void SDK_Leaderboard_Joined(std::int32_t leaderboardId);
    // Without a rank the player counts as first.
    void SDK_Leaderboard_Reward(std::int32_t leaderboardId, std::optional<std::int32_t> rank);
    void SDK_Leaderboard_Expire(std::int32_t leaderboardId);
    void SDK_Leaderboard_End(std::int32_t leaderboardId);
};

class PuzzleMasterAnalyticsHandler : public AnalyticsHandlerBase {
public:
    void PuzzleMaster_Goal_Complete(const std::string& goalId);
};

class MiniGridAnalyticsHandler : public AnalyticsHandlerBase {
public:
    void Mini_Grid_Event_Announcement();
    void Mini_Grid_Event_Started();
    void Mini_Grid_Event_Reward_Collect(std::int32_t reward, std::int32_t day);
    void Mini_Grid_Event_First_Order_Served() {}
};

class TileBreakerAnalyticsHandler : public AnalyticsHandlerBase {
public:
    void Tile_Break_Event_Announcement();
    void Tile_Break_Event_Start();
    void Tile_Break_Event_Reward_Collect(std::int32_t reward);
};

class MSBAnalyticsHandler : public AnalyticsHandlerBase {
public:
    void MSB_Event_Started(const std::string& eventId);
    void MSB_Stage_Started(const std::string& eventId, std::int32_t stage);
    void MSB_Stage_Completed(const std::string& eventId, std::int32_t stage);
    void MSB_Discovery(const std::string& eventId, const std::string& chainName, std::int32_t itemTier);
};

}  // namespace Orvyn::Analytics
