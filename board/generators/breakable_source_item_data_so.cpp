/*
 * Answers a breakable generator's questions about its definition: which item a tap yields, which
 * reward the break leaves and how long each stack waits. Items come from a stack's fixed list
 * where it has an entry, otherwise from a weighted draw over the shared pool; rewards have a
 * weighted pool of their own. An empty id means that nothing is produced.
 */
#include "board/generators/breakable_source_item_data_so.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame {

// Covers the random pool only, without the stacks' fixed items or the break rewards.
std::vector<std::string> BreakableSourceItemDataSO::GetAllDropItemList() const {
    std::vector<std::string> ids;
    for (const SourceItemData& entry : sourceItemDataList) ids.push_back(entry.itemId.stringId);
    return ids;
}

// An index outside the stacks or past the fixed items is no error; it leads to the random draw.
std::string BreakableSourceItemDataSO::GetItemIdByIndex(std::int32_t stackIndex, std::int32_t itemIndex,
                                                        Engine::RandomSource& random) const {
    if (stackIndex >= 0 && stackIndex < static_cast<std::int32_t>(sourceDropsDataList.size())) {
        const auto& fixed = sourceDropsDataList[static_cast<std::size_t>(stackIndex)].staticItemIds;
        if (itemIndex >= 0 && itemIndex < static_cast<std::int32_t>(fixed.size()))
            return fixed[static_cast<std::size_t>(itemIndex)].stringId;
    }
    return GetRandomItem(random);
}

// One weight per pool entry in the same order, since the drawn index is used directly on the pool.
// Leaving an entry out here would shift the result to the wrong item.
std::vector<std::int32_t> BreakableSourceItemDataSO::GetProbabilityList() const {
    std::vector<std::int32_t> weights;
    for (const SourceItemData& entry : sourceItemDataList) weights.push_back(entry.probability);
    return weights;
}

int BreakableSourceItemDataSO::SelectedIndex(Engine::RandomSource& random) const {
    return Foundation::ProbabilityCalculator::Calculate(GetProbabilityList(), random);
}

std::string BreakableSourceItemDataSO::GetRandomItem(Engine::RandomSource& random) const {
    const int index = SelectedIndex(random);
    if (index < 0) {
        Engine::Log::Error("BreakableSourceItemDataSO: " + itemId.stringId + " has an empty pool; it produces nothing");
        return {};
    }
    return sourceItemDataList[static_cast<std::size_t>(index)].itemId.stringId;
}

std::vector<std::int32_t> BreakableSourceItemDataSO::GetRewardProbabilityList() const {
    std::vector<std::int32_t> weights;
    for (const BreakableSourceRewardData& entry : breakableSourceRewardDatas) weights.push_back(entry.probability);
    return weights;
}

int BreakableSourceItemDataSO::RewardSelectedIndex(Engine::RandomSource& random) const {
    if (breakableSourceRewardDatas.empty()) return -1;
    return Foundation::ProbabilityCalculator::Calculate(GetRewardProbabilityList(), random);
}

// Having no reward is a normal case, so unlike GetRandomItem it logs nothing.
std::string BreakableSourceItemDataSO::GetRewardItem(Engine::RandomSource& random) const {
    const int index = RewardSelectedIndex(random);
    return index < 0 ? std::string() : breakableSourceRewardDatas[static_cast<std::size_t>(index)].itemId.stringId;
}

std::int32_t BreakableSourceItemDataSO::GetIntervalTime(std::int32_t index) const {
    // Tested first because std::clamp needs its upper bound not to be below its lower one, and an
    // empty list would make it -1.
    if (sourceDropsDataList.empty()) return 0;
    const auto last = static_cast<std::int32_t>(sourceDropsDataList.size()) - 1;
    // Callers may ask one past the end: with three stacks, index 3 gives the time of stack 2.
    return sourceDropsDataList[static_cast<std::size_t>(std::clamp(index, 0, last))].itemSpawnTime;
}

std::int32_t BreakableSourceItemDataSO::GetMaxDrops() const {
    std::int32_t total = 0;
    for (const SourceDropsData& stack : sourceDropsDataList) total += stack.DropCountRange.max;
    // Ranges of 3 to 5 and 4 to 6 add up to 11.
    return total;
}

// Replaces the stacks with a single one holding each reward once per unit: two of one and one of
// another make three fixed items. Equal minimum and maximum pin the drop count to that number, so
// each fixed item has its tap and none is drawn at random.
void BreakableSourceItemDataSO::UseRewardStack(const std::vector<Foundation::RewardData>& rewards) {
    SourceDropsData stack;
    for (const Foundation::RewardData& reward : rewards)
        for (std::int32_t i = 0; i < reward.quantity; ++i) stack.staticItemIds.push_back(reward.rewardId);
    stack.DropCountRange.min = stack.DropCountRange.max = static_cast<std::int32_t>(stack.staticItemIds.size());
    stack.itemSpawnTime = 0;
    sourceDropsDataList = {stack};
}

}  // namespace Orvyn::CoreGame
