#pragma once

#include <cstdint>
#include <string>

#include "board/guidance/timer.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/special_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// A chest holding a bag of items, released one a tap onto the free cell nearest to it. A timer
// chest must first be opened: a countdown of CoolDownTime seconds that may be skipped for its
// unlockCost, one chest at a time on the board and in the storage bar together. An
// energy-consuming chest charges one energy an item. The empty chest breaks and goes.
//
// Only the moment the countdown started and the bag are saved; whether the chest counts down
// or is open is worked out from that moment whenever the chest loads, wakes or regains focus,
// so a chest counts down in real time wherever it is and whenever the game is closed.
class SpecialItem : public RecordedCoreItem<Persistence::SpecialItemPlayerData, CoreGame::ItemType::Special>,
                    public StorageSystem::IStorageItem,
                    public IDraggable,
                    public IPointerSecondClick,
                    public IMergeableItem,
                    public IDragStart,
                    public IDragEnd {
public:
    static constexpr float kDestroyDelaySeconds = 0.6f;
    // Up to this many seconds left, a skip costs one unit.
    static constexpr std::int32_t kFlatSkipSeconds = 60;

    // ---- Set on the template ----
    // The clock drawn over the chest; without one nothing is drawn and the countdown still runs.
    Engine::Ref<Timer> _timer;
    // Shown on the last chest of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    static void BuildTemplate(Engine::GameObject& root, SpecialItem& item);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    // A text that yields no record gives a fresh closed chest with a new bag.
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    void SetInfoView() override;
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override;
    // The tap on the selected chest: opens a closed timer chest, else releases one item.
    void OnPointerSecondClick() override;
    void OnStartDrag() override { HideClock(); }
    void OnEndDrag() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // The info bar's open button.
    void StartUnlockTimer();
    // The info bar's unlock button: skips the countdown for its current price.
    void UnlockSpecialItem();
    // Ends the countdown at once, also for a reload.
    void OnPurchaseItem();

    bool IsTimerItem() const { return Data() && Data()->isTimerItem; }
    bool IsTimerOpening() const;
    bool IsTimerOver() const { return !IsTimerItem() || _canSpawn; }
    bool IsCountingDown() const { return static_cast<bool>(countdown_); }
    std::int32_t RemainingTimeToUnlock() const { return _remainingTimeToUnlock; }
    std::int32_t RemainingSpawnItemCount() const {
        return static_cast<std::int32_t>(record_.remainingItemSpawn.size());
    }
    void SetCanSpawn(bool canSpawn);

    Foundation::RewardData GetSkipCost() const;
    // One unit while at most a minute remains; above, the share of the whole price that the
    // remaining time, rounded up to whole minutes, is of the whole countdown (truncated, so
    // possibly 0).
    static std::int32_t GetCurrentSkipCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime);
    // The next multiple of `multiple` at or above `number`; `number` itself for a multiple of 0.
    static std::int32_t RoundUp(std::int32_t number, std::int32_t multiple);

private:
    const SpecialItemDataSO* Data() const { return dynamic_cast<const SpecialItemDataSO*>(asset_.get()); }
    std::int32_t CurrentLevel() const;
    void SetInitialPlayerData();
    std::string GetRandomItem();
    void SpawnItem();
    void CheckForDestroySpecialItem();
    void SaveClickedTime();
    void LoadTimer();
    void StopCountdown();
    void StartCountdown();
    Engine::Routine Countdown();
    Engine::Routine DestroyLater();
    void CheckForUpdateSkipCost() const;
    void ShowClock();
    void HideClock();
    // Closes the clock, with its closing effect when shown; the chest opens once it has gone.
    void HideTimer();
    void CheckForStartTutorial();
    Engine::Routine StartTutorialNextFrame();
    void StopTutorial();
    void OnSkipPaid(bool paid);

    bool _canSpawn = false;
    std::int32_t _remainingTimeToUnlock = 0;
    bool isItemDisable = false;
    bool _isFromPause = false;
    Engine::Coroutine countdown_;
    StorageInteractionBehaviour storage_;
};

}  // namespace Orvyn::CoreGame
