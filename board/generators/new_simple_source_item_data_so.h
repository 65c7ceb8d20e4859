#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/ranges.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// One entry of the weighted generator's cool-down table: after spawnCount taps a cooldown of
// seconds starts, skipped in rechargeCost's currency.
struct ItemTimerData {
    std::int32_t spawnCount = 0;
    std::int32_t seconds = 0;
    Foundation::RewardData rechargeCost;
};
MZ_JSON_RECORD(ItemTimerData, spawnCount, seconds, rechargeCost)

struct ItemInfo {
    KestrunFramework::ComponentId itemId;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(ItemInfo, itemId, probability)

// A level band: its items with their weights, read as percent of all draws, and how many
// percentage points an item's share may stray before the balancing steps in.
struct ItemProbabilityData {
    IntRange levelRange;
    std::vector<ItemInfo> itemInfos;
    std::int32_t threshold = 0;

    bool IsLevelInRange(std::int32_t level) const { return levelRange.IsInRange(level); }
};
MZ_JSON_RECORD(ItemProbabilityData, levelRange, itemInfos, threshold)

// The definition of a weighted generator: a fixed energy price per tap, the level bands its
// items are drawn from and the cyclic table of its cooldowns.
class NewSimpleSourceItemDataSO : public BaseItemDataSO {
public:
    static constexpr const char* kNoBandError = "Probaility data can not found. ";

    Foundation::RewardData sellingCost;
    std::int32_t rechargePercentageForAd = 0;
    std::int32_t energyCount = 1;
    // A saved timer record is reused only with the same version.
    std::int32_t timerDataVersion = 0;
    // After at least this long without a tap the table starts again from its first entry.
    std::int32_t resetTimeGap = 0;
    std::vector<ItemTimerData> itemTimerDatas;
    // Saved draw statistics are reused only with the same version.
    std::int32_t itemDataVersion = 0;
    std::vector<ItemProbabilityData> itemProbabilityDatas;

    // Every item of every band, each once, in order of first appearance.
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetAllDropItemList(); }
    std::vector<std::string> GetAllDropItemList() const;
    // The first band holding the level; none (with the error line) when no band does.
    const ItemProbabilityData* GetProbabilityDataByLevel(std::int32_t level) const;
    std::string GetDescription() const override { return ChainLevelText() + "."; }
};
MZ_JSON_RECORD_DERIVED(NewSimpleSourceItemDataSO, BaseItemDataSO, sellingCost, rechargePercentageForAd, energyCount,
                       timerDataVersion, resetTimeGap, itemTimerDatas, itemDataVersion, itemProbabilityDatas)

}  // namespace Orvyn::CoreGame
