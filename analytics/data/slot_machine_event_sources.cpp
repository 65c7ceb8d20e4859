/*
 * Reads the slot machine event's manager for the SDK's snapshot and copies what it finds into a
 * plain state, changing nothing on the way. The manager is looked up anew in each call that needs
 * it, so when there is none the answer is an empty optional or false.
 */
#include "analytics/data/slot_machine_event_sources.h"

#include "features/slot_machine/slot_machine_event_manager.h"

namespace Orvyn::Analytics {

using Feature::SlotMachine::SlotMachineEventManager;
using Feature::SlotMachine::SlotMachinePlayerData;
using Feature::SlotMachine::SlotMachineRewardPlayerData;

std::optional<SlotMachineSnapshotState> SlotMachineEventSources::GetSlotMachineSnapshotState() const {
    const auto* manager = FindOne<SlotMachineEventManager>();
    const SlotMachinePlayerData* record = manager ? manager->PlayerData() : nullptr;
    // A missing manager leaves the record null, so the first test covers both and eventData is
    // only read through a manager that exists.
    if (!record || !manager->eventData) return std::nullopt;
    const auto& data = *manager->eventData;
    // One reading of the clock serves both flags below, so active and ended are judged at the same
    // moment.
    const Engine::DateTime now = manager->Now();
    SlotMachineSnapshotState state;
    state.eventStartDate = data.StartDate();
    state.eventEndDate = data.EndDate();
    state.playerStartTime = record->playerStartTime;
    state.isEventActive = data.IsEventActive(now);
    state.isEventEnded = data.IsEventEnded(now);
    state.hasLastChancePending = record->IsLastChancePending();
    state.canPlayEvent = record->CanUserPlayThisEvent();
    state.isMaxLevelReached = record->IsReachMaxLevel();
    state.currentIndex = record->GetCurrentIndex();
    state.progress = record->progress;
    // Both lists grow together, so one position means the same milestone in each. The reward is
    // asked for by the milestone's own index, not by its place in this loop.
    for (const SlotMachineRewardPlayerData& milestone : record->rewards) {
        state.milestonePoints.push_back(milestone.starPoint);
        state.milestoneRewards.push_back(record->GetIndexRewardData(milestone.index));
    }
    state.totalSpinTokenSpent = record->totalSpinTokenSpent;
    state.spinBalance = record->spin;
    state.currentMultiplier = static_cast<float>(manager->CurrentMultiplier());
    return state;
}

std::string SlotMachineEventSources::RunningEventName() const { return SlotMachineEventManager::kRunningEventName; }

bool SlotMachineEventSources::IsEventRunningNow() const {
    const auto* manager = FindOne<SlotMachineEventManager>();
    return manager && manager->IsEventRunningRightNow();
}

}  // namespace Orvyn::Analytics
