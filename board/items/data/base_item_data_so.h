#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/items/data/bubble_data.h"
#include "board/items/item_ids.h"
#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The content of one item of a chain, authored as a data asset and never written by the game.
// The board never parses an item id: level, chain and next item come from here, and a
// nextItemId of "None" ends the chain.
class BaseItemDataSO : public Engine::DataAsset {
public:
    KestrunFramework::ComponentId categoryId;
    KestrunFramework::ComponentId itemId;
    ItemType itemType = ItemType::None;
    KestrunFramework::ComponentId nextItemId;
    std::int32_t level = 0;
    std::string itemName;
    // The info bar offers delete instead of sell.
    bool isDeletable = false;
    // The price of unwrapping the wrapped form of this item.
    Foundation::RewardData wrappedUnlockCost;
    BubbleData bubbleData;

    // The ids the item produces or holds, for the information popup; nullopt when it gives none.
    virtual std::optional<std::vector<std::string>> SpawnItemList() const = 0;
    virtual bool IsMaxLevel() const { return nextItemId.stringId == ItemIDConstants::ItemID_None; }
    virtual std::string GetDescription() const = 0;
    // The multi-stage and dig board events hand their rewards to assets that carry some.
    virtual void SetMSBRewardData(const std::vector<Foundation::RewardData>& rewards) { (void)rewards; }
    virtual void SetMineBoardRewardData(const std::vector<Foundation::RewardData>& rewards) { (void)rewards; }

    // Generators: StaticWrappedSource wraps a generator but is not one itself.
    static bool IsSourceItem(ItemType type);

    // The name of the chain this asset belongs to, told by the chain asset that lists it; the
    // category id's text while no loaded chain lists it.
    const std::string& CategoryName() const { return categoryName_.empty() ? categoryId.stringId : categoryName_; }
    void SetCategoryName(std::string name) { categoryName_ = std::move(name); }

protected:
    // "<chain> Level <level>" and what follows, the start of most kinds' descriptions.
    std::string ChainLevelText() const { return CategoryName() + " Level " + std::to_string(level); }

private:
    std::string categoryName_;
};
MZ_JSON_RECORD(BaseItemDataSO, categoryId, itemId, itemType, nextItemId, level, itemName, isDeletable,
               wrappedUnlockCost, bubbleData)

}  // namespace Orvyn::CoreGame
