/*
 * Decides what a generator produces on a given drop. The caller passes the sizes of its stacks and
 * a drop index k; two helpers turn k into a stage and a position within it. GetItemIdByIndex then
 * returns the stage's fixed item at that position, or a weighted draw from the pool if there is
 * none. A running first-time tutorial overrides both with the first pool entry. The remaining
 * functions report on the definition or export it.
 */
#include "board/items/data/simple_source_item_data_so.h"

#include "board/items/data/i_tutorial_running_check.h"
#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame {

namespace {

bool IsFirstTimeTutorialRunning() {
    // A definition is read by tools and tests that have no scene; no library means no tutorial.
    if (!KestrunFramework::CustomBehaviour::ml()) return false;
    // Looked up on each call, so the answer follows the tutorial's current state; finding no
    // checker counts as not running.
    const auto* tutorials = KestrunFramework::CustomBehaviour::FindOneInLibrary<ITutorialRunningCheck>();
    return tutorials && tutorials->IsTutorialRunning(Tutorials::TutorialType::FTUE);
}

}  // namespace

std::int32_t SourceDropsData::RandomDropsCount(Engine::RandomSource& random) const {
    if (DropCountRange.max < DropCountRange.min) {
        Engine::Log::Warning("SourceDropsData: the drop count range " + std::to_string(DropCountRange.min) + ".." +
                             std::to_string(DropCountRange.max) + " is reversed; its min is used");
        return DropCountRange.min;
    }
    // The + 1 makes the maximum itself reachable: 2..4 asks for Range(2, 5), and 3..3 can only
    // give 3.
    return random.Range(DropCountRange.min, DropCountRange.max + 1);
}

// Lists the weighted pool only, in order and with duplicates; the stages' fixed items are not
// included.
std::vector<std::string> SimpleSourceItemDataSO::GetAllDropItemList() const {
    std::vector<std::string> ids;
    ids.reserve(sourceItemDataList.size());
    for (const SourceItemData& entry : sourceItemDataList) ids.push_back(entry.itemId.stringId);
    return ids;
}

std::vector<std::int32_t> SimpleSourceItemDataSO::GetProbabilityList() const {
    std::vector<std::int32_t> weights;
    weights.reserve(sourceItemDataList.size());
    for (const SourceItemData& entry : sourceItemDataList) weights.push_back(entry.probability);
    return weights;
}

// The result indexes sourceItemDataList directly, so GetProbabilityList must keep one weight per
// entry in the same order.
int SimpleSourceItemDataSO::SelectedIndex(Engine::RandomSource& random) const {
    return Foundation::ProbabilityCalculator::Calculate(GetProbabilityList(), random);
}

std::string SimpleSourceItemDataSO::GetRandomItem(Engine::RandomSource& random) const {
    const int index = SelectedIndex(random);
    // Catches an index that fits no entry, as with an empty pool; the empty string returned then
    // means no item.
    if (index < 0 || index >= static_cast<int>(sourceItemDataList.size())) {
        Engine::Log::Error("SimpleSourceItemDataSO: " + itemId.stringId + " has an empty pool; it produces nothing");
        return {};
    }
    return sourceItemDataList[static_cast<std::size_t>(index)].itemId.stringId;
}

// Adds up the upper ends of the stages: ranges 2..4 and 1..3 give 7.
std::int32_t SimpleSourceItemDataSO::GetMaxDrops() const {
    std::int32_t total = 0;
    for (const SourceDropsData& stage : sourceDropsDataList) total += stage.DropCountRange.max;
    return total;
}

// Finds the stack in which drop k falls by running totals. Sizes 3 and 2 put k 0 to 2 in stack 0
// and k 3 to 4 in stack 1; a k past the end gives 0.
std::int32_t SimpleSourceItemDataSO::GetCurrentStackIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k) {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < stackSizes.size(); ++i) {
        total += stackSizes[i];
        if (k < total) return static_cast<std::int32_t>(i);
    }
    return 0;
}

// Must walk the sizes just as GetCurrentStackIndex does, since the two results are used as a pair.
// With sizes 3 and 2, k 4 gives 4 - 3 = 1, and a k past the end gives 0. A negative k comes back
// negative, which GetItemIdByIndex checks for.
std::int32_t SimpleSourceItemDataSO::GetCurrentItemIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k) {
    std::int32_t below = 0;
    for (const std::int32_t size : stackSizes) {
        if (k < below + size) return k - below;
        below += size;
    }
    return 0;
}

std::string SimpleSourceItemDataSO::GetItemIdByIndex(const std::vector<std::int32_t>& stackSizes, std::int32_t k,
                                                     Engine::RandomSource& random) const {
    // Comes before the stage look-up, so the tutorial's item also wins over a stage's fixed items.
    if (IsFirstTimeTutorialRunning()) {
        if (sourceItemDataList.empty()) return GetRandomItem(random);  // logs the empty pool
        return sourceItemDataList.front().itemId.stringId;
    }
    const std::int32_t stack = GetCurrentStackIndex(stackSizes, k);
    const std::int32_t position = GetCurrentItemIndex(stackSizes, k);
    // A negative count (a broken record) holds no fixed item; a saved record may also know more
    // stages than the definition until the generator resets it.
    if (position >= 0 && stack < static_cast<std::int32_t>(sourceDropsDataList.size())) {
        // The fixed list may be shorter than the stack: with one fixed id, position 0 returns it
        // and position 1 falls through to the random draw.
        const auto& fixed = sourceDropsDataList[static_cast<std::size_t>(stack)].staticItemIds;
        if (position < static_cast<std::int32_t>(fixed.size()))
            return fixed[static_cast<std::size_t>(position)].stringId;
    }
    return GetRandomItem(random);
}

std::string SimpleSourceItemDataSO::GetDescription() const { return ChainLevelText() + ". Tap to produce items."; }

// Builds a plain copy with ids as text, keeping pool entries and stages in their order.
SourceDataExport SimpleSourceItemDataSO::GetData() const {
    SourceDataExport data;
    data.itemId = itemId.stringId;
    for (const SourceItemData& entry : sourceItemDataList) {
        data.itemSpwamProbabilityData.push_back({entry.itemId.stringId, entry.probability});
    }
    for (const SourceDropsData& stage : sourceDropsDataList) {
        SourceDropsData1& exported = data.sourceDropsDatas.emplace_back();
        exported.itemSpawnTime = stage.itemSpawnTime;
        // Only the lower end of the range is exported, so a 2..4 stage shows as 2.
        exported.dropCount = stage.DropCountRange.min;
        for (const auto& id : stage.staticItemIds) exported.staticItemIds.push_back(id.stringId);
    }
    return data;
}

// Writes the export as JSON to the log at error level and leaves the definition unchanged.
void SimpleSourceItemDataSO::DebugData() const {
    Engine::Log::Error(Foundation::JsonSerializationService::Service().Serialize(GetData()));
}

}  // namespace Orvyn::CoreGame
