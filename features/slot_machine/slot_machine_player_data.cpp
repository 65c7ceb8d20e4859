/*
 * Keeps the balances, progress and claims of one edition and answers questions about its road.
 * Tokens and free spins share one add-or-take rule, while claims are stored as milestone indices.
 * The road queries walk the milestones in list order and treat the last one as the end, so they
 * rely on star points that rise along the list.
 */
#include "features/slot_machine/slot_machine_player_data.h"

#include <algorithm>

namespace Orvyn::Feature::SlotMachine {

namespace {

// From a holding of 5, a value of -3 leaves 2 and reports true, while -7 leaves 5 and reports
// false. The holding is changed before the callback runs, so the callback sees the new balance.
void AddOrTake(std::int32_t& holding, std::int32_t value, const std::function<void(bool)>& onComplete) {
    if (value >= 0) {
        holding += value;
        return;
    }
    const bool taken = holding >= -value;
    if (taken) holding += value;
    if (onComplete) onComplete(taken);
}

}  // namespace

void SlotMachinePlayerData::AddToNormalClaim(std::int32_t index) {
    // Claiming an index twice stores it once.
    if (!IsNormalRewardClaim(index)) claimIndex.push_back(index);
}

bool SlotMachinePlayerData::IsNormalRewardClaim(std::int32_t index) const {
    return std::find(claimIndex.begin(), claimIndex.end(), index) != claimIndex.end();
}

void SlotMachinePlayerData::AddSpinPoints(std::int32_t value, const std::function<void(bool)>& onComplete) {
    AddOrTake(spin, value, onComplete);
}

void SlotMachinePlayerData::AddFreeSpin(std::int32_t value, const std::function<void(bool)>& onComplete) {
    AddOrTake(freeSpin, value, onComplete);
}

bool SlotMachinePlayerData::CanUserPlayThisEvent() const {
    return !completed && (spin > 0 || freeSpin > 0) && progress > 0;
}

std::int32_t SlotMachinePlayerData::GetCurrentIndex() const {
    for (const SlotMachineRewardPlayerData& milestone : rewards)
        if (milestone.starPoint > progress) return milestone.index;
    // A record without a road gives index 0.
    return rewards.empty() ? 0 : rewards.back().index;
}

std::int32_t SlotMachinePlayerData::GetIndexPoint(std::int32_t index) const {
    for (const SlotMachineRewardPlayerData& milestone : rewards)
        if (milestone.index == index) return milestone.starPoint;
    return 0;
}

bool SlotMachinePlayerData::IsReachMaxLevel() const { return !rewards.empty() && progress >= rewards.back().starPoint; }

// Returns the rewards of the first milestone with that index, or an empty list if there is none.
// It does not look at or change the claims.
std::vector<Foundation::RewardData> SlotMachinePlayerData::GetIndexRewardData(std::int32_t index) const {
    std::vector<Foundation::RewardData> out;
    for (const SlotMachineRewardPlayerData& milestone : rewards) {
        if (milestone.index != index) continue;
        for (const Foundation::RewardPlayerData& reward : milestone.rewards) out.emplace_back(reward);
        break;
    }
    return out;
}

}  // namespace Orvyn::Feature::SlotMachine
