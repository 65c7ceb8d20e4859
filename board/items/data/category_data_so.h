#pragma once

#include <string>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame {

// One chain of items (a category): its id and the name the descriptions show.
class BaseCategoryDataSO : public Engine::DataAsset {
public:
    KestrunFramework::ComponentId categoryId;
    std::string categoryName;

    // Keeps the class abstract, as the chain kinds (items, packages) derive from it.
    virtual bool HoldsItems() const = 0;
};
MZ_JSON_RECORD(BaseCategoryDataSO, categoryId, categoryName)

// A chain of board items, one asset per level, and the items that produce it. The item assets
// are named by their data addresses ("items/pizza/1_pizza") and read when first asked for; an
// address that names no item asset is logged and left out.
class CategoryDataSO : public BaseCategoryDataSO {
public:
    std::vector<std::string> baseItemDatas;
    std::vector<KestrunFramework::ComponentId> obtainFromIds;

    bool HoldsItems() const override { return true; }

    // The chain's item assets in their listed order; each is told this chain's name.
    const std::vector<Engine::Ref<BaseItemDataSO>>& ItemDatas() const;
    // By item id, or by level (the first asset of that level); empty when the chain has none.
    Engine::Ref<BaseItemDataSO> GetBaseItemDataSO(const std::string& itemId) const;
    Engine::Ref<BaseItemDataSO> GetBaseItemDataSO(std::int32_t level) const;
    // The id of the chain's first asset of that level; "" and false when the chain has none.
    bool TryGetItemIdByLevel(std::int32_t level, std::string& itemId) const;
    std::vector<std::string> GetObtainItemList() const;
    // The id listed before the given one; "" for the first and for an id not in the chain.
    std::string GetPreviousItemId(const std::string& itemId) const;

private:
    mutable bool resolved_ = false;
    mutable std::vector<Engine::Ref<BaseItemDataSO>> items_;
};
MZ_JSON_RECORD_DERIVED(CategoryDataSO, BaseCategoryDataSO, baseItemDatas, obtainFromIds)

}  // namespace Orvyn::CoreGame
