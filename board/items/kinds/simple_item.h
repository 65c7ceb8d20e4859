#pragma once

#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_servable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/simple_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// An ordinary chain item: dragged, merged, served to orders, kept in the storage bar, sold for
// its asset's sellingCost or deleted, each with its undo from the info bar.
class SimpleItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Simple>,
                   public OrderSystem::IServableItem,
                   public StorageSystem::IStorageItem,
                   public IDraggable,
                   public IMergeableItem,
                   public ::ISellableItem,
                   public ::IDeleteable,
                   public IDragStart {
public:
    static constexpr int kSellIconCount = 2;
    static constexpr float kSellIconSpread = 0.5f;

    // ---- Set on the template ----
    // Shown while an order wants the item.
    Engine::Ref<Engine::GameObject> tickGO;
    // Shown on the last item of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    // The delete or sell button, none for the top of a generator chain.
    void SetInfoView() override;
    bool IsReady() const override { return _isReady; }
    void OnItemReadyToServe(bool isReady) override;
    void OnItemServed() override;
    void OnAfterItemServed() override;
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    Engine::Transform* Transform() override { return transform(); }
    // Back to its cell; dragged out of the storage bar, back to its slot.
    void OnWrongDrop() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;
    void OnStartDrag() override;
    void ItemMoveAnimationEnd() override;
    // Leaves the servable items first, so the orders stop counting it.
    void DestroyItem() override;

    const SimpleItemDataSO* SimpleData() const { return dynamic_cast<const SimpleItemDataSO*>(asset_.get()); }
    Foundation::RewardData SellingCost() const;

protected:
    // Also lists the item with the servable items, which marks it ready when an order wants it.
    void JoinRegistries() override;

private:
    // Sale and deletion alike: the undo record is kept, then the item leaves the board.
    void RemoveForUndo(bool sold);
    void SetGreenToReady();

    bool _isReady = false;
    StorageInteractionBehaviour storage_;
};

}  // namespace Orvyn::CoreGame
