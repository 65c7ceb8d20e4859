/*
 * Picks a weighted generator's next item and keeps the counts that steer the choice. Init,
 * LoadData and UpdateLevel set band_, the weights for the current level; GetRandomItem then picks
 * an id and updates data_, whose shares SpawnItemWithAlgo compares with the weights on a later
 * draw. Only data_ is saved. band_ points into the definition, which must outlive its use here.
 */
#include "board/generators/simple_source_spawn_ai.h"

#include <vector>

#include "engine/core/log.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame {

void ItemData::SetProbability(std::int32_t totalSpawnCount) {
    // Integer division drops the fraction: 3 of 11 draws count as 27 percent, a deviation of -3
    // from a weight of 30.
    itemCurrentProbability = totalSpawnCount > 0 ? spawnCount * 100 / totalSpawnCount : 0;
    itemDeviation = itemCurrentProbability - itemOrignalProb;
}

void SimpleSourceSpawnAI::Init(const NewSimpleSourceItemDataSO* asset, std::int32_t level) {
    asset_ = asset;
    SetNewData(level);
}

bool SimpleSourceSpawnAI::LoadData(const std::string& json, const NewSimpleSourceItemDataSO* asset,
                                   std::int32_t level) {
    asset_ = asset;
    std::optional<AllItemPlayerData> saved =
        Foundation::JsonSerializationService::Service().Deserialize<AllItemPlayerData>(json);
    if (!saved) {
        Engine::Log::Warning("SimpleSourceSpawnAI: the saved statistics of " +
                             (asset ? asset->itemId.stringId : std::string()) + " do not read; they start afresh");
        SetNewData(level);
        return false;
    }
    data_ = std::move(*saved);
    band_ = asset ? asset->GetProbabilityDataByLevel(level) : nullptr;
    // Without a band the saved statistics stay as they are, to be judged again when the
    // level moves into one.
    if (!band_) return true;
    // Saved counts stay while they match both the definition's version and the level; otherwise
    // they would be measured against the wrong weights.
    if (data_.dataVersion != asset->itemDataVersion || !data_.IsLevelInRange(level)) SetNewData(level);
    return true;
}

void SimpleSourceSpawnAI::UpdateLevel(std::int32_t level) {
    if (!CanRequiredProbabilityDataChange(level) && band_) return;
    // The saved range holds the level but no band is set yet, so just the pointer is looked up and
    // the counts stay.
    if (!CanRequiredProbabilityDataChange(level)) {
        band_ = asset_ ? asset_->GetProbabilityDataByLevel(level) : nullptr;
        return;
    }
    SetNewData(level);
}

void SimpleSourceSpawnAI::SetNewData(std::int32_t level) {
    band_ = asset_ ? asset_->GetProbabilityDataByLevel(level) : nullptr;
    // Without a band data_ is left untouched. With one, the item counts start at zero but
    // totalSpawnCount goes on, so the plain draws are not repeated.
    if (!band_) return;
    data_.itemDatas.clear();
    data_.levelRange = band_->levelRange;
    data_.dataVersion = asset_->itemDataVersion;
    for (const ItemInfo& info : band_->itemInfos) {
        ItemData item;
        item.itemName = info.itemId.stringId;
        item.itemOrignalProb = info.probability;
        item.itemThreshold = band_->threshold;
        data_.itemDatas[info.itemId.stringId] = item;
    }
}

std::string SimpleSourceSpawnAI::GetRandomItem(bool firstTimeTutorialRunning, Engine::RandomSource& random) {
    if (!band_ || band_->itemInfos.empty()) return {};
    std::string chosen;
    if (firstTimeTutorialRunning)
        chosen = band_->itemInfos.front().itemId.stringId;
    else if (data_.totalSpawnCount < kPlainDraws)
        chosen = SpawnRandomItem(random);
    else
        chosen = SpawnItemWithAlgo(random);
    // The draw is counted after the choice. Since the total changes, the share of every item is
    // worked out again, not just the chosen one's.
    data_.totalSpawnCount += 1;
    if (auto it = data_.itemDatas.find(chosen); it != data_.itemDatas.end()) it->second.spawnCount += 1;
    for (auto& [id, item] : data_.itemDatas) item.SetProbability(data_.totalSpawnCount);
    return chosen;
}

std::string SimpleSourceSpawnAI::SpawnRandomItem(Engine::RandomSource& random) const {
    std::vector<std::int32_t> weights;
    for (const ItemInfo& info : band_->itemInfos) weights.push_back(info.probability);
    const int index = Foundation::ProbabilityCalculator::Calculate(weights, random);
    return index < 0 ? std::string() : band_->itemInfos[static_cast<std::size_t>(index)].itemId.stringId;
}

std::string SimpleSourceSpawnAI::SpawnItemWithAlgo(Engine::RandomSource& random) const {
    std::vector<const ItemData*> candidates;
    // Items too far behind their weight go first; failing those, items not too far ahead. With
    // weights 70 and 30, threshold 5 and shares 60 and 40, the first item is 10 behind and the
    // single candidate; at 72 and 28 both compete by weight.
    for (const auto& [id, item] : data_.itemDatas)
        if (item.IsItemBelowThreshold()) candidates.push_back(&item);
    if (candidates.empty())
        for (const auto& [id, item] : data_.itemDatas)
            if (!item.IsItemAboveThreshold()) candidates.push_back(&item);
    if (candidates.empty()) return SpawnRandomItem(random);
    std::vector<std::int32_t> weights;
    for (const ItemData* item : candidates) weights.push_back(item->itemOrignalProb);
    const int index = Foundation::ProbabilityCalculator::Calculate(weights, random);
    return index < 0 ? std::string() : candidates[static_cast<std::size_t>(index)]->itemName;
}

std::string SimpleSourceSpawnAI::GetAIPlayerData() const {
    return Foundation::JsonSerializationService::Service().Serialize(data_);
}

}  // namespace Orvyn::CoreGame
