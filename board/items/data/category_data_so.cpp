/*
 * Resolves a chain's item addresses on first use, gives each loaded item the chain's name and
 * caches the result in listed order. The look-ups by id, by level and by predecessor all walk that
 * cached list, so the first of them triggers the loading.
 */
#include "board/items/data/category_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

const std::vector<Engine::Ref<BaseItemDataSO>>& CategoryDataSO::ItemDatas() const {
    if (resolved_) return items_;
    // Marks the list as resolved even if some addresses fail, so each bad address is logged once
    // per chain object.
    resolved_ = true;
    for (const std::string& address : baseItemDatas) {
        Engine::Ref<BaseItemDataSO> item = Engine::DataAssets::Load<BaseItemDataSO>(address);
        if (!item) {
            Engine::Log::Warning("CategoryDataSO: " + categoryId.stringId + " lists \"" + address +
                                 "\", which is no item asset; left out of the chain");
            continue;
        }
        // Done before the item is stored, so an item reached through this chain already has its
        // name.
        item->SetCategoryName(categoryName);
        items_.push_back(item);
    }
    return items_;
}

Engine::Ref<BaseItemDataSO> CategoryDataSO::GetBaseItemDataSO(const std::string& itemId) const {
    for (const auto& item : ItemDatas()) {
        if (item && item->itemId.stringId == itemId) return item;
    }
    return {};
}

// Matches the level field, not the position: if level 2 of 1, 2, 3 fails to load, asking for 3
// still finds the level 3 item.
Engine::Ref<BaseItemDataSO> CategoryDataSO::GetBaseItemDataSO(std::int32_t level) const {
    for (const auto& item : ItemDatas()) {
        if (item && item->level == level) return item;
    }
    return {};
}

// Overwrites itemId on failure too, so a caller cannot keep a default in it.
bool CategoryDataSO::TryGetItemIdByLevel(std::int32_t level, std::string& itemId) const {
    const Engine::Ref<BaseItemDataSO> item = GetBaseItemDataSO(level);
    itemId = item ? item->itemId.stringId : std::string();
    return static_cast<bool>(item);
}

std::vector<std::string> CategoryDataSO::GetObtainItemList() const {
    std::vector<std::string> ids;
    ids.reserve(obtainFromIds.size());
    for (const auto& id : obtainFromIds) ids.push_back(id.stringId);
    return ids;
}

// Carries the last id seen while walking: in a, b, c, asking for c returns b. If b was left out at
// loading, the answer is a.
std::string CategoryDataSO::GetPreviousItemId(const std::string& itemId) const {
    std::string previous;
    for (const auto& item : ItemDatas()) {
        if (!item) continue;
        if (item->itemId.stringId == itemId) return previous;
        previous = item->itemId.stringId;
    }
    return {};
}

}  // namespace Orvyn::CoreGame
