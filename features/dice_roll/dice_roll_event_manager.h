#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/dice_roll_services.h"
#include "engine/core/ref.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/dice_roll/dice_roll_analytics.h"
#include "features/dice_roll/dice_roll_board.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_remote_date.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {
struct ServeEvent;
}

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollEventDataManager;
class DiceRollRemoteConfig;

// Runs the dice roll, a dated event: dice from served orders (by the order's tier total) move a
// token round a ring of tiles; the notes it earns buy the stages of a reward road. A run is
// found from the remote row's dated runs (a saved one first, else a new one from the second
// session of a day), then announced, started and ended by the game clock, each one second after
// its instant, or completed by the player.
//
// It hears served orders through ICoreLevelManager::onServed and registers its own fan-out rows
// (start-up, board start and exit). The record (DiceRollEventDataManager over
// DiceRollDataManager, "DiceRollDataManager") is written after every change, so a restart
// mid-run rebuilds the same state. The views are reached through i_dice_roll_views.h, each
// skipped when missing: headless, a popup the event would show counts as shown.
class DiceRollEventManager : public KestrunFramework::CustomBehaviour, public CoreGame::IDiceRollEventManager {
public:
    // Its name among the SDK's running events.
    static constexpr const char* kRunningEventName = "DiceRoll";
    static constexpr double kWaitTickSeconds = 1.0;
    // The event's own timers fire this long after each instant.
    static constexpr std::int64_t kInstantLagSeconds = 1;

    // Set by the scene builder.
    Engine::Ref<DiceRollEventData> eventData;
    // Where the run's interface goes: the popup root under the automatic popups' parent, the
    // button under the home screen's left column. Without them the interface has no place.
    Engine::Transform* popupParent = nullptr;
    Engine::Transform* buttonParent = nullptr;
    // The roll's die and the card draw; the engine's generator when unset.
    Engine::RandomSource* random = nullptr;
    // The developer's fixed roll (-1: none), read only outside production builds.
    static inline std::int32_t currentInput = -1;

    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow (CoreGame::IDiceRollEventManager) ----
    void Init() override;
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;
    bool IsEventActiveAndNotCompletedByUser() const override { return isEventRunningRightNow_; }
    void OnOrderServe(std::int32_t orderTierTotal) override;

    // ---- Order cards (CoreGame::IOrderExtraSource) ----
    std::optional<Foundation::RewardData> OrderExtraFor(const CoreGame::OrderData& order) const override;
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override;
    void UnRegisterOnOrderExtraMoment(const void* key) override;

    // ---- Queries ----
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    bool IsEventInitialized() const { return isEventInitialized_; }
    bool IsSwitchedOn() const { return switchedOn_; }
    const std::optional<DiceRollRemoteDate>& CurrentRemoteDate() const { return currentRemoteDate_; }
    const DiceRollBoard& Board() const { return board_; }
    const DiceRollMultiPlierConfig& CurrentMultiplier() const;
    const std::vector<DiceRollMultiPlierConfig>& AvailableMultipliers() const { return availableMultipliers_; }
    DiceRollAnalytics& Analytics() { return analytics_; }
    // Running, a current run active by its dates and the record not completed.
    bool CanGiveOrderReward() const;
    std::optional<Foundation::RewardData> TryGetActiveOrderReward(std::int32_t orderTierTotal) const;
    DiceGemPriceConfig GetCurrentDiceGemPriceConfig() const;
    std::optional<std::string> GetItemSprite(const std::string& rewardId) const;
    const DiceRollTileData* GetTileData(std::int32_t tileId) const { return board_.GetTileData(tileId); }
    DiceRollMysteryRewardData GetRandomMysteryReward();
    std::vector<Foundation::RewardData> GetChestRewards() const;
    std::vector<DiceRollVaultMatchConfig> GetVaultMatchConfig() const;
    std::string GetThemeId() const;
    // The run's interface: the popup root and the button while a run is shown.
    Engine::GameObject* UIRoot() const { return uiRoot_; }
    Engine::GameObject* HomeButton() const { return homeButton_; }
    bool IsWaitRunning() const { return wait_.IsRunning(); }

    // ---- Listeners (a key already present is not added again) ----
    void RegisterOnEventAnnounce(const void* key, std::function<void()> listener);
    void DeRegisterOnEventAnnounce(const void* key);
    void RegisterOnEventStart(const void* key, std::function<void()> listener);
    void DeRegisterOnEventStart(const void* key);
    void RegisterOnEventEnd(const void* key, std::function<void()> listener);
    void DeRegisterOnEventEnd(const void* key);
    void RegisterOnEventCompleteByUser(const void* key, std::function<void()> listener);
    void DeRegisterOnEventCompleteByUser(const void* key);
    void RegisterOnTimerTick(const void* key, std::function<void(const std::string&)> listener);
    void DeRegisterOnTimerTick(const void* key);

    // ---- Commands of the views ----
    void ShowEventView();
    // The roll button: lowers the multiplier until the dice suffice (never below the cheapest
    // step), pays and rolls; else the toast after the end, or the offers.
    void CheckForRollTheDice(const std::function<void(const DiceRollResult&)>& onRollSuccess);
    void SetDiceMultiplier(bool increase);
    void SetDiceMultiplierByValue(std::int32_t value);
    void ShowDiceOffer(bool canShowGemOffer);
    void SetNotification();
    // The ring of the board stage the record's Key names replaces the board, and is saved.
    void UpgradeBoard();
    void CompleteEventByUser();
    void GiveUpOnEndedEvent();
    // Credits a roll's rewards: notes and dice to the event's wallets, the rest to the store.
    void GiveReward(const std::vector<Foundation::RewardData>& rewards);

private:
    using Listener = std::pair<const void*, std::function<void()>>;
    using TickListener = std::pair<const void*, std::function<void(const std::string&)>>;

    DiceRollEventDataManager* Data() const;
    static Engine::DateTime Now();
    std::int32_t CoreLevel() const;
    std::int32_t DaySessionCount() const;
    bool IsDayChanged() const;
    bool IsInCoreGame() const;

    // Served orders pay dice while the run is on (the level manager's onServed, once).
    void ListenToServedOrders();
    void CopyRemoteRow();
    bool IsUnlocked() const;
    void CheckForStartSavedEvent(const std::function<void()>& fallback);
    void CheckForStartNewEvent();
    void InitializeEvent();
    void BuildInterface(const EventThemeData& theme);
    void DestroyInterface();
    Engine::Routine DestroyInterfaceRoutine(Engine::GameObject* root, Engine::GameObject* button);
    void InitBoard();
    void CheckEventState();
    void AnnounceEvent();
    void StartEvent();
    void EndEvent();
    void HandleAlreadyOverEvent();
    void ShowEndPopup();
    void PresentAnnouncementPopup(std::function<void()> onShow);
    void QueueBoardScreen();
    void RollTheDice(std::int32_t multiplier, const std::function<void(const DiceRollResult&)>& onSuccess);
    std::int32_t RollCount();
    void SelectMultiplier(std::int32_t value);

    void WaitForTime(Engine::DateTime target, std::function<void()> action);
    void StopWaits();
    Engine::Routine WaitRoutine(Engine::DateTime target, std::function<void()> action);
    void Tick(Engine::TimeSpan remaining);

    static void Add(std::vector<Listener>& list, const void* key, std::function<void()> listener);
    static void Remove(std::vector<Listener>& list, const void* key);
    static void Call(const std::vector<Listener>& list);

    std::optional<DiceRollRemoteDate> currentRemoteDate_;
    DiceRollBoard board_;
    bool switchedOn_ = false;
    bool listensToOrders_ = false;
    // The end popup is shown once a run: the end and giving up both wait for the board screen.
    bool endPopupShown_ = false;
    bool isEventInitialized_ = false;
    bool isEventRunningRightNow_ = false;
    std::vector<Listener> onEventAnnounce_;
    std::vector<Listener> onEventStart_;
    std::vector<Listener> onEventEnd_;
    std::vector<Listener> onEventCompleteByUser_;
    std::vector<TickListener> timerTickActions_;
    std::vector<TickListener> pendingTickListeners_;
    bool ticking_ = false;
    std::vector<std::pair<const void*, std::function<void(Moment)>>> orderExtraListeners_;
    std::vector<DiceRollMultiPlierConfig> availableMultipliers_;
    std::size_t currentMultiplier_ = 0;
    Engine::Coroutine wait_;
    Engine::GameObject* uiRoot_ = nullptr;
    Engine::GameObject* homeButton_ = nullptr;
    DiceRollAnalytics analytics_;
    Engine::EngineRandom ownRandom_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
