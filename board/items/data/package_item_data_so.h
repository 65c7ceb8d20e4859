#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/random/random.h"
#include "foundation/values/ranges.h"

namespace Orvyn::CoreGame {

// One thing a package may hold: between dropRange.min and dropRange.max copies of the item,
// the copies above the minimum drawn by the weight probability.
struct PackageItemInfo {
    KestrunFramework::ComponentId itemId;
    IntRange dropRange;
    std::int32_t probability = 0;
};
MZ_JSON_RECORD(PackageItemInfo, itemId, dropRange, probability)

// A package's contents are drawn once, when it is made: every entry's minimum, then weighted
// picks up to totalDrops, no entry past its maximum, shuffled. numberOfItem, cost and stock
// belong to the shop and are not read by the board.
class PackageItemDataSO : public BaseItemDataSO {
public:
    std::int32_t numberOfItem = 0;
    Foundation::RewardData cost;
    std::int32_t stock = 0;
    std::int32_t totalDrops = 0;
    std::vector<PackageItemInfo> itemInfos;
    std::string description;

    // A package that asks for more drops than its entries' maxima allow could never be filled:
    // it is logged and holds the sum of the maxima instead.
    void OnLoaded() override;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetSpawnItemsID(); }
    bool IsMaxLevel() const override { return false; }
    std::string GetDescription() const override { return description; }

    std::vector<std::string> GetItemIdList(Engine::RandomSource& random = Engine::Random::Source()) const;
    std::vector<std::int32_t> GetProbabilityList() const;
    std::vector<std::string> GetSpawnItemsID() const;
    static std::int32_t GetNumberOfItemInList(const std::vector<std::string>& list, const PackageItemInfo& entry);
    // The most drops the entries allow.
    std::int64_t SumOfMaxima() const;
};
MZ_JSON_RECORD_DERIVED(PackageItemDataSO, BaseItemDataSO, numberOfItem, cost, stock, totalDrops, itemInfos, description)

}  // namespace Orvyn::CoreGame
