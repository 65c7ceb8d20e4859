/*
 * Draws the reels from two weighted pools of symbol ids. Init fills the pools from the symbol
 * table and must run before Spin can draw. Spin takes the count of spins since the last jackpot,
 * draws either a forced jackpot or independent reels, and returns the new count in the result for
 * the caller to store. Reels are copies of table rows, so scaling a result does not alter the
 * table.
 */
#include "features/slot_machine/slot_machine_spin_data.h"

#include <algorithm>
#include <utility>

namespace Orvyn::Feature::SlotMachine {

namespace {

// Every entry gets a fresh uniform key and the pool is sorted by it.
void Shuffle(std::vector<std::string>& pool, Engine::RandomSource& random) {
    std::vector<std::pair<float, std::string>> keyed;
    keyed.reserve(pool.size());
    // The ids are moved out of the pool, which is why it is cleared and refilled from the sorted
    // pairs below.
    for (std::string& id : pool) keyed.emplace_back(random.Value(), std::move(id));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pool.clear();
    for (auto& [key, id] : keyed) pool.push_back(std::move(id));
}

std::vector<std::string> BuildPool(const std::vector<SlotMachineSpinDataConfig>& configs, bool jackpot) {
    std::vector<std::string> pool;
    for (const SlotMachineSpinDataConfig& config : configs) {
        const std::int32_t weight = jackpot ? config.jackpotProbability : config.normalprobability;
        // Each id goes in as often as its weight says: weights 3 and 1 give four entries, three of
        // them the first symbol.
        for (std::int32_t copy = 0; copy < weight; ++copy) pool.push_back(config.reward.rewardId.stringId);
    }
    return pool;
}

// A copy whose reward carries only the id and the points, so scaling it leaves the table alone.
SlotMachineSpinDataConfig ReelCopy(const SlotMachineSpinDataConfig& config) {
    SlotMachineSpinDataConfig copy = config;
    copy.reward = Foundation::RewardData(config.reward.rewardId.stringId, config.reward.quantity);
    return copy;
}

}  // namespace

// Later changes to the symbol table do not reach the pools until this runs again.
void SlotMachineSpinData::Init(Engine::RandomSource& random) {
    randomRewardPool = BuildPool(spinConfigs, false);
    Shuffle(randomRewardPool, random);
    jackpotRewardPool = BuildPool(spinConfigs, true);
    Shuffle(jackpotRewardPool, random);
}

bool SlotMachineSpinData::CanDraw() const {
    // Builds temporary pools from the table instead of reading the stored ones, which are still
    // empty before Init.
    return spinSlotCount > 0 && !BuildPool(spinConfigs, false).empty() && !BuildPool(spinConfigs, true).empty();
}

// The first row wins. If two rows share an id, both weights count in the pools but the first row's
// values are used.
const SlotMachineSpinDataConfig* SlotMachineSpinData::ConfigOf(const std::string& rewardId) const {
    for (const SlotMachineSpinDataConfig& config : spinConfigs)
        if (config.reward.rewardId.stringId == rewardId) return &config;
    return nullptr;
}

SlotMachineSpinResult SlotMachineSpinData::Spin(std::int32_t spinCountSinceLastJackpot, Engine::RandomSource& random) {
    SlotMachineSpinResult result;
    const std::int32_t reels = std::max(0, spinSlotCount);
    // With a threshold of 10, eleven spins without a jackpot bring the count to 11, and the
    // twelfth is forced.
    if (spinCountSinceLastJackpot > maxSpinCountForJackpot) {
        result.spinCountSinceLastJackpot = 0;
        if (jackpotRewardPool.empty()) return result;
        Shuffle(jackpotRewardPool, random);
        const std::string& id =
            jackpotRewardPool[static_cast<std::size_t>(random.Range(0, static_cast<int>(jackpotRewardPool.size())))];
        // One draw fills all the reels, so they match and the result counts as a jackpot.
        if (const SlotMachineSpinDataConfig* config = ConfigOf(id))
            for (std::int32_t reel = 0; reel < reels; ++reel) result.spinData.push_back(ReelCopy(*config));
        return result;
    }
    if (!randomRewardPool.empty()) {
        Shuffle(randomRewardPool, random);
        // Each reel draws from the full pool and takes nothing out, so a symbol can repeat and a
        // jackpot can also come by chance.
        for (std::int32_t reel = 0; reel < reels; ++reel) {
            const std::string& id =
                randomRewardPool[static_cast<std::size_t>(random.Range(0, static_cast<int>(randomRewardPool.size())))];
            if (const SlotMachineSpinDataConfig* config = ConfigOf(id)) result.spinData.push_back(ReelCopy(*config));
        }
    }
    // A jackpot by chance resets the count just as a forced one does. A spin without reels is no
    // jackpot and adds 1.
    result.spinCountSinceLastJackpot = result.IsJackpot() ? 0 : spinCountSinceLastJackpot + 1;
    return result;
}

std::optional<SlotMachineSpinAnimationConfg> SlotMachineSpinData::GetAnimationConfig(const std::string& rewardId) const {
    for (const SlotMachineSpinAnimationConfg& config : spinAnimationConfigs)
        if (config.rewardId.stringId == rewardId) return config;
    return std::nullopt;
}

}  // namespace Orvyn::Feature::SlotMachine
