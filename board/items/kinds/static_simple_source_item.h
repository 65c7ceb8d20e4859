#pragma once

#include <cstdint>
#include <string>

#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/static_source_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/static_source_player_data.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class Cell;
class Timer;

// A bag generator: a tap on the selected generator spends one energy and drops one item of its
// bag, drawn at random without replacement, onto the free cell nearest to it. The empty bag
// starts a cool-down, skippable for one unit a started minute or shortened by an advert, and a
// fresh bag follows; after totalStack bags the generator breaks into its reward items.
//
// The cool-down is kept as the moment it began, so a load, a wake from the storage bar or a
// return to the game works the rest out from the clock. Its wrapped and automatic forms derive
// from it.
class StaticSimpleSourceItem : public RecordedCoreItem<StaticSourcePlayerData, CoreGame::ItemType::StaticSimpleSource>,
                               public IDraggable,
                               public IPointerSecondClick,
                               public IMergeableItem,
                               public ::ISellableItem,
                               public ::IDeleteable,
                               public IDragStart,
                               public IDragEnd,
                               public StorageSystem::IStorageItem {
public:
    static constexpr const char* kAdViewName = "SourceTime";
    static constexpr float kSecond = 1.0f;

    // ---- Set on the template ----
    Engine::Ref<Timer> _timer;
    // Shown on the last generator of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    static void BuildTemplate(Engine::GameObject& root, StaticSimpleSourceItem& item);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    // An empty saved bag gives a fresh first bag, ready.
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    void SetInfoView() override;
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;

    virtual void SetDataSO(Engine::Ref<CoreGame::BaseItemDataSO> asset);
    virtual void SpawnItem();
    virtual void SpawnItemAtNearestCell(const std::string& itemId);
    virtual void StartTimer();
    virtual void StopTimer();
    void OnPointerSecondClick() override;
    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnEnterStorage() override;
    void OnExitStorage() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void RefreshTimer();
    void OnItemSpawn();
    bool IsItLastStack() const;
    void SpawnBreakableReward(Cell* cell);
    void OnSkipButtonClick();
    void RechargeItem(bool paid);
    void OnRechargeItem();
    void OnAdButtonClick();
    // One unit of the recharge currency per started minute left.
    Foundation::RewardData GetSkipCost() const;
    std::int32_t GetCurrentSkipCost() const;
    bool IsInCoolDown() const { return _totalRemainSeconds > 0; }
    void SetCanSpawn(bool canSpawn) { record_.canSpawn = canSpawn; }
    std::int32_t RemainingSpawnItemCount() const {
        return static_cast<std::int32_t>(record_.remainingItemSpawn.size());
    }
    float TotalRemainSeconds() const { return _totalRemainSeconds; }
    bool IsCoolingDown() const { return coolingDown_; }

    const StaticSourceItemDataSO* StaticData() const { return dynamic_cast<const StaticSourceItemDataSO*>(asset_.get()); }

protected:
    void SetInitialPlayerData();
    void ShowTimer();
    void UpdateTimerUI();
    void SetRechargeView();
    void CheckForUpdateSkipCost() const;
    void HideClock();
    // Leaves the cool-down as it is: the clock works it out again when the routine restarts.
    void StopCoolDownRoutine();
    Cell* MyBoardCell() const;

private:
    Engine::Routine CoolDown();
    void OnAdCompleted();

    StorageInteractionBehaviour storage_;
    Engine::Coroutine coolDown_;
    bool coolingDown_ = false;
    float _totalRemainSeconds = 0;
    float _itemSpawnInterval = 0;
    bool _isFromPause = false;
    bool isItemDisable = false;
    bool _isAdShow = false;
};

}  // namespace Orvyn::CoreGame
