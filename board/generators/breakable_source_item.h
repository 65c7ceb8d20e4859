#pragma once

#include <cstdint>
#include <string>

#include "board/generators/breakable_source_item_data_so.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

class Timer;

// A generator that produces a limited number of items: its stacks are taken one item per tap
// for 1 energy, a cooldown runs before each later stack opens, and the tap that empties the
// last stack still produces its item, then the generator breaks and leaves one of its break
// rewards in its own cell. Never merged.
//
// A generator saved with its last stack already empty breaks once it stands in a cell, not
// while it is being loaded, so its reward always has a cell to go to.
class BreakableSourceItem
    : public RecordedCoreItem<Persistence::BreakableSourcePlayerData, CoreGame::ItemType::Breakable>,
      public StorageSystem::IStorageItem,
      public ::ISellableItem,
      public IDraggable,
      public IPointerSecondClick,
      public IDragStart,
      public IDragEnd,
      public ::IDeleteable {
public:
    // ---- Set on the template ----
    Engine::Ref<Timer> _timer;
    Engine::Ref<Engine::GameObject> _maxTick;

    static void BuildTemplate(Engine::GameObject& root, BreakableSourceItem& item);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void AssignCell(ICell* cell) override;
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    void SetInfoView() override;

    void OnEnable() override;
    void OnDisable() override;

    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    void OnSellItem() override;
    void OnUndoSellItem() override;
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnPointerSecondClick() override;
    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;

    void OnSkipButtonClick();
    Foundation::RewardData GetSkipCost() const;
    std::int32_t GetCurrentSkipCost() const;
    std::int32_t GetIntervalForGenerateNextItem() const;
    std::int32_t GetSessionTimeDifference() const;

    const BreakableSourceItemDataSO* SourceData() const {
        return dynamic_cast<const BreakableSourceItemDataSO*>(asset_.get());
    }
    bool CanSpawn() const { return _canSpawn; }
    float TotalRemainSeconds() const { return _totalRemainSeconds; }
    bool IsBreakPending() const { return breakPending_; }

private:
    void SetInitialPlayerData();
    void SpawnItem();
    void PerformIfCurrentStackIsEmpty();
    // True when the generator broke.
    bool PerformIfLastStackIsEmpty();
    Engine::Routine BreakWhenPlaced();
    void ShowTimer();
    Engine::Routine Countdown();
    void StopCountdown();
    void OpenNextStack();
    void RefreshTimer();
    void SetRechargeView();
    void UpdateClockFill();

    StorageInteractionBehaviour storage_;
    Engine::Coroutine countdown_;
    std::int32_t _itemSpawnInterval = 0;
    float _totalRemainSeconds = 0;
    bool _canSpawn = false;
    bool isItemDisable = false;
    bool breakPending_ = false;
};

}  // namespace Orvyn::CoreGame
