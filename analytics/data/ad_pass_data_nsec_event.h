/*
 * Counts the advert pass's activity in the current window and offers it as a '#'-joined text. The
 * Add methods raise the counters, Clear drops them all, and the static GetCurrentDataString finds
 * the held record and joins its counters with the live pass state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/nsec_snapshot_record.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// The advert pass's part of the window's feature record; it has no final text.
struct AdPassDataNsecEvent : NsecSnapshotRecord<AdPassDataNsecEvent> {
    static constexpr bool SendsFinalOnce = false;

    RewardTotals rewardsEarned;
    std::int32_t adsWatched = 0;
    std::int32_t purchaseCount = 0;
    std::int32_t popupOpenedAuto = 0;
    std::int32_t popupOpenedManual = 0;

    static std::string GetCurrentDataString();

    void AddAdWatched() { ++adsWatched; }
    void AddPurchase() { ++purchaseCount; }
    // The conditional yields the member itself, not a copy, so the increment lands in the chosen
    // counter.
    void AddPopupOpened(bool isAuto) { ++(isAuto ? popupOpenedAuto : popupOpenedManual); }
    // Assigning a fresh record also resets any field added later.
    void Clear() { *this = AdPassDataNsecEvent{}; }
    bool ClearsOnReset() const { return true; }
    static AdPassDataNsecEvent& HeldIn(CoreGameAnalyticsData& data);

    // The 11 "#"-joined fields.
    std::string GetDataString(std::int32_t minutesToDailyReset, std::int32_t minutesToWeeklyEnd,
                              std::int32_t lifetimePurchases, std::int32_t latestClaimedRewardIndex,
                              std::int32_t adsWatchedToday, std::int32_t totalAdsWatched) const;
};
MZ_JSON_RECORD(AdPassDataNsecEvent, rewardsEarned, adsWatched, purchaseCount, popupOpenedAuto, popupOpenedManual)

}  // namespace Orvyn::Analytics
