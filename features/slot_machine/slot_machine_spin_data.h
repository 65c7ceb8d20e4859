#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "features/slot_machine/slot_machine_spin_result.h"

namespace Orvyn::Feature::SlotMachine {

// The reels: the symbol table, its two weighted pools, the multipliers the selector cycles
// through (the first is 1, the multiplier every run starts with) and the jackpot threshold. A
// jackpot is forced once more than maxSpinCountForJackpot spins passed without one.
class SlotMachineSpinData {
public:
    std::vector<SlotMachineSpinDataConfig> spinConfigs;
    std::vector<SlotMachineSpinAnimationConfg> spinAnimationConfigs;
    std::vector<std::int32_t> availableMultipliers;
    std::int32_t maxSpinCountForJackpot = 0;
    std::int32_t spinSlotCount = 3;
    std::int32_t pointCountForSpin = 1;

    // Builds both pools from the weights (a weight of 0 or less leaves the symbol out), shuffled.
    void Init(Engine::RandomSource& random);
    // The table puts a symbol into both pools and there is a reel: a spin can be drawn (before
    // Init too).
    bool CanDraw() const;
    // Both pools hold a symbol: a spin can be drawn.
    bool HasPools() const { return !randomRewardPool.empty() && !jackpotRewardPool.empty(); }
    // One spin from the stored counter; an empty pool draws nothing (no reels).
    SlotMachineSpinResult Spin(std::int32_t spinCountSinceLastJackpot, Engine::RandomSource& random);
    std::optional<SlotMachineSpinAnimationConfg> GetAnimationConfig(const std::string& rewardId) const;
    std::vector<std::int32_t> GetDefaultMultipliers() const { return availableMultipliers; }
    const std::vector<SlotMachineSpinDataConfig>& GetSpinConfigs() const { return spinConfigs; }
    std::int32_t GetPointCountForSpin() const { return pointCountForSpin; }
    const std::vector<std::string>& RandomRewardPool() const { return randomRewardPool; }
    const std::vector<std::string>& JackpotRewardPool() const { return jackpotRewardPool; }

private:
    std::vector<std::string> randomRewardPool;
    std::vector<std::string> jackpotRewardPool;

    const SlotMachineSpinDataConfig* ConfigOf(const std::string& rewardId) const;
};
MZ_JSON_RECORD(SlotMachineSpinData, spinConfigs, spinAnimationConfigs, availableMultipliers, maxSpinCountForJackpot,
               spinSlotCount, pointCountForSpin)

}  // namespace Orvyn::Feature::SlotMachine
