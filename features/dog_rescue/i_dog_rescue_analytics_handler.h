#pragma once

#include <cstdint>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::DogRescue {

// Dog rescue's analytics events and its part of the periodic snapshot, answered by the analytics
// handler found in the scene library; while none is registered nothing is sent.
class IDogRescueAnalyticsHandler {
public:
    virtual ~IDogRescueAnalyticsHandler() = default;
    // Marks the preference "DogRescueEligible" once per installation; sends nothing.
    virtual void DogRescue_Eligible() = 0;
    virtual void DogRescue_Started(std::int32_t level) = 0;
    // Sent when a goal is reached; the milestone goes out one-based.
    virtual void DogRescue_Reward_Claimed(std::int32_t level, std::int32_t goalIndex) = 0;
    virtual void DogRescue_RemainingTime(std::int32_t level, std::int32_t hours) = 0;
    // Claimed goal rewards, counted into the snapshot's window.
    virtual void OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) = 0;
    // The ended event's last snapshot text, kept to be sent once.
    virtual void CaptureFinalUnclaimedRewardsNsecData() = 0;
};

}  // namespace Orvyn::MetaGame::DogRescue
