#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/nsec_counter_records.h"
#include "analytics/data/nsec_snapshot_record.h"
#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

struct SlotMachineSnapshotState;

// The slot machine's part of the window's feature record: its counters in the window plus
// the event's live state. When the event ends a final text is kept and sent once in place of
// a fresh one; a last chance after the end keeps fresh texts coming until its view closes.
struct SlotMachineDataNsecEvent : NsecSnapshotRecord<SlotMachineDataNsecEvent> {
    static constexpr bool SendsFinalOnce = true;
    static constexpr const char* SpinPointRewardId = "SlotMachine_SpinPoint";

    std::int32_t milestonePointsEarned = 0;
    std::int32_t spinTokenSpent = 0;
    std::int32_t spinTokenEarnedCore = 0;
    std::int32_t spinTokenEarnedReward = 0;
    std::int32_t spinTokenEarnedIAP = 0;  // nothing counts bought tokens yet
    RewardTotals rewardsEarned;

    // Per process, never saved, beside the pending final text: the last-chance flags.
    static inline bool isLastChanceNsecTrackingActive = false;
    static inline bool isLastChanceNsecTrackingStopped = false;
    // As a new process finds them.
    static void ResetProcessState();

    // The pending final text when there is one, else a fresh text (empty when nothing is due).
    static std::string GetCurrentDataString();
    static std::string GetCurrentDataString(bool ignorePendingFinalSnapshot);
    // At the event's end: keep one last fresh text to send and clear the window counters.
    static void CaptureFinalNsecData();
    static void StartLastChanceNsecTrackingIfNeeded();
    static void StopLastChanceNsecTracking();

    // False when nothing was added; the spin point reward is never counted.
    bool AddRewards(const std::vector<Foundation::RewardData>& rewards);
    void Clear() { *this = SlotMachineDataNsecEvent{}; }
    // After a sent final text the counters wait for a last chance or a new event.
    bool ClearsOnReset() const;
    static SlotMachineDataNsecEvent& HeldIn(CoreGameAnalyticsData& data);

    // The 19 "#"-joined fields from the feature's values and this record's counters.
    std::string GetDataString(std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
                              std::int32_t currentMilestoneTarget, std::int32_t currentMilestoneProgress,
                              std::int32_t totalSpinTokenSpent, std::int32_t spinTokenBalance, float currentMultiplier,
                              const std::string& currentMilestoneRewards, std::int32_t offersOpenedAuto,
                              std::int32_t offersOpenedManual, std::int32_t offerPurchases,
                              const std::string& offerPurchaseIds) const;

    // Whether a last chance still runs for this state (ended, not stopped, pending or tracked).
    static bool IsLastChanceRunning(const SlotMachineSnapshotState& state);
};
MZ_JSON_RECORD(SlotMachineDataNsecEvent, milestonePointsEarned, spinTokenSpent, spinTokenEarnedCore,
               spinTokenEarnedReward, spinTokenEarnedIAP, rewardsEarned)

}  // namespace Orvyn::Analytics
