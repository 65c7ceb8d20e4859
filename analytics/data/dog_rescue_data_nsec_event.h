#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// The dog rescue's part of the window's feature record. Claiming the remaining rewards after
// the event keeps one final text, sent once.
struct DogRescueDataNsecEvent {
    RewardTotals rewardsEarned;

    static inline std::string pendingFinalUnclaimedRewardsNsecData;
    static void ResetProcessState();

    static std::string GetCurrentDataString();
    static std::string GetCurrentDataString(bool ignorePendingFinalSnapshot);
    static void CaptureFinalUnclaimedRewardsNsecData();

    bool AddRewards(const std::vector<Foundation::RewardData>& rewards);
    void ClearRewardsEarned();
    void Reset();
    // The maps are values that a stored null leaves empty; nothing is ever missing.
    void EnsureDictionaries() {}

    // The 10 "#"-joined fields.
    std::string GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
                              std::int32_t tier1DogTokenBalance, std::int32_t milestonesCompleted,
                              std::int32_t unclaimedMilestones, std::int32_t currentMilestoneNumber,
                              std::int32_t currentMilestoneTarget, std::int32_t currentMilestoneProgress) const;
};
MZ_JSON_RECORD(DogRescueDataNsecEvent, rewardsEarned)

}  // namespace Orvyn::Analytics
