/*
 * Builds the slot machine snapshot text from the window counters in the analytics record and the
 * event state asked of the feature. Text is given while the event is active, and after its end
 * while it can still be played or its last chance runs. Static flags remember whether a final text
 * was captured and whether last chance tracking was started or stopped. They last for the process,
 * and a fresh text built for an active event resets them. Those flags also decide whether the
 * counters are cleared after a snapshot.
 */
#include "analytics/data/slot_machine_data_nsec_event.h"

#include <algorithm>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/snapshot_text_parts.h"
#include "engine/culture/culture.h"

namespace Orvyn::Analytics {

namespace {

using namespace SnapshotTextParts;

// A missing feature and a feature without state look the same to the callers.
std::optional<SlotMachineSnapshotState> FindState() {
    auto* source = FindSnapshotSource<ISlotMachineSnapshotSource>();
    if (source == nullptr) return std::nullopt;
    return source->GetSlotMachineSnapshotState();
}

}  // namespace

void SlotMachineDataNsecEvent::ResetProcessState() {
    // This method hides the base one, so the pending text and the captured flag are reset only
    // through this explicit call.
    NsecSnapshotRecord::ResetProcessState();
    isLastChanceNsecTrackingActive = false;
    isLastChanceNsecTrackingStopped = false;
}

bool SlotMachineDataNsecEvent::IsLastChanceRunning(const SlotMachineSnapshotState& state) {
    // A stop outweighs the other flags: even with a last chance still pending, the answer stays
    // false until tracking starts again or the event becomes active.
    return state.isEventEnded && !isLastChanceNsecTrackingStopped &&
           (state.hasLastChancePending || isLastChanceNsecTrackingActive);
}

std::string SlotMachineDataNsecEvent::GetCurrentDataString() { return GetCurrentDataString(false); }

std::string SlotMachineDataNsecEvent::GetCurrentDataString(bool ignorePendingFinalSnapshot) {
    if (const std::string* pending = PendingFinalText(ignorePendingFinalSnapshot)) return *pending;
    CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
    const std::optional<SlotMachineSnapshotState> state = FindState();
    if (data == nullptr || !state || state->milestoneRewards.empty()) return {};

    const bool active = state->isEventActive;
    const bool lastChance = IsLastChanceRunning(*state);
    if (active) {
        // Running again: whatever was captured or tracked belonged to an earlier end.
        isFinalNsecDataCaptured = false;
        isLastChanceNsecTrackingActive = false;
        isLastChanceNsecTrackingStopped = false;
    }
    // After a captured final text an ended event gives nothing more, unless its last chance runs.
    // A capture passes true and so gets past this check.
    if (!ignorePendingFinalSnapshot && !lastChance && !active && isFinalNsecDataCaptured) return {};

    std::int32_t minutesLeft = 0;
    if (active) {
        minutesLeft = MinutesLeft(state->eventEndDate);
    } else {
        // Not active is not enough: an event that has not ended, such as one yet to start, gives
        // no text. Minutes left stay 0 on this path.
        if (!state->isEventEnded) return {};
        if (!lastChance && !state->canPlayEvent) return {};
    }

    const std::int32_t index = state->currentIndex;
    // Points are turned into values within the current milestone. With 100 at the previous index,
    // 250 at this one and 180 reached, the target is 150 and the progress 80. At the maximum level
    // progress equals the target. The target is kept at 0 or above because std::clamp needs an
    // upper bound not below its lower one.
    const std::int32_t lower = state->GetIndexPoint(index - 1);
    const std::int32_t target = std::max(0, state->GetIndexPoint(index) - lower);
    const std::int32_t progress = state->isMaxLevelReached ? target : std::clamp(state->progress - lower, 0, target);
    std::string milestoneRewards;
    // An index outside the list leaves the rewards field empty instead of reading past the end.
    if (index >= 0 && static_cast<std::size_t>(index) < state->milestoneRewards.size())
        milestoneRewards = AnalyticsRewardStringFormatter::GetRewardsDataString(state->milestoneRewards[index]);

    return HeldIn(*data).GetDataString(Epoch(state->eventStartDate), Epoch(state->playerStartTime), minutesLeft, target,
                                       progress, state->totalSpinTokenSpent, state->spinBalance,
                                       state->currentMultiplier, milestoneRewards, 0, 0, 0, "");
}

void SlotMachineDataNsecEvent::CaptureFinalNsecData() {
    // Passing true asks for a fresh text, so that a changed state can replace a pending one.
    CaptureFinal([] { return GetCurrentDataString(true); });
}

SlotMachineDataNsecEvent& SlotMachineDataNsecEvent::HeldIn(CoreGameAnalyticsData& data) {
    return data.tessaraSDKPlayerData.slotMachineDataNsecEvent;
}

void SlotMachineDataNsecEvent::StartLastChanceNsecTrackingIfNeeded() {
    const std::optional<SlotMachineSnapshotState> state = FindState();
    // Tracking starts only for an ended event that can still be played; otherwise the flags stay
    // as they are.
    if (!state || !state->isEventEnded || !state->canPlayEvent) return;
    isLastChanceNsecTrackingActive = true;
    isLastChanceNsecTrackingStopped = false;
}

void SlotMachineDataNsecEvent::StopLastChanceNsecTracking() {
    isLastChanceNsecTrackingActive = false;
    // Clearing the active flag alone would not be enough, since a pending last chance also counts
    // as running.
    isLastChanceNsecTrackingStopped = true;
}

bool SlotMachineDataNsecEvent::AddRewards(const std::vector<Foundation::RewardData>& rewards) {
    // Spin point rewards are left out of the totals, so a list holding nothing else returns false.
    // The base call must be qualified, because the plain name would call this method again.
    std::vector<Foundation::RewardData> counted;
    for (const Foundation::RewardData& reward : rewards)
        if (reward.rewardId.stringId != SpinPointRewardId) counted.push_back(reward);
    return NsecSnapshotRecord::AddRewards(counted);
}

bool SlotMachineDataNsecEvent::ClearsOnReset() const {
    // The feature is asked whether or not the answer is known already, as it always was.
    const std::optional<SlotMachineSnapshotState> state = FindState();
    // Once a final text was captured the counters are kept, unless a last chance is running and
    // opens new windows. The base Reset asks this only when no final text was pending.
    return !isFinalNsecDataCaptured || (state && IsLastChanceRunning(*state));
}

std::string SlotMachineDataNsecEvent::GetDataString(
    std::int64_t configStartEpoch, std::int64_t playerStartEpoch, std::int32_t minutesLeft,
    std::int32_t currentMilestoneTarget, std::int32_t currentMilestoneProgress, std::int32_t totalSpinTokenSpent,
    std::int32_t spinTokenBalance, float currentMultiplier, const std::string& currentMilestoneRewards,
    std::int32_t offersOpenedAuto, std::int32_t offersOpenedManual, std::int32_t offerPurchases,
    const std::string& offerPurchaseIds) const {
    // Order alone tells the 19 fields apart. The record's own counters are mixed with the caller's
    // values, so a new field must be placed here as well as in the parameters.
    return Join({Number(configStartEpoch), Number(playerStartEpoch), Number(minutesLeft), Number(milestonePointsEarned),
                 Number(currentMilestoneTarget), Number(currentMilestoneProgress), Number(spinTokenSpent),
                 NonNegative(totalSpinTokenSpent), Number(spinTokenEarnedCore), Number(spinTokenEarnedReward),
                 Number(spinTokenEarnedIAP), NonNegative(spinTokenBalance),
                 Engine::Culture::FormatFloat(currentMultiplier), currentMilestoneRewards,
                 AnalyticsRewardStringFormatter::GetRewardsDataString(rewardsEarned), Number(offersOpenedAuto),
                 Number(offersOpenedManual), Number(offerPurchases), offerPurchaseIds},
                '#');
}

}  // namespace Orvyn::Analytics
