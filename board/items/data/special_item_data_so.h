#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

// One possible bag of a chest: each id with how many of it the bag holds.
struct SpecialItemData {
    struct ItemData {
        KestrunFramework::ComponentId itemId;
        std::int32_t quantity = 0;
    };
    std::vector<ItemData> items;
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
};
MZ_JSON_RECORD_DERIVED(SpecialItemDataSO, BaseItemDataSO, description, isEnergyConsumable, isTimerItem, CoolDownTime,
                       unlockCost, specialItemData)

}  // namespace Orvyn::CoreGame
