#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/nsec_snapshot_record.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// The dog rescue's part of the window's feature record. Claiming the remaining rewards after
// the event keeps one final text, sent once.
struct DogRescueDataNsecEvent : NsecSnapshotRecord<DogRescueDataNsecEvent> {
    static constexpr bool SendsFinalOnce = false;

    RewardTotals rewardsEarned;

    static std::string GetCurrentDataString();
    static std::string GetCurrentDataString(bool ignorePendingFinalSnapshot);
    static void CaptureFinalUnclaimedRewardsNsecData();

    void Clear() { rewardsEarned.clear(); }
    bool ClearsOnReset() const { return true; }
    static DogRescueDataNsecEvent& HeldIn(CoreGameAnalyticsData& data);

    // The 10 "#"-joined fields.
    std::string GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
                              std::int32_t tier1DogTokenBalance, std::int32_t milestonesCompleted,
                              std::int32_t unclaimedMilestones, std::int32_t currentMilestoneNumber,
                              std::int32_t currentMilestoneTarget, std::int32_t currentMilestoneProgress) const;
};
MZ_JSON_RECORD(DogRescueDataNsecEvent, rewardsEarned)

}  // namespace Orvyn::Analytics
