/*
 * Judges one drawn row of reels and works out its worth. Matching reels make a jackpot, worth the
 * first reel's jackpot value once; otherwise the reel quantities are added up. ApplyMultipier
 * changes the result in place, so it must run once, before the values are read.
 */
#include "features/slot_machine/slot_machine_spin_result.h"

namespace Orvyn::Feature::SlotMachine {

bool SlotMachineSpinResult::IsJackpot() const {
    // An empty result is no jackpot, while a single reel always is one.
    if (spinData.empty()) return false;
    const std::string& first = spinData.front().reward.rewardId.stringId;
    for (const SlotMachineSpinDataConfig& reel : spinData)
        if (reel.reward.rewardId.stringId != first) return false;
    return true;
}

bool SlotMachineSpinResult::IsFreeSpinJackpot() const { return IsJackpot() && GetJackpotRewardId() == kFreeSpinId; }

bool SlotMachineSpinResult::IsCoinJackpot() const { return IsJackpot() && GetJackpotRewardId() == kCoinId; }

std::int32_t SlotMachineSpinResult::GetJackpotValue() const {
    return spinData.empty() ? 0 : spinData.front().jackpotValue;
}

std::string SlotMachineSpinResult::GetJackpotRewardId() const {
    return spinData.empty() ? std::string() : spinData.front().reward.rewardId.stringId;
}

void SlotMachineSpinResult::ApplyMultipier(std::int32_t multiplier) {
    // A free spin jackpot keeps its value, so a higher multiplier does not win more free spins.
    if (multiplier == 1 || spinData.empty() || IsFreeSpinJackpot()) return;
    if (IsJackpot()) {
        SlotMachineSpinDataConfig scaled = spinData.front();
        scaled.jackpotValue *= multiplier;
        // The reels are made identical again, each with the scaled jackpot value; their quantities
        // stay unscaled, as a jackpot does not use them.
        for (SlotMachineSpinDataConfig& reel : spinData) reel = scaled;
        return;
    }
    // At multiplier 5, quantities of 10, 20 and 10 become 50, 100 and 50, which gives 200 progress
    // points.
    for (SlotMachineSpinDataConfig& reel : spinData) reel.reward.quantity *= multiplier;
}

std::int32_t SlotMachineSpinResult::GetProgressPoint() const {
    // Three matching reels with a jackpot value of 100 give 100 points, not 300.
    if (IsJackpot()) return GetJackpotValue();
    std::int32_t points = 0;
    for (const SlotMachineSpinDataConfig& reel : spinData) points += reel.reward.quantity;
    return points;
}

}  // namespace Orvyn::Feature::SlotMachine
