#pragma once

#include <cstdint>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::SlotMachine {

// The slot machine's analytics events and its counters of the periodic snapshot, answered by
// the analytics handler found in the scene library; while none is registered nothing is sent.
class ISlotMachineAnalytics {
public:
    virtual ~ISlotMachineAnalytics() = default;
    // The design event "Slot_Machine_Start".
    virtual void Slot_Machine_Start() = 0;
    // "Slot_Machine_Progression" with "Milestone No.", then its design event with the index.
    virtual void Slot_Machine_Progression(std::int32_t rewardProgressionIndex) = 0;
    virtual void OnSpinTokenSpent(std::int32_t quantity) = 0;
    virtual void OnMilestonePointsEarned(std::int32_t quantity) = 0;
    virtual void OnSpinTokenEarnedCore(std::int32_t quantity) = 0;
    virtual void OnSpinTokenEarnedReward(std::int32_t quantity) = 0;
    virtual void OnRewardsEarned(const std::vector<Foundation::RewardData>& rewards) = 0;
    // At the end: the last-chance tracking started when due, then the final snapshot kept.
    virtual void OnEventEnded() = 0;
    // The player has left the ended machine screen: the last chance is no longer being played,
    // so the snapshots it kept sending stop.
    virtual void OnEndedScreenLeft() = 0;
};

}  // namespace Orvyn::Feature::SlotMachine
