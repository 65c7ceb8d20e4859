#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/nsec_snapshot_record.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// The tile breaker's part of the window's feature record. The event's end keeps one final
// text, sent once; after it no text comes for the ended event.
struct TileBreakerDataNsecEvent : NsecSnapshotRecord<TileBreakerDataNsecEvent> {
    static constexpr bool SendsFinalOnce = true;

    std::int32_t hammerEarnedFree = 0;
    std::int32_t hammerEarnedIAP = 0;
    RewardTotals rewardsEarned;

    static std::string GetCurrentDataString();
    static std::string GetCurrentDataString(bool ignorePendingFinalSnapshot);
    static void CaptureFinalNsecData();

    void Clear() { *this = TileBreakerDataNsecEvent{}; }
    // After a sent final text the counters wait for a new event.
    bool ClearsOnReset() const { return !isFinalNsecDataCaptured; }
    static TileBreakerDataNsecEvent& HeldIn(CoreGameAnalyticsData& data);

    // The 21 "#"-joined fields.
    std::string GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
                              std::int32_t totalMilestones, std::int32_t currentBoardIndex, std::int32_t boardTiles,
                              std::int32_t emptyTiles, std::int32_t boardItems, std::int32_t itemsFound,
                              std::int32_t totalHammersSpent, std::int32_t hammersSpentCurrentBoard,
                              std::int32_t hammersSpentPreviousBoard, std::int32_t hammerBalance,
                              const std::string& giftRewards, std::int32_t offersOpenedAuto,
                              std::int32_t hammerOffersOpenedManual, std::int32_t hammerOfferPurchases,
                              const std::string& hammerOfferPurchaseIds) const;
};
MZ_JSON_RECORD(TileBreakerDataNsecEvent, hammerEarnedFree, hammerEarnedIAP, rewardsEarned)

}  // namespace Orvyn::Analytics
