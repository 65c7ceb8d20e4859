#pragma once

#include <string>
#include <vector>

#include "board/items/base_item.h"
#include "board/items/data/base_item_data_so.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/gifts/i_items_factory.h"
#include "persistence/gifts/item_id_replace_data_so.h"

namespace Orvyn::CoreGame {

class BoardItemDataHandler;

// The template of one item kind and the kind it makes, so that the factory picks a template
// without building one.
struct BaseItemTemplate {
    CoreGame::ItemType itemType = CoreGame::ItemType::None;
    Engine::Prefab prefab;
    // Where kinds share an item type (the timed and the weighted generator), the asset tells
    // them apart: a template that refuses an asset is passed over. None accepts every asset.
    bool (*acceptsAsset)(const BaseItemDataSO& asset) = nullptr;
};

// Makes the main board's items: picks the template of the item's kind, clones it under the
// factory's own object and sets it up fresh from its data asset or from its saved text.
// Retired ids become their replacements; ids the catalogue does not know become "1_Gem" with
// a warning, so a save from a newer or older content set still opens.
//
// The gift queue asks the same factory for item data, so it also answers the persistence
// layer's IItemsFactory.
class ItemsFactory : public KestrunFramework::CustomBehaviour, public IItemsFactory, public Persistence::IItemsFactory {
public:
    static constexpr const char* DefaultMissingItemId = "1_Gem";

    // ---- Set by the scene builder ----
    // One template per item kind, told apart by their ItemType (ItemTemplates makes them).
    std::vector<BaseItemTemplate> baseItems;
    Engine::Ref<Persistence::ItemIdReplaceDataSO> _itemIdReplaceDataSO;

    void Init() override {}

    // The asset of the id, else the default item's (isDefault set, logged); none when even the
    // default is missing.
    Engine::Ref<BaseItemDataSO> GetItemDataSO(const std::string& itemId, bool& isDefault) const;
    Engine::Ref<BaseItemDataSO> GetItemDataSO(const std::string& itemId) const;

    // A new, uninitialised instance of the template of that kind (the last such template), a
    // child of the factory; none without a template.
    BaseItem* GetItemByType(ItemType type);
    // The same, passing over the templates that refuse the asset.
    BaseItem* GetItemByType(ItemType type, const BaseItemDataSO* asset);
    BaseItem* GenerateItem(ItemType type, Engine::Ref<BaseItemDataSO> asset);
    BaseItem* GenerateItem(Engine::Ref<BaseItemDataSO> asset);
    // A new item of the id (the default item for an unknown id).
    BaseItem* GetItem(const std::string& itemId);
    // A new item of the id made with the given kind; an unknown id gives the default item of
    // its own kind.
    BaseItem* GetItemByType(const std::string& itemId, ItemType type);
    // The item a saved cell holds: a retired id gives a fresh item of its replacement, an
    // unknown id a fresh default item, any other the item restored from its record.
    BaseItem* LoadItem(const Persistence::CellPlayerData& cell);
    // A text that does not read as a cell record gives no item (logged).
    BaseItem* LoadItem(const std::string& cellJson);
    BaseItem* GenerateItem(ItemType type, const std::string& itemId, const std::string& data);
    bool NeedToReplaceItem(const std::string& itemId) const;
    // A storage slot's item: the replacement or the default item fresh, else restored.
    BaseItem* GenerateItemForStorage(const std::string& itemId, const std::string& data);

    // Persistence::IItemsFactory: what the gift queue reads of the asset (with the fallback).
    std::optional<Persistence::BoardItemInfo> GetItemInfoOrDefault(const std::string& itemId) const override;

private:
    BoardItemDataHandler* Catalogue() const;
    std::string ReplacementOf(const std::string& itemId) const;
};

}  // namespace Orvyn::CoreGame
