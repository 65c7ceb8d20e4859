#pragma once

#include <cstdint>

#include "board/items/capabilities/i_collectable_item.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/collectable_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// A pile of a currency that merges like a chain item; tapped once more while selected it pays
// its quantity of the currency its chain's category id names and leaves the board.
class CollectableItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Collectable>,
                        public StorageSystem::IStorageItem,
                        public IDraggable,
                        public IMergeableItem,
                        public ICollectableItem,
                        public IPointerSecondClick {
public:
    // At most this many icons fly, however large the pile; at least one, even for nothing.
    static constexpr std::int32_t kMaxFlyingIcons = 5;
    static constexpr float kIconSpread = 0.5f;

    // ---- Set on the template ----
    // Shown on the last item of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override { storage_.OnWrongDrop(*this); }
    void CollectItem() override;
    void OnPointerSecondClick() override;

    const CollectableItemDataSO* CollectableData() const {
        return dynamic_cast<const CollectableItemDataSO*>(asset_.get());
    }
    std::int32_t Quantity() const;
    static std::int32_t FlyingIconCount(std::int32_t quantity);

protected:
    void JoinRegistries() override;

private:
    StorageInteractionBehaviour storage_;
};

}  // namespace Orvyn::CoreGame
