#pragma once

#include <cstdint>

#include <string>

#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::CoreGame {

// The analytics handlers the game flow tells about the start and the two screens. The
// miscellaneous and marketing handlers live in analytics/events; the scene always has them.

// Queues a connectivity check and reports the network status at start when it answers.
class IMiscellaneousAnalyticsHandler {
public:
    virtual ~IMiscellaneousAnalyticsHandler() = default;
    virtual void TriggerNetworkCheckEvent() = 0;
    // The play button of the map screen was tapped.
    virtual void PlayClick(std::int32_t sessionNo, std::int32_t xpLevelNo, std::int32_t levelNo,
                           const std::string& energyRange, const std::string& coinRange, const std::string& gemRange,
                           const std::string& leafRange) = 0;
};

// The day and session summaries and the play counters, once per start (analytics/events).
class ITimeBasedAnalyticsHandler {
public:
    virtual ~ITimeBasedAnalyticsHandler() = default;
    virtual void Init() = 0;
};

// The marketing record (first-start date, retention milestones).
class IMarketingAnalyticsHandler {
public:
    virtual ~IMarketingAnalyticsHandler() = default;
    virtual void Init() = 0;
};

// What the game flow and the board tell the analytics record's level part (analytics/data),
// which the main scene always has: the board's entry and exit with the level timer, the
// purchase count and the board's empty cells, which it passes to the tracking tables.
class IAnalyticsDataHandler {
public:
    virtual ~IAnalyticsDataHandler() = default;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
    // The number of purchases the player has made.
    virtual std::int32_t GetTotalIAPCount() const = 0;
    // Counts the board's empty cells into the level, order, session and periodic trackers.
    virtual void UpdateEmptyCellTracking() = 0;
};

// The level reports of the analytics handlers (time based, level, marketing, adverts, items
// and the analytics record's level clock), as the level manager makes them. Found in the scene
// library; while none is there the level reports go to the analytics entry point alone.
class ILevelAnalyticsReports {
public:
    virtual ~ILevelAnalyticsReports() = default;
    // The per-handler reports of a completed level, in the handlers' order.
    virtual void OnLevelComplete(std::int32_t level) = 0;
    // The completion time of the level in seconds, saved as the level's time.
    virtual std::int32_t SaveLevelTime() = 0;
    // The level's score: what was spent of the level's tracked currency.
    virtual std::int32_t LevelScore() const = 0;
    virtual void ResetLevelWiseData() = 0;
    // One more level completed in this session, and the clock of the next one starts.
    virtual void OnLevelCompleteInSession() = 0;
    virtual void OnLevelStart() = 0;
    virtual void LevelCompleteRewardCollect(std::int32_t level) = 0;
};

// The in-house SDK's screen counters and board-entry time are events of its one handler
// (analytics/data), which the main scene always has; found in the library on each use.
using ITessaraSdkAnalyticsHandler = Foundation::ITessaraSdkAnalyticsHandler;

}  // namespace Orvyn::CoreGame
