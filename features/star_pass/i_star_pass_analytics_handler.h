#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::StarPass {

// The star pass's analytics events and its part of the periodic snapshot, found in the scene
// library; while no handler is registered they are not sent.
class IStarPassAnalyticsHandler {
public:
    virtual ~IStarPassAnalyticsHandler() = default;
    // A level was applied: the new current level index.
    virtual void Season_Pass_Progression(const std::string& passId, std::int32_t slot) = 0;
    // The pass ended: "Paid" with the premium track, else "Free"; the reached level + 1.
    virtual void Season_Pass_End_Progress(const std::string& passId, const std::string& useType,
                                          std::int32_t level) = 0;
    // Rewards claimed from the free or the premium track, counted into the snapshot's window.
    virtual void OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) = 0;
    virtual void OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) = 0;
    // The ended pass's last snapshot text, kept to be sent once (the unclaimed rewards cleared
    // when asked: they are being paid).
    virtual void CaptureFinalUnclaimedRewardsNsecData(bool clearUnclaimedRewards) = 0;
};

}  // namespace Orvyn::Feature::StarPass
