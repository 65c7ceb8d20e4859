#pragma once

#include <cstdint>
#include <string>

#include "board/generators/new_simple_source_item_data_so.h"
#include "engine/json/json_record.h"
#include "engine/json/ordered_map.h"
#include "engine/random/random.h"
#include "foundation/values/ranges.h"

namespace Orvyn::CoreGame {

// One item of a band as the weighted generator counts it.
struct ItemData {
    std::string itemName;
    std::int32_t spawnCount = 0;
    std::int32_t itemOrignalProb = 0;
    // Its share of all draws, whole percent.
    std::int32_t itemCurrentProbability = 0;
    std::int32_t itemDeviation = 0;
    std::int32_t itemThreshold = 0;

    // Clearly under-produced: its share is more than the threshold below its weight.
    bool IsItemBelowThreshold() const { return itemCurrentProbability - itemOrignalProb < -itemThreshold; }
    bool IsItemAboveThreshold() const { return itemCurrentProbability - itemOrignalProb > itemThreshold; }
    void SetProbability(std::int32_t totalSpawnCount);
};
MZ_JSON_RECORD(ItemData, itemName, spawnCount, itemOrignalProb, itemCurrentProbability, itemDeviation, itemThreshold)

// The saved statistics of one weighted generator, kept in the band's order.
struct AllItemPlayerData {
    std::int32_t dataVersion = 0;
    IntRange levelRange;
    // Every draw of the generator; a new band does not reset it.
    std::int32_t totalSpawnCount = 0;
    Engine::OrderedMap<std::string, ItemData> itemDatas;

    bool IsLevelInRange(std::int32_t level) const { return levelRange.IsInRange(level); }
};
MZ_JSON_RECORD(AllItemPlayerData, dataVersion, levelRange, totalSpawnCount, itemDatas)

// Chooses the weighted generator's items: plain weighted draws for the first ten, then draws
// that favour the items whose share has fallen behind their weight, so that over time each
// item comes out about as often as its weight says.
class SimpleSourceSpawnAI {
public:
    static constexpr std::int32_t kPlainDraws = 10;

    // Fresh statistics for the band of the level.
    void Init(const NewSimpleSourceItemDataSO* asset, std::int32_t level);
    // The saved statistics, reused when they were built for this version and the level's band;
    // false when the text does not read (fresh statistics are built then).
    bool LoadData(const std::string& json, const NewSimpleSourceItemDataSO* asset, std::int32_t level);
    // A level outside the band in use builds the statistics of the new band.
    void UpdateLevel(std::int32_t level);
    bool CanRequiredProbabilityDataChange(std::int32_t level) const { return !data_.IsLevelInRange(level); }

    // One counted draw; "" while no band holds the level (nothing is counted then).
    std::string GetRandomItem(bool firstTimeTutorialRunning,
                              Engine::RandomSource& random = Engine::Random::Source());
    std::string GetAIPlayerData() const;

    bool HasBand() const { return band_ != nullptr; }
    const AllItemPlayerData& Data() const { return data_; }

private:
    void SetNewData(std::int32_t level);
    std::string SpawnRandomItem(Engine::RandomSource& random) const;
    std::string SpawnItemWithAlgo(Engine::RandomSource& random) const;

    const NewSimpleSourceItemDataSO* asset_ = nullptr;
    const ItemProbabilityData* band_ = nullptr;
    AllItemPlayerData data_;
};

}  // namespace Orvyn::CoreGame
