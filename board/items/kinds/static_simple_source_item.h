#pragma once

#include <cstdint>
#include <string>

#include "board/generators/generator_item.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/data/static_source_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/static_source_player_data.h"
#include "engine/core/connection.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class Cell;

// A bag generator: a tap on the selected generator spends one energy and drops one item of its
// bag, drawn at random without replacement, onto the free cell nearest to it. The empty bag
// starts a cool-down, skippable for one unit a started minute or shortened by an advert, and a
// fresh bag follows; after totalStack bags the generator breaks into its reward items.
//
// The cool-down is kept as the moment it began, so a load, a wake from the storage bar or a
// return to the game works the rest out from the clock. Its wrapped and automatic forms derive
// from it.
class StaticSimpleSourceItem
    : public RecordedCoreItem<StaticSourcePlayerData, CoreGame::ItemType::StaticSimpleSource, GeneratorItem>,
      public IMergeableItem,
      public ::IDeleteable {
public:
    static constexpr float kSecond = 1.0f;

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    // An empty saved bag gives a fresh first bag, ready.
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void OnDeleteItem() override { GeneratorItem::OnDeleteItem(); }
    void OnUndoDeleteItem() override { GeneratorItem::OnUndoDeleteItem(); }

    virtual void SetDataSO(Engine::Ref<CoreGame::BaseItemDataSO> asset);
    virtual void SpawnItem();
    virtual void SpawnItemAtNearestCell(const std::string& itemId);
    virtual void StartTimer();
    // Ends the cool-down; the recharge that calls it writes the record and the board.
    virtual void StopTimer();
    void OnPointerSecondClick() override;

    void RefreshTimer() override;
    void OnItemSpawn();
    bool IsItLastStack() const;
    void SpawnBreakableReward(Cell* cell);
    void OnSkipButtonClick() override;
    void RechargeItem(bool paid);
    void OnRechargeItem();
    void OnAdButtonClick() override;
    // One unit of the recharge currency per started minute left.
    Foundation::RewardData GetSkipCost() const override;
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
    float CooldownSecondsLeft() const override { return _totalRemainSeconds; }
    bool IsReadyForTap() const override { return record_.canSpawn; }
    const Foundation::RewardData* SellingCost() const override;
    KestrunFramework::ComponentId RechargeCurrency() const override { return StaticData()->RechargeCost().rewardId; }
    // Leaves the cool-down as it is: the clock works it out again when the routine restarts.
    void StopCooldownRoutine() override;
    // A cool-down still running has drawn the bar as its clock came back.
    bool ResumeAfterPause() override;
    // Back from this generator's own advert: its completion has already set the cool-down.
    bool FocusBelongsToAdvert() override { return _isAdShow; }
    void HideClockForDrag() override { HideClock(); }
    void ShowClockAfterDrag() override;

    void SetInitialPlayerData();
    void ShowTimer();
    void UpdateTimerUI();
    void CheckForUpdateSkipCost() const;
    void HideClock();

private:
    Engine::Routine CoolDown();
    void OnAdCompleted() override;

    Engine::Coroutine coolDown_;
    bool coolingDown_ = false;
    float _totalRemainSeconds = 0;
    float _itemSpawnInterval = 0;
    bool _isAdShow = false;
    // An advert closed before its end answers neither action: its hiding ends the wait.
    Engine::ScopedConnection adHidden_;
};

}  // namespace Orvyn::CoreGame
