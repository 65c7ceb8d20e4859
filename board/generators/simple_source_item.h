#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/generators/generator_item.h"
#include "board/generators/generator_services.h"
#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/data/simple_source_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "contracts/notifications/notification_sources.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// The timed generator: each tap on the selected generator spends energy and drops one item
// into the nearest free cell. Its charges are split into stages, each refilling at its own
// pace; the tap that spends the last charge starts a cooldown of the whole first stage, which
// may be skipped for the definition's currency or shortened by a rewarded advert.
//
// Charges come back on a once-a-second routine, but every saved moment is a stored time stamp,
// so loading, re-enabling and coming back from a pause all recompute the charges from the
// clock: a process killed at any moment resumes where the clock says it should be.
class SimpleSourceItem
    : public RecordedCoreItem<Persistence::SimpleSourcePlayerData, CoreGame::ItemType::Source, GeneratorItem>,
      public IMergeableItem,
      public ::IDeleteable,
      public ICoolDownSourceItem {
public:
    static bool AcceptsAsset(const CoreGame::BaseItemDataSO& asset);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void OnPointerSecondClick() override;
    void OnDeleteItem() override { GeneratorItem::OnDeleteItem(); }
    void OnUndoDeleteItem() override { GeneratorItem::OnUndoDeleteItem(); }
    std::string GetItemName() const override;

    bool GetCanSpawn() const { return record_.canSpawn; }
    void SetCanSpawn(bool canSpawn) { record_.canSpawn = canSpawn; }
    std::int32_t GetEnergyCost();
    std::string GetEventSpawnItemId(const std::string& baseItemId);
    Foundation::RewardData GetSkipCost() const override;
    // One unit per started minute of the cooldown left.
    std::int32_t GetCurrentSkipCost() const;
    // The cooldown ends at once (a paid skip, the tutorial's free recharge).
    void OnItemRecharge();
    void OnItemAdd();

    std::int32_t GetTotalDrops() const;
    // The refill seconds of the charge after the current count; kept for the routine.
    std::int32_t GetIntervalForGenerateNextItem();
    std::int32_t GetTotalSecondsOfFirstStack() const;
    std::int32_t GetSessionTimeDifference() const;

    const SimpleSourceItemDataSO* SourceData() const { return dynamic_cast<const SimpleSourceItemDataSO*>(asset_.get()); }
    float TotalRemainSeconds_UI() const { return _totalRemainSeconds_UI; }
    float TotalSeconds_UI() const { return _totalSeconds_UI; }
    bool IsRefilling() const { return static_cast<bool>(refill_); }
    std::int32_t CountDownTime() const { return countDownTime; }

protected:
    void EndCooldownBySkip() override { OnItemRecharge(); }
    float CooldownSecondsLeft() const override { return _totalRemainSeconds_UI; }
    bool IsReadyForTap() const override { return record_.canSpawn; }
    const Foundation::RewardData* SellingCost() const override;
    KestrunFramework::ComponentId RechargeCurrency() const override;
    bool OffersTutorialRecharge() const override { return true; }
    // The tutorial's free recharge, saved at once.
    void OnTutorialRecharge() override;
    void RefreshTimer() override;
    void StopCooldownRoutine() override { StopTimer(); }
    void OnAdCompleted() override;

private:
    std::int32_t FirstStackSize() const;
    std::int32_t IntervalOf(std::int32_t count) const;
    void SetInitialPlayerData();
    void AdjustPrefsData();
    void SpawnItem();
    void CheckForUpdateStackRange();
    void ShowTimer();
    void UpdateTimerUI();
    void StartTimer(std::int32_t secondsToNextCharge);
    // Adds the charges due; false once the generator is full and the refill has stopped.
    bool AddDueCharges();
    Engine::Routine Refill();
    void StopTimer();
    void UpdateSourcePlayerData();
    void CheckForHideTimer();
    void CheckForSetNotification();
    void CheckForUpdateSkipCost() const;
    std::int32_t UpdateRemainingSpawnItemCount(std::int32_t elapsed);
    void AdjustTimerUI(std::int32_t remainingTime);
    void HideClock();
    void ShowClockObject(bool state);

    Engine::Coroutine refill_;
    bool notificationSet_ = false;
    std::int32_t _itemSpawnInterval = 0;
    std::int32_t countDownTime = 0;
    float _totalSeconds_UI = 0;
    float _totalRemainSeconds_UI = 0;
};

}  // namespace Orvyn::CoreGame
