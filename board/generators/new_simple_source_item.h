#pragma once

#include <cstdint>
#include <string>

#include "board/generators/generator_item.h"
#include "board/generators/new_simple_source_item_data_so.h"
#include "board/generators/simple_source_spawn_ai.h"
#include "board/generators/simple_source_timer.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// The weighted generator: no charges; every tap costs the definition's energy and draws one
// item of the current level's band, balanced after the first ten draws (SimpleSourceSpawnAI).
// A cyclic table says after how many taps a cooldown of how long starts (SimpleSourceTimer).
// It is not deleteable: its delete is a plain operation bound to the info bar's button.
//
// The cooldown is saved as the moment it started, so a reload recomputes what is left. An
// advert's cut moves that moment back, so the cut survives a pause and a reload.
class NewSimpleSourceItem
    : public RecordedCoreItem<Persistence::SimpleSourcePlayerData, CoreGame::ItemType::Source, GeneratorItem>,
      public IMergeableItem {
public:
    static bool AcceptsAsset(const CoreGame::BaseItemDataSO& asset);

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    // The record as it stands; while no band fits, the loaded text's statistics are kept.
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnDestroy() override;
    void OnPointerSecondClick() override;

    bool GetCanSpawn() const { return record_.canSpawn; }
    // Saves the item and the board.
    void SetCanSpawn(bool canSpawn);
    Foundation::RewardData GetSkipCost() const override;
    // totalCost × ((remainingTime − 1) / 60) + 1; the total time plays no part.
    static std::int32_t GetCurrentSkipCost(std::int32_t totalCost, std::int32_t totalTime, std::int32_t remainingTime);
    // The level's band changed: the statistics follow.
    void UpdateLevel(std::int32_t level);

    const NewSimpleSourceItemDataSO* SourceData() const {
        return dynamic_cast<const NewSimpleSourceItemDataSO*>(asset_.get());
    }
    const SimpleSourceSpawnAI& SpawnAI() const { return _simpleSourceSpawnAI; }
    const SimpleSourceTimer& CoolDownTimer() const { return _simpleSourceTimer; }
    float TotalRemainSeconds() const { return _totalRemainSeconds; }
    bool IsCoolingDown() const { return static_cast<bool>(countdown_); }

protected:
    void EndCooldownBySkip() override { StopTimer(); }
    float CooldownSecondsLeft() const override { return _totalRemainSeconds; }
    bool IsReadyForTap() const override { return record_.canSpawn; }
    const Foundation::RewardData* SellingCost() const override;
    KestrunFramework::ComponentId RechargeCurrency() const override;
    bool OffersTutorialRecharge() const override { return true; }
    void OnTutorialRecharge() override { StopTimer(); }
    void RefreshTimer() override;
    void StopCooldownRoutine() override;
    // Only a running countdown is worked out again.
    bool ResumeAfterPause() override;
    void OnAdCompleted() override;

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
    void UpdateClockFill();
    void HideClockAfterCooldown();

    SimpleSourceSpawnAI _simpleSourceSpawnAI;
    SimpleSourceTimer _simpleSourceTimer;
    Engine::Coroutine countdown_;
    bool levelSubscribed_ = false;
    float _totalRemainSeconds = 0;
    std::int32_t _itemSpawnInterval = 0;
    bool _isTimerRunning = false;
    // A saved record without its spawn state is set up afresh, but the generator is not new.
    bool _loadingFromSave = false;
};

}  // namespace Orvyn::CoreGame
