#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// A bag generator's bag, cool-down and skip currency.
struct StaticSourceItemData {
    struct ItemData {
        KestrunFramework::ComponentId itemId;
        std::int32_t quantity = 0;
    };

    // Seconds of cool-down after each bag.
    std::int32_t cooldownTime = 0;
    // Only the currency is read: a skip costs one unit of it per started minute.
    Foundation::RewardData rechargeCost;
    // Read through GetSpawnItem and GetAllDropItemList.
    std::vector<ItemData> itemDatas;

    // A new bag: each id repeated its quantity times, in list order.
    std::vector<std::string> GetSpawnItem() const {
        std::vector<std::string> bag;
        for (const ItemData& entry : itemDatas)
            for (std::int32_t i = 0; i < entry.quantity; ++i) bag.push_back(entry.itemId.stringId);
        return bag;
    }
    // One id per entry, in list order (an id with two entries is listed twice).
    std::vector<std::string> GetAllDropItemList() const {
        std::vector<std::string> ids;
        for (const ItemData& entry : itemDatas) ids.push_back(entry.itemId.stringId);
        return ids;
    }
};
MZ_JSON_RECORD(StaticSourceItemData::ItemData, itemId, quantity)
MZ_JSON_RECORD(StaticSourceItemData, cooldownTime, rechargeCost, itemDatas)

// The definition of a bag generator: a fixed bag drawn without replacement, a cool-down after
// each bag, and after totalStack bags (0: never) the break that leaves its reward items.
class StaticSourceItemDataSO : public BaseItemDataSO {
public:
    // Percent of the cool-down one watched advert removes.
    std::int32_t rechargePercentageForAd = 0;
    std::string description;
    // The first takes the generator's own cell.
    std::vector<KestrunFramework::ComponentId> rewardItemsAtBreakSource;
    std::int32_t totalStack = 0;
    Foundation::RewardData sellingCost;
    StaticSourceItemData _staticSourceItemData;

    std::int32_t CoolDownTime() const { return _staticSourceItemData.cooldownTime; }
    const Foundation::RewardData& RechargeCost() const { return _staticSourceItemData.rechargeCost; }
    std::vector<std::string> GetSpawnItems() const { return _staticSourceItemData.GetSpawnItem(); }
    std::vector<std::string> GetAllDropItemList() const { return _staticSourceItemData.GetAllDropItemList(); }
    std::optional<std::vector<std::string>> SpawnItemList() const override { return GetAllDropItemList(); }
    std::string GetDescription() const override { return description; }
};
MZ_JSON_RECORD_DERIVED(StaticSourceItemDataSO, BaseItemDataSO, rechargePercentageForAd, description,
                       rewardItemsAtBreakSource, totalStack, sellingCost, _staticSourceItemData)

// A bag generator that releases into the cells around it by itself, one item every
// itemSpwanTime seconds.
class AutomaticSourceItemDataSO : public StaticSourceItemDataSO {
public:
    std::int32_t itemSpwanTime = 0;

    // "Beehive Level 2.Items will spawn automatically. " (the game's text, blanks as they are).
    std::string GetDescription() const override {
        return ChainLevelText() + ".Items will spawn automatically. ";
    }
};
MZ_JSON_RECORD_DERIVED(AutomaticSourceItemDataSO, StaticSourceItemDataSO, itemSpwanTime)

}  // namespace Orvyn::CoreGame
