#pragma once

#include <cstdint>
#include <string>

#include "board/generators/new_simple_source_item_data_so.h"
#include "board/generators/simple_source_spawn_ai.h"
#include "board/generators/simple_source_timer.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

class Timer;

// The weighted generator: no charges; every tap costs the definition's energy and draws one
// item of the current level's band, balanced after the first ten draws (SimpleSourceSpawnAI).
// A cyclic table says after how many taps a cooldown of how long starts (SimpleSourceTimer).
// It is not deleteable: its delete is a plain operation bound to the info bar's button.
//
// The cooldown is saved as the moment it started, so a reload recomputes what is left. An
// advert's cut moves that moment back, so the cut survives a pause and a reload.
class NewSimpleSourceItem : public RecordedCoreItem<Persistence::SimpleSourcePlayerData, CoreGame::ItemType::Source>,
                            public StorageSystem::IStorageItem,
                            public IDraggable,
                            public IMergeableItem,
                            public IPointerSecondClick,
                            public ::ISellableItem,
                            public IDragStart,
                            public IDragEnd {
public:
    static constexpr const char* kAdViewName = "SourceTime";

    // ---- Set on the template ----
    Engine::Ref<Timer> _timer;
    Engine::Ref<Engine::GameObject> _maxTick;

    static void BuildTemplate(Engine::GameObject& root, NewSimpleSourceItem& item);
    static bool AcceptsAsset(const CoreGame::BaseItemDataSO& asset);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    std::string ItemId() const override { return BaseItem::ItemId(); }
    // The record as it stands; while no band fits, the loaded text's statistics are kept.
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void SetSprite() override;
    void SetInfoView() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void OnEnterStorage() override;
    void OnExitStorage() override;
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnPointerSecondClick() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnDeleteItem();

    bool GetCanSpawn() const { return record_.canSpawn; }
    // Saves the item and the board.
    void SetCanSpawn(bool canSpawn);
    Foundation::RewardData GetSkipCost() const;
    // totalCost × ((remainingTime − 1) / 60) + 1; the total time plays no part.
    static std::int32_t GetCurrentSkipCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime);
    void OnSkipButtonClick();
    void OnAdButtonClick();
    // The level's band changed: the statistics follow.
    void UpdateLevel(std::int32_t level);

    const NewSimpleSourceItemDataSO* SourceData() const {
        return dynamic_cast<const NewSimpleSourceItemDataSO*>(asset_.get());
    }
    const SimpleSourceSpawnAI& SpawnAI() const { return _simpleSourceSpawnAI; }
    const SimpleSourceTimer& CoolDownTimer() const { return _simpleSourceTimer; }
    float TotalRemainSeconds() const { return _totalRemainSeconds; }
    bool IsCoolingDown() const { return static_cast<bool>(countdown_); }

private:
    std::int32_t CurrentLevel() const;
    void SubscribeLevelChanges();
    void SetTimerData();
    void SpawnItem();
    std::string GetRandom();
    void OnStartTime(std::int32_t seconds);
    void StartTimer();
    Engine::Routine Countdown();
    void StopTimer();
    void EndCooldown();
    void RefreshTimer();
    void SetRechargeView();
    void OnAdCompleted();
    void UpdateClockFill();
    void HideClockAfterCooldown();

    SimpleSourceSpawnAI _simpleSourceSpawnAI;
    SimpleSourceTimer _simpleSourceTimer;
    StorageInteractionBehaviour storage_;
    Engine::Coroutine countdown_;
    bool levelSubscribed_ = false;
    float _totalRemainSeconds = 0;
    std::int32_t _itemSpawnInterval = 0;
    bool _isTimerRunning = false;
    bool isItemDisable = false;
    bool _isFromPause = false;
    // A saved record without its spawn state is set up afresh, but the generator is not new.
    bool _loadingFromSave = false;
    bool isAdComplete = false;
};

}  // namespace Orvyn::CoreGame
