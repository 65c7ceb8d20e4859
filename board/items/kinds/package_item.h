#pragma once

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// A package that releases the items it holds; the release arrives with the packages.
class PackageItem : public RecordedCoreItem<Persistence::PackageItemPlayerData, CoreGame::ItemType::Package>,
                    public StorageSystem::IStorageItem,
                    public IDraggable,
                    public IPointerSecondClick {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnPointerSecondClick() override {}
};

}  // namespace Orvyn::CoreGame
