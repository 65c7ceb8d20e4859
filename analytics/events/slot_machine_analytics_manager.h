#pragma once

#include <cstdint>
#include <vector>

#include "analytics/events/analytics_handler_base.h"
#include "features/slot_machine/i_slot_machine_analytics.h"

namespace Orvyn::Analytics {

// The slot machine's events and its counters of the window's snapshot record
// (LiveEventWindowData, found on use; without it the counts are dropped).
class SlotMachineAnalyticsManager : public AnalyticsHandlerBase, public Feature::SlotMachine::ISlotMachineAnalytics {
public:
    void Slot_Machine_Start() override;
    void Slot_Machine_Progression(std::int32_t rewardProgressionIndex) override;
    void OnSpinTokenSpent(std::int32_t quantity) override;
    void OnMilestonePointsEarned(std::int32_t quantity) override;
    void OnSpinTokenEarnedCore(std::int32_t quantity) override;
    void OnSpinTokenEarnedReward(std::int32_t quantity) override;
    void OnRewardsEarned(const std::vector<Foundation::RewardData>& rewards) override;
    void OnEventEnded() override;
    void OnEndedScreenLeft() override;
};

}  // namespace Orvyn::Analytics
