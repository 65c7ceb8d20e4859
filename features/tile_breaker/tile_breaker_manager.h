#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/mini_grid_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "engine/time/date_time.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_item_data_so.h"
#include "features/tile_breaker/tile_breaker_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"

namespace Orvyn::Feature::TileBreaker {

class ITileBreakerAnalytics;
class ITileBreakerViews;
class TileBreakerDataManager;

// Runs the tile breaker, a dated event: announced announcementHour hours before its start, it
// runs strictly between start and end. While it runs, energy spent on the merge board (the task
// bus's ItemSpawnByEnergy) earns hammers by the asset's threshold tables (exact hits only); a
// hammer breaks one tile of the current board; an item is found once every tile over it is
// broken; the last item of a board grants its cloche gift and the next board follows; after the
// last board the run is complete. At the end (the game clock past the end, checked each second)
// hammers left are offered one last chance on the event screen; then the end popup, and the
// record gives way to the next run's, whose run number is one more and which starts with 2
// hammers.
//
// The record (TileBreakerDataManager) is saved after every change. Its fan-out rows (load
// complete, level change, board start and exit) are its own. The faces are reached through
// ITileBreakerViews and hear onHammerTokenCountChange and onStateChanged.
class TileBreakerManager : public KestrunFramework::CustomBehaviour, public CoreGame::ITileBreakerManager {
public:
    static constexpr const char* kRunningEventName = "TileBreaker";
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Tile Breaker";
    static constexpr std::int32_t kStartingHammers = 2;
    static constexpr std::int32_t kDeveloperHammers = 500;
    static constexpr const char* kPlacementFailure =
        "Failed to place all items on the board. This should not happen if all items are guaranteed to fit.";

    // Set by the scene builder.
    Engine::Ref<TileBreakerEventDataSO> tileBreakerEventDataSO;
    Engine::Ref<TileBreakerItemDataSO> tileBreakerItemDataSO;
    // The hammer token's reward id, written into every new record.
    std::string eventTokenId = "Hammer";
    // The run number the next new record gets.
    std::int32_t eventRunCount = 1;
    // The draws of the placement; the engine's global source when null.
    Engine::RandomSource* random = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // ---- The game flow (CoreGame::ITileBreakerManager) ----
    void Init() override;
    void OnLevelChange(std::int32_t level) override;
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;

    // ---- Hammers ----
    // Nothing without a record.
    void AddHammer(std::int32_t count = kDeveloperHammers);
    void RemoveHammer(std::int32_t count);
    std::int32_t GetHammerCount() const;
    void OnEnergySpendTaskUpdate(const Foundation::BaseTaskTriggerData& data);

    // ---- The board ----
    enum class TapResult { NotEnoughHammers, Ignored, Broken };
    // A tap on a tile: without a hammer the toast; on a cleared board, an unknown or a broken
    // tile nothing; else the break is recorded, the items it uncovers are found (in the order
    // they lie in the record) and then one hammer is taken.
    TapResult TapTile(std::int32_t tileId);
    // Lays out the current board when it has none: a fresh random placement, stored. A board
    // no arrangement fits (within the search's budget) is skipped with one error line; so the
    // record never holds an empty placement. False when no board is left to lay out.
    bool EnsureBoardLaidOut();
    void OnTileBreak(std::int32_t tileId);
    void OnItemUnlocked(TileBreakerItemId item);
    void SetNewBoardData(CurrentBoardData board);
    // After the cloche animation: the next board, or the end after the last.
    void OnAllItemUnlocked();
    void OnHammerOfferOpenedUser();
    void OnHammerOfferPurchase(const std::string& purchaseId);
    void SaveData();

    // ---- The end ----
    void OnEndEvent();
    void EndEvent(bool isLastChanceFlow);
    void ResetData();

    // ---- Queries ----
    Engine::DateTime CustomTime() const;
    Engine::DateTime AnnouncementTime() const;
    bool CanAnnouncement() const;
    bool IsEventActive() const;
    bool IsLocked() const;
    bool IsEventRunning() const;
    bool IsSameEvent() const;
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    Engine::DateTime GetCurrentEventEndDate() const;
    const TileBreakerPlayerData* Record() const { return record_; }
    bool IsEventStarted() const { return record_ && record_->isEventStarted; }
    bool IsEventCompleted() const { return record_ && record_->isEventCompleted; }
    std::int32_t GetCurrentBoardIndex() const { return record_ ? record_->currentBoardIndex : 0; }
    const TileBreakerBoardData* GetCurrentBoardData() const;
    const CurrentBoardData* GetSavedBoardData() const;
    bool IsBoardDataAllItemUnlocked() const { return !GetSavedBoardData(); }
    const TileBreakerGiftRewardDataSO* CurrentGiftTable() const;
    const TileBreakerGiftRewardData* GetTileBreakerGiftReward() const;
    // The position on the row of cloches: index / (boards - 1); with one board 1 once cleared.
    float GetCurrentProgress() const;
    // Items found of the current board over its items; 0 while it is not laid out.
    float GetCurrentBoardProgress() const;
    std::int32_t ItemsFoundOnBoard() const;
    std::string TotalOfferPurchaseID() const;
    // Set when the screen is open for the last chance: the time is over with hammers left.
    bool IsLastChance() const;

    // Raised with the new balance.
    Engine::OwnedSignal<TileBreakerManager, std::int32_t> onHammerTokenCountChange;
    // Raised after every change the faces show.
    Engine::OwnedSignal<TileBreakerManager> onStateChanged;
    // Raised once when the event ends.
    Engine::OwnedSignal<TileBreakerManager> onTileBreakerEventEnd;

    // Whether the merge board is the screen played.
    bool IsInCoreGame() const;

private:
    TileBreakerDataManager* Store() const;
    ITileBreakerViews* Views() const;
    ITileBreakerAnalytics* Analytics() const;

    void LoadRecord();
    TileBreakerPlayerData NewRecord() const;
    void ResetEnergySession(TileBreakerPlayerData& record) const;
    void AnnouncementCheck();
    void EventStart();
    void OnIntroHidden();
    void DailyAutoOpen();
    void StartEndTimer();
    void QueuePopup(Engine::Behaviour* view, std::function<void()> action);
    void EndViewStep();
    void Listen();
    void StopListening();
    void RaiseHammers();
    void GrantCloche(const TileBreakerGiftRewardData& gift);
    void Changed();

    TileBreakerPlayerData* record_ = nullptr;
    bool isEventRunningRightNow_ = false;
    bool endTimerOn_ = false;
    float secondsSinceCheck_ = 0;
    Engine::TimeSpan clockOffset_{};
    bool listening_ = false;
    Foundation::TaskID listenedTask_ = Foundation::TaskID::None;
    Foundation::TaskEngine::Token taskToken_{};
};

}  // namespace Orvyn::Feature::TileBreaker
