#pragma once

#include <cstdint>
#include <string>

#include "board/generators/breakable_source_item_data_so.h"
#include "board/generators/generator_item.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/kinds/recorded_core_item.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// A generator that produces a limited number of items: its stacks are taken one item per tap
// for 1 energy, a cooldown runs before each later stack opens, and the tap that empties the
// last stack still produces its item, then the generator breaks and leaves one of its break
// rewards in its own cell. Never merged.
//
// A generator saved with its last stack already empty breaks once it stands in a cell, not
// while it is being loaded, so its reward always has a cell to go to.
class BreakableSourceItem
    : public RecordedCoreItem<Persistence::BreakableSourcePlayerData, CoreGame::ItemType::Breakable, GeneratorItem>,
      public ::IDeleteable {
public:
    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void AssignCell(ICell* cell) override;
    void OnPointerSecondClick() override;
    void OnDeleteItem() override { GeneratorItem::OnDeleteItem(); }
    void OnUndoDeleteItem() override { GeneratorItem::OnUndoDeleteItem(); }

    void OnSkipButtonClick() override;
    Foundation::RewardData GetSkipCost() const override;
    std::int32_t GetCurrentSkipCost() const;
    std::int32_t GetIntervalForGenerateNextItem() const;
    std::int32_t GetSessionTimeDifference() const;

    const BreakableSourceItemDataSO* SourceData() const {
        return dynamic_cast<const BreakableSourceItemDataSO*>(asset_.get());
    }
    bool CanSpawn() const { return _canSpawn; }
    float TotalRemainSeconds() const { return _totalRemainSeconds; }
    bool IsBreakPending() const { return breakPending_; }

protected:
    float CooldownSecondsLeft() const override { return _totalRemainSeconds; }
    bool IsReadyForTap() const override { return _canSpawn; }
    const Foundation::RewardData* SellingCost() const override;
    KestrunFramework::ComponentId RechargeCurrency() const override { return SourceData()->rechargeCost.rewardId; }
    // Never merged: its sale asks no registry and its removal leaves the merge hints alone.
    bool StandsInMergeChain() const override { return false; }
    bool OffersAdverts() const override { return false; }
    // A generator about to break keeps still.
    void RefreshTimer() override;
    void StopCooldownRoutine() override { StopCountdown(); }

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
    void UpdateClockFill();

    Engine::Coroutine countdown_;
    std::int32_t _itemSpawnInterval = 0;
    float _totalRemainSeconds = 0;
    bool _canSpawn = false;
    bool breakPending_ = false;
};

}  // namespace Orvyn::CoreGame
