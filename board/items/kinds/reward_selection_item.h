#pragma once

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/reward_selection_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"

namespace Orvyn::CoreGame {

// A mystery box: tapped while selected it offers its rewards on the reward selection popup;
// the one the player confirms takes the box's cell. Closing the popup keeps the box.
class RewardSelectionItem
    : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::RewardSelection>,
      public StorageSystem::IStorageItem,
      public IDraggable,
      public IPointerSecondClick {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override { storage_.OnWrongDrop(*this); }
    void OnPointerSecondClick() override;
    void SpawnSelectedReward(const std::string& itemId);

    const RewardSelectionItemDataSO* SelectionData() const {
        return dynamic_cast<const RewardSelectionItemDataSO*>(asset_.get());
    }

protected:
    void JoinRegistries() override;

private:
    StorageInteractionBehaviour storage_;
};

}  // namespace Orvyn::CoreGame
