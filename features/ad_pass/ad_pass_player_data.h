#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's saved progress (preference "AD_PASS_PLAYER_DATA"). A new record has every
// counter 0 and both reset times at the smallest date-time, so the first check resets both.
struct AdPassPlayerData {
    // Index of the next reward of today's road: the number claimed today.
    std::int32_t claimedRewardIndex = 0;
    // Next daily reset (game clock, local time).
    Engine::DateTime resetTime = Engine::DateTime::MinValue();
    // Adverts watched this week.
    std::int32_t totalAdsWatched = 0;
    // Weekly points: adverts plus rewards claimed by purchase this week.
    std::int32_t totalAdsProgress = 0;
    std::int32_t purchaseCountTotal = 0;
    // Purchases today.
    std::int32_t purchaseCount = 0;
    std::int32_t dailyAdsWatched = 0;
    Engine::DateTime weeklyResetTime = Engine::DateTime::MinValue();
    // Earliest moment of the next advert claim.
    Engine::DateTime nextClaimTime = Engine::DateTime::MinValue();
    // Milestone values paid this week (a record written without the list reads it empty).
    std::vector<std::int32_t> claimedWeeklyRewardMilestones;
    std::int32_t autoOpenCount = 0;
};
MZ_JSON_RECORD(AdPassPlayerData, claimedRewardIndex, resetTime, totalAdsWatched, totalAdsProgress, purchaseCountTotal,
               purchaseCount, dailyAdsWatched, weeklyResetTime, nextClaimTime, claimedWeeklyRewardMilestones,
               autoOpenCount)

}  // namespace Orvyn::Feature::AdPass
