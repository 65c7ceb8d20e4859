/*
 * Turns item ids, data assets and saved cell text into items on the board. Ids are resolved to an
 * asset by GetItemDataSO, GetItemByType then picks and clones a template, and the caller finishes
 * the bare clone with Init for a fresh item or LoadItem for a restored one. Retired ids are
 * swapped in the two paths that read saved data, the cell loading and GenerateItemForStorage;
 * GetItem takes its id as given.
 */
#include "board/grid/items_factory.h"

#include "board/grid/board_item_data_handler.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "persistence/gameplay/item_player_data.h"

namespace Orvyn::CoreGame {

namespace {

std::string TypeText(ItemType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

// Without ml() there is no catalogue. Look-ups then find neither the id nor the default item, and
// end in the logged error with no asset.
BoardItemDataHandler* ItemsFactory::Catalogue() const { return ml() ? Require<BoardItemDataHandler>() : nullptr; }

// With no replacement table an id maps to itself, so NeedToReplaceItem is false for it.
std::string ItemsFactory::ReplacementOf(const std::string& itemId) const {
    return _itemIdReplaceDataSO ? _itemIdReplaceDataSO->GetReplaceItemId(itemId) : itemId;
}

Engine::Ref<BaseItemDataSO> ItemsFactory::GetItemDataSO(const std::string& itemId, bool& isDefault) const {
    isDefault = false;
    BoardItemDataHandler* catalogue = Catalogue();
    if (!itemId.empty() && catalogue) {
        if (auto asset = catalogue->GetBaseItemDataSO(itemId)) return asset;
    }
    // Set before the fallback is looked up, so it is also true when nothing is returned; callers
    // check the asset first. Asking for "1_Gem" itself leaves it false as long as the catalogue
    // has that asset.
    isDefault = true;
    Engine::Ref<BaseItemDataSO> fallback =
        catalogue ? catalogue->GetBaseItemDataSO(DefaultMissingItemId) : Engine::Ref<BaseItemDataSO>();
    if (!fallback) {
        Engine::Log::Error("Default missing item data not found: 1_Gem");
        return {};
    }
    Engine::Log::Warning("Item data not found for itemId [" + itemId + "]. Using default item [1_Gem].");
    return fallback;
}

Engine::Ref<BaseItemDataSO> ItemsFactory::GetItemDataSO(const std::string& itemId) const {
    bool isDefault = false;
    return GetItemDataSO(itemId, isDefault);
}

BaseItem* ItemsFactory::GetItemByType(ItemType type) { return GetItemByType(type, nullptr); }

// Runs through the whole list without stopping, so a later match replaces an earlier one. With two
// Source templates and an asset that just the first accepts, chosen is the first and lastOfType
// the second; if both refuse it, the second is used. The clone comes back without Init or
// LoadItem, which the caller must run.
BaseItem* ItemsFactory::GetItemByType(ItemType type, const BaseItemDataSO* asset) {
    const BaseItemTemplate* chosen = nullptr;
    const BaseItemTemplate* lastOfType = nullptr;
    for (const BaseItemTemplate& candidate : baseItems) {
        if (candidate.itemType != type || !candidate.prefab) continue;
        lastOfType = &candidate;
        if (!asset || !candidate.acceptsAsset || candidate.acceptsAsset(*asset)) chosen = &candidate;
    }
    // An asset no template of its type takes still keeps its item on the board.
    if (!chosen) chosen = lastOfType;
    if (!chosen) {
        Engine::Log::Error("ItemsFactory: no item template of item type " + TypeText(type));
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(chosen->prefab, transform(), false);
    if (!made) return nullptr;
    auto* item = made->GetComponent<BaseItem>();
    // Catches a template listed under the wrong type or lacking an item component. The clone is
    // already a child of the factory, so it is destroyed and not left behind.
    if (!item || item->ItemType() != type) {
        Engine::Log::Error("ItemsFactory: the template \"" + chosen->prefab.address() +
                           "\" makes no item of item type " + TypeText(type));
        Engine::Destroy(made);
        return nullptr;
    }
    // Registered like every clone of the board, so that look-ups find the item and destroying
    // the board (which unregisters its whole hierarchy) finds it registered.
    if (ml()) CacheReference(item, true);
    return item;
}

// The type may differ from the asset's own, which lets a caller make, say, a bubble around an
// ordinary item's asset.
BaseItem* ItemsFactory::GenerateItem(ItemType type, Engine::Ref<BaseItemDataSO> asset) {
    if (!asset) return nullptr;
    BaseItem* item = GetItemByType(type, asset.get());
    if (item) item->Init(asset);
    return item;
}

BaseItem* ItemsFactory::GenerateItem(Engine::Ref<BaseItemDataSO> asset) {
    if (!asset) return nullptr;
    return GenerateItem(asset->itemType, asset);
}

BaseItem* ItemsFactory::GetItem(const std::string& itemId) { return GenerateItem(GetItemDataSO(itemId)); }

BaseItem* ItemsFactory::GetItemByType(const std::string& itemId, ItemType type) {
    bool isDefault = false;
    Engine::Ref<BaseItemDataSO> asset = GetItemDataSO(itemId, isDefault);
    if (!asset) return nullptr;
    // The requested type was meant for the unknown id, so the default item is built as its own
    // type instead.
    return isDefault ? GenerateItem(asset) : GenerateItem(type, asset);
}

// A record that does not read gives an empty id. That id is not replaced, GetItemDataSO answers it
// with the default asset, and the cell ends up with a fresh default item instead of none.
BaseItem* ItemsFactory::LoadItem(const Persistence::CellPlayerData& cell) {
    const auto record = Persistence::DeserializeItemData<Persistence::BaseItemPlayerData>(cell.data);
    const std::string itemId = record ? record->itemId : std::string();
    // Neither the saved data nor the saved type is passed on, because both describe the retired
    // item; the type comes from the replacement's asset.
    if (NeedToReplaceItem(itemId)) return GenerateItem(GetItemDataSO(ReplacementOf(itemId)));
    return GenerateItem(cell.itemType, itemId, cell.data);
}

BaseItem* ItemsFactory::LoadItem(const std::string& cellJson) {
    const auto cell = Persistence::DeserializeItemData<Persistence::CellPlayerData>(cellJson);
    if (!cell) {
        Engine::Log::Warning("ItemsFactory.LoadItem: the saved cell does not read as a cell record; no item is made");
        return nullptr;
    }
    return LoadItem(*cell);
}

BaseItem* ItemsFactory::GenerateItem(ItemType type, const std::string& itemId, const std::string& data) {
    bool isDefault = false;
    Engine::Ref<BaseItemDataSO> asset = GetItemDataSO(itemId, isDefault);
    if (!asset) return nullptr;
    if (isDefault) return GenerateItem(asset);
    // A saved kind the factory has no template for would lose the item; its asset's own kind
    // keeps it on the board.
    bool known = false;
    for (const BaseItemTemplate& candidate : baseItems) known = known || candidate.itemType == type;
    if (!known) {
        Engine::Log::Warning("ItemsFactory: the saved item " + itemId + " names item type " + TypeText(type) +
                             ", which has no template; made as its asset's type " + TypeText(asset->itemType));
        // Just the kind changes here: the saved data is still loaded into the item below.
        type = asset->itemType;
    }
    BaseItem* item = GetItemByType(type, asset.get());
    if (item) item->LoadItem(data, asset);
    return item;
}

bool ItemsFactory::NeedToReplaceItem(const std::string& itemId) const {
    if (itemId.empty()) return false;
    return ReplacementOf(itemId) != itemId;
}

// No saved type is passed in, so the asset decides the kind. The data is loaded when it belongs to
// the very id being made; a replacement or default item gets Init, as the data describes another
// item.
BaseItem* ItemsFactory::GenerateItemForStorage(const std::string& itemId, const std::string& data) {
    const bool replaced = NeedToReplaceItem(itemId);
    bool isDefault = false;
    Engine::Ref<BaseItemDataSO> asset = GetItemDataSO(replaced ? ReplacementOf(itemId) : itemId, isDefault);
    if (!asset) return nullptr;
    BaseItem* item = GetItemByType(asset->itemType, asset.get());
    if (!item) return nullptr;
    if (replaced || isDefault)
        item->Init(asset);
    else
        item->LoadItem(data, asset);
    return item;
}

// An unknown id reports the default item's category, type and level; there is no answer only when
// the default asset is missing too.
std::optional<Persistence::BoardItemInfo> ItemsFactory::GetItemInfoOrDefault(const std::string& itemId) const {
    Engine::Ref<BaseItemDataSO> asset = GetItemDataSO(itemId);
    if (!asset) return std::nullopt;
    return Persistence::BoardItemInfo{asset->categoryId.stringId, asset->itemType, asset->level};
}

}  // namespace Orvyn::CoreGame
