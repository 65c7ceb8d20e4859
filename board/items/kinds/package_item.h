#pragma once

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/package_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"

namespace Orvyn::CoreGame {

// A package holding items drawn when it was made. Each tap on it while selected releases the
// first one left, wrapped, into the nearest free cell; the empty package leaves the board.
class PackageItem : public RecordedCoreItem<Persistence::PackageItemPlayerData, CoreGame::ItemType::Package>,
                    public StorageSystem::IStorageItem,
                    public IDraggable,
                    public IPointerSecondClick {
public:
    static constexpr const char* kEmptyEvent = "Package_Empty";

    std::string ItemId() const override { return BaseItem::ItemId(); }
    // A new package draws its contents.
    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override { storage_.OnWrongDrop(*this); }
    // On a full board nothing leaves: the grid-full toast and the board's shake.
    void OnPointerSecondClick() override;
    void SpawnItem();
    void SpawnItemAtNearestCell(const std::string& itemId);
    void CheckForDestroySpecialItem();

    const PackageItemDataSO* PackageData() const { return dynamic_cast<const PackageItemDataSO*>(asset_.get()); }
    const std::vector<std::string>& ItemsLeft() const { return record_.itemList; }

private:
    StorageInteractionBehaviour storage_;
};

}  // namespace Orvyn::CoreGame
