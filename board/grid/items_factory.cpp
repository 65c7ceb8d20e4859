#include "board/grid/items_factory.h"

#include <functional>
#include <map>

#include "board/items/data/board_items_data_so.h"
#include "board/items/kinds/automatic_static_source_item.h"
#include "board/items/kinds/box_item.h"
#include "board/items/kinds/breakable_source_item.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/package_item.h"
#include "board/items/kinds/reward_selection_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/simple_source_item.h"
#include "board/items/kinds/special_item.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "board/items/kinds/static_wraped_source_item.h"
#include "board/items/kinds/wraped_item.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "persistence/gameplay/item_player_data.h"

// Links the board until the catalogue-backed factory lands: known ids of the catalogues under
// the data folder, one kind per item type, no replacement and no fallback.
namespace Orvyn::CoreGame {

namespace {

template <class Kind>
BaseItem* Make(Engine::Transform* parent) {
    return Engine::GameObject::Create("Item", parent)->AddComponent<Kind>();
}

BaseItem* MakeKind(ItemType type, Engine::Transform* parent) {
    static const std::map<ItemType, BaseItem* (*)(Engine::Transform*)> kinds{
        {ItemType::Simple, &Make<SimpleItem>},
        {ItemType::Source, &Make<SimpleSourceItem>},
        {ItemType::Wrapped, &Make<WrapedItem>},
        {ItemType::Bubble, &Make<BubbleItem>},
        {ItemType::Special, &Make<SpecialItem>},
        {ItemType::Collectable, &Make<CollectableItem>},
        {ItemType::Package, &Make<PackageItem>},
        {ItemType::Box, &Make<BoxItem>},
        {ItemType::Breakable, &Make<BreakableSourceItem>},
        {ItemType::StaticSimpleSource, &Make<StaticSimpleSourceItem>},
        {ItemType::StaticWrappedSource, &Make<StaticWrapedSourceItem>},
        {ItemType::AutomaticStaticSimpleSource, &Make<AutomaticStaticSourceItem>},
        {ItemType::RewardSelection, &Make<RewardSelectionItem>},
    };
    auto it = kinds.find(type);
    return it == kinds.end() ? nullptr : it->second(parent);
}

}  // namespace

Engine::Ref<BaseItemDataSO> ItemsFactory::GetItemDataSO(const std::string& itemId, bool& isDefault) const {
    isDefault = false;
    for (const auto& catalogue : Engine::DataAssets::LoadAll<BoardItemsDataSO>()) {
        if (auto chain = catalogue->GetCategorySOByItemId(itemId)) return chain->GetBaseItemDataSO(itemId);
    }
    isDefault = true;
    Engine::Log::Warning("Item data not found for itemId [" + itemId + "].");
    return {};
}

Engine::Ref<BaseItemDataSO> ItemsFactory::GetItemDataSO(const std::string& itemId) const {
    bool isDefault = false;
    return GetItemDataSO(itemId, isDefault);
}

BaseItem* ItemsFactory::GetItemByType(ItemType type) { return MakeKind(type, transform()); }

BaseItem* ItemsFactory::GenerateItem(ItemType type, Engine::Ref<BaseItemDataSO> asset) {
    if (!asset) return nullptr;
    BaseItem* item = GetItemByType(type);
    if (item) item->Init(asset);
    return item;
}

BaseItem* ItemsFactory::GenerateItem(Engine::Ref<BaseItemDataSO> asset) {
    return asset ? GenerateItem(asset->itemType, asset) : nullptr;
}

BaseItem* ItemsFactory::GetItem(const std::string& itemId) { return GenerateItem(GetItemDataSO(itemId)); }

BaseItem* ItemsFactory::GetItemByType(const std::string& itemId, ItemType type) {
    return GenerateItem(type, GetItemDataSO(itemId));
}

BaseItem* ItemsFactory::LoadItem(const Persistence::CellPlayerData& cell) {
    auto record = Persistence::DeserializeItemData<Persistence::BaseItemPlayerData>(cell.data);
    return record ? GenerateItem(cell.itemType, record->itemId, cell.data) : nullptr;
}

BaseItem* ItemsFactory::LoadItem(const std::string& cellJson) {
    auto cell = Persistence::DeserializeItemData<Persistence::CellPlayerData>(cellJson);
    return cell ? LoadItem(*cell) : nullptr;
}

BaseItem* ItemsFactory::GenerateItem(ItemType type, const std::string& itemId, const std::string& data) {
    auto asset = GetItemDataSO(itemId);
    if (!asset) return nullptr;
    BaseItem* item = GetItemByType(type);
    if (item) item->LoadItem(data, asset);
    return item;
}

bool ItemsFactory::NeedToReplaceItem(const std::string&) const { return false; }

BaseItem* ItemsFactory::GenerateItemForStorage(const std::string& itemId, const std::string& data) {
    auto asset = GetItemDataSO(itemId);
    return asset ? GenerateItem(asset->itemType, itemId, data) : nullptr;
}

std::optional<Persistence::BoardItemInfo> ItemsFactory::GetItemInfoOrDefault(const std::string&) const {
    return std::nullopt;
}

}  // namespace Orvyn::CoreGame
