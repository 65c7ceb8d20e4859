/*
 * Reports the slot machine's start and milestones as events, and forwards token, point and reward
 * amounts to the live event record. The end of the event is handled apart from that record,
 * through static calls that start last-chance tracking and capture the final data. That tracking
 * is stopped by a second call, when the ended screen is left.
 */
#include "analytics/events/slot_machine_analytics_manager.h"

#include "analytics/data/live_event_window_data.h"
#include "analytics/data/slot_machine_data_nsec_event.h"

namespace Orvyn::Analytics {

void SlotMachineAnalyticsManager::Slot_Machine_Start() { Design("Slot_Machine_Start"); }

void SlotMachineAnalyticsManager::Slot_Machine_Progression(std::int32_t rewardProgressionIndex) {
    // Converted once so that both reports carry the same text. The index goes out as received: 3
    // is sent as "3", with nothing added.
    const std::string index = Number(rewardProgressionIndex);
    Send("Slot_Machine_Progression", {{"Milestone No.", index}});
    Design(DesignId("Slot_Machine_Progression", {index}));
}

void SlotMachineAnalyticsManager::OnSpinTokenSpent(std::int32_t quantity) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSlotMachineSpinTokenSpentNsec(quantity);
}

void SlotMachineAnalyticsManager::OnMilestonePointsEarned(std::int32_t quantity) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSlotMachineMilestonePointsEarnedNsec(quantity);
}

void SlotMachineAnalyticsManager::OnSpinTokenEarnedCore(std::int32_t quantity) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSlotMachineSpinTokenEarnedCoreNsec(quantity);
}

void SlotMachineAnalyticsManager::OnSpinTokenEarnedReward(std::int32_t quantity) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSlotMachineSpinTokenEarnedRewardNsec(quantity);
}

void SlotMachineAnalyticsManager::OnRewardsEarned(const std::vector<Foundation::RewardData>& rewards) {
    if (auto* live = FindOne<LiveEventWindowData>()) live->OnSlotMachineRewardsEarnedNsec(rewards);
}

void SlotMachineAnalyticsManager::OnEventEnded() {
    // Tracking comes before the final capture, and OnEndedScreenLeft is the call that stops it.
    SlotMachineDataNsecEvent::StartLastChanceNsecTrackingIfNeeded();
    SlotMachineDataNsecEvent::CaptureFinalNsecData();
}

void SlotMachineAnalyticsManager::OnEndedScreenLeft() { SlotMachineDataNsecEvent::StopLastChanceNsecTracking(); }

}  // namespace Orvyn::Analytics
