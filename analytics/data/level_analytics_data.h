#pragma once

#include <cstdint>

#include "analytics/data/analytics_record_part.h"
#include "analytics/events/analytics_neighbours.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/routine/routine.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "purchases/adverts/i_rewarded_ad_count.h"
#include "purchases/iap/i_iap_purchase_count.h"

namespace Orvyn::Analytics {

// The record's level part: the level clock (board time, saved every second from the tenth),
// the level's advert and bubble counters, the level's SDK counters and their reset when a
// level completes, the session's completed levels, and the lifetime purchase and
// rewarded-advert counts of the version record, which the level's counters follow.
class LevelAnalyticsData : public AnalyticsRecordPart,
                           public CoreGame::IAnalyticsDataHandler,
                           public Persistence::IAnalyticsIapCount,
                           public ILevelAnalyticsClock,
                           public ILevelAnalyticsCounters,
                           public Plugins_InAppPurchase::IIAPPurchaseCount,
                           public CoreGame::Plugin::Ad::IRewardedAdCount {
public:
    // Registers its fan-out rows.
    void Awake() override;
    // Entering the board also brings the tables' empty-cell range and the window's generator
    // counts up to date before the clock runs.
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;
    bool IsLevelTimerRunning() const { return static_cast<bool>(_levelTimer); }
    // The clock's seconds since the last save reach the disk while the board is open.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The board's empty cells go to the tracking tables, which keep them.
    void UpdateEmptyCellTracking() override;

    // Saves; the level's time in seconds.
    std::int32_t SaveLevelTime() override;
    std::int32_t LevelScore() const override;
    void ResetLevelWiseData() override;
    void ResetLevelWiseRewardAdCount();
    void ResetLevelWiseBubbleItemData();
    void ResetLevelWiseDataForCoreGame();
    void ResetLevelTime();
    void OnLevelComplete();
    void OnLevelCompleteInSession() override { OnLevelComplete(); }
    void OnLevelStart() override {}

    bool IsPayingUser() const { return GetTotalIAPCount() > 0; }
    std::int32_t GetTotalIAPCount() const override;
    std::int32_t GetTotalRewardedAdCount() const;
    void IncreaseIAPPurchaseCount() override;
    void IncreaseRewardedAdCount() override;

    std::int32_t LevelWiseRewardedAdCount() const override;
    LevelBubbleCounts LevelBubbleCounters() const override;

private:
    Engine::Routine LevelTimer();

    Engine::Coroutine _levelTimer;
};

}  // namespace Orvyn::Analytics
