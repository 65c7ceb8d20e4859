#pragma once

#include "board/items/capabilities/i_collectable_item.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The balloon rise event's collectable; what collecting it does arrives with that event.
class BalloonItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Balloon>,
                    public StorageSystem::IStorageItem,
                    public IDraggable,
                    public IMergeableItem,
                    public ICollectableItem,
                    public IPointerSecondClick {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void CollectItem() override {}
    void OnPointerSecondClick() override {}
};

}  // namespace Orvyn::CoreGame
