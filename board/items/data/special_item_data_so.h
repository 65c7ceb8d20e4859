#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/random/random.h"

namespace Orvyn::CoreGame {

// One possible bag of a chest: each id with how many of it the bag holds.
struct SpecialItemData {
    struct ItemData {
        KestrunFramework::ComponentId itemId;
        std::int32_t quantity = 0;
    };
    std::vector<ItemData> items;

    // The bag laid out: each id repeated its quantity times, in list order.
    std::vector<std::string> GetSpawnItem() const {
        std::vector<std::string> bag;
        for (const ItemData& entry : items)
            for (std::int32_t i = 0; i < entry.quantity; ++i) bag.push_back(entry.itemId.stringId);
        return bag;
    }
};
MZ_JSON_RECORD(SpecialItemData::ItemData, itemId, quantity)
MZ_JSON_RECORD(SpecialItemData, items)

// A chest that releases a bag of items. A timer chest must first count down CoolDownTime
// seconds (or be skipped for unlockCost) before it releases anything.
class SpecialItemDataSO : public BaseItemDataSO {
public:
    std::string description;
    bool isEnergyConsumable = false;
    bool isTimerItem = false;
    // Seconds.
    std::int32_t CoolDownTime = 0;
    Foundation::RewardData unlockCost;
    std::vector<SpecialItemData> specialItemData;

    // Every distinct id over all bags, in first-seen order.
    std::optional<std::vector<std::string>> SpawnItemList() const override {
        std::vector<std::string> ids;
        for (const SpecialItemData& bag : specialItemData)
            for (const SpecialItemData::ItemData& entry : bag.items)
                if (std::find(ids.begin(), ids.end(), entry.itemId.stringId) == ids.end())
                    ids.push_back(entry.itemId.stringId);
        return ids;
    }
    std::string GetDescription() const override { return description; }
    std::vector<std::string> GetAllDropItemList() const { return *SpawnItemList(); }

    // One of the bags, each equally likely, laid out; no bag at all gives an empty one.
    std::vector<std::string> GetRandomSpecialItemData(Engine::RandomSource& random = Engine::Random::Source()) const {
        if (specialItemData.empty()) return {};
        const int index = random.Range(0, static_cast<int>(specialItemData.size()));
        return specialItemData[static_cast<std::size_t>(index)].GetSpawnItem();
    }
};
MZ_JSON_RECORD_DERIVED(SpecialItemDataSO, BaseItemDataSO, description, isEnergyConsumable, isTimerItem, CoolDownTime,
                       unlockCost, specialItemData)

}  // namespace Orvyn::CoreGame
