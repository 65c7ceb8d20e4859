/*
 * Repairs a slot machine record in place: the counters are clamped first, then the claimed indexes
 * are checked against the milestones saved in the same record.
 */
#include "features/slot_machine/slot_machine_data_manager.h"

#include <algorithm>
#include <string>

namespace Orvyn::Feature::SlotMachine {

namespace {
constexpr std::int32_t kMaxCount = 1'000'000'000;
}

void SlotMachineDataManager::Repair(SlotMachinePlayerData& record) {
    Clamp("progress", record.progress, 0, kMaxCount);
    Clamp("spin", record.spin, 0, kMaxCount);
    Clamp("freeSpin", record.freeSpin, 0, kMaxCount);
    Clamp("spinSinceJackpot", record.spinSinceJackpot, 0, kMaxCount);
    Clamp("totalSpinTokenSpent", record.totalSpinTokenSpent, 0, kMaxCount);
    // A claimed index the road does not hold could never be paid again nor counted as claimed.
    const auto onRoad = [&record](std::int32_t index) {
        // The road is the record's own rewards list, not the configured one, so an empty list
        // drops every claim.
        return std::any_of(record.rewards.begin(), record.rewards.end(),
                           [index](const SlotMachineRewardPlayerData& milestone) { return milestone.index == index; });
    };
    const auto dropped = std::remove_if(record.claimIndex.begin(), record.claimIndex.end(),
                                        [&onRoad](std::int32_t index) { return !onRoad(index); });
    // Reports only when something is dropped. With milestones 1, 2 and 3, claims 2, 7, 1 become 2,
    // 1; order and duplicates are kept.
    if (dropped != record.claimIndex.end()) {
        ReportRepaired("claimIndex", "holds indexes the road lacks; they are dropped");
        record.claimIndex.erase(dropped, record.claimIndex.end());
    }
}

}  // namespace Orvyn::Feature::SlotMachine
