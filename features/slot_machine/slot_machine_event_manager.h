#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/slot_machine_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/slot_machine/slot_machine_event_data.h"
#include "features/slot_machine/slot_machine_player_data.h"
#include "features/slot_machine/slot_machine_spin_result.h"
#include "features/slot_machine/slot_machine_state.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::SlotMachine {

class SlotMachineDataManager;
class SlotMachineRemoteData;
class ISlotMachineView;
class ISlotMachineAnnouncementPopup;
class ISlotMachineRoadPopup;
class ISlotMachineHomeButton;
class ISlotMachineBoardWidget;
class ISlotMachineAnalytics;

// Runs the slot machine, a dated live event: its editions come from the remote row's windows
// (announced announcementHour hours before the start, running to the end, then a last chance
// until the player completes it). Served orders on the merge board pay spin tokens by the sum of
// their items' tiers (long orders none); a spin costs pointCountForSpin tokens times the chosen
// multiplier and draws three reels from weighted pools, a jackpot forced after enough spins
// without one; its points fill the reward road, whose milestones pay in road order.
//
// Start-up (its fan-out row at the managers' initialisation) resumes a saved edition, or begins
// a new one only after the day's first play session; in the first session of a day a new edition
// begins when the player first leaves the merge board. The popups are queued in the automatic
// popups. The record (SlotMachineDataManager, "SlotMachineDataManager") is written after every
// spin and every change, so a restart gives back nothing and pays nothing twice.
//
// The views are reached through i_slot_machine_views.h and hear the signals below; the analytics
// through i_slot_machine_analytics.h, and the SDK's snapshot reads it through
// analytics/data/slot_machine_event_sources.h.
class SlotMachineEventManager : public KestrunFramework::CustomBehaviour, public CoreGame::ISlotMachineEventManager {
public:
    static constexpr const char* kRunningEventName = "SlotMachine";
    static constexpr const char* kSpinPointId = "SlotMachine_SpinPoint";
    static constexpr const char* kFreeSpinId = "SlotMachine_FreeSpin";
    static constexpr const char* kCoinId = "Coin";
    static constexpr const char* kNotEnoughTokens = "Not enough fortune tokens!";
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Slot Machine";

    // ---- Set by the scene builder ----
    Engine::Ref<SlotMachineEventData> eventData;
    Engine::Ref<SlotMachineRemoteData> remoteData;
    // The draws; the engine's process-wide source when unset (tests script it).
    Engine::RandomSource* random = nullptr;

    // Registers its fan-out rows and its served-order listener.
    void Awake() override;
    void OnDestroy() override;

    // ---- The game flow (CoreGame::ISlotMachineEventManager) ----
    void CheckForEventInit() override;
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;

    // ---- The order cards (CoreGame::IOrderExtraSource) ----
    // The tokens the order pays while the event runs; none for long orders or a tier total 0.
    std::optional<Foundation::RewardData> OrderExtraFor(const CoreGame::OrderData& order) const override;
    void RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) override;
    void UnRegisterOnOrderExtraMoment(const void* key) override;
    // The board widget's token icon.
    Engine::Transform* OrderExtraTarget() const override;
    void OnOrderExtraLanded(const Foundation::RewardData& reward) override;

    // ---- Play (the machine screen) ----
    // A paid spin at the current multiplier; without the tokens the toast and onSpinFail.
    void CheckForSpin(std::function<void(const SlotMachineSpinResult&)> onSpinSuccess,
                      std::function<void()> onSpinFail = {});
    // A free spin at multiplier 1; without one only onFreeSpinFail.
    void CheckForFreeSpin(std::function<void(const SlotMachineSpinResult&)> onSpinSuccess,
                          std::function<void()> onFreeSpinFail = {});
    // The next (true) or previous multiplier of the ring.
    void SetSpinMultiplier(bool increase);
    // Lowers the multiplier until the player can pay (at most one turn of the ring), then the
    // selector is refreshed.
    void CheckForReduceMultiplier();
    // Above 1 and no free spin held.
    bool IsMultiplierApplied() const;
    // Developer tools: tokens and road points added and written.
    void AddPoints(std::int32_t count);
    void AddProgressPoints(std::int32_t count);

    // ---- Life cycle commands of the views ----
    void CompleteEventByUser();
    // True without a record or a road; else every milestone claimed.
    bool AreAllRewardsClaimed() const;
    // After the machine screen's show effect: the first tutorial not done whose condition holds.
    void CheckForTutorialOnViewShow();
    // Refreshes the home button's and the widget's badge.
    void SetNotification();

    // ---- Queries of the views ----
    SlotMachineState State() const;
    // Announced or running, the window in the dates; also the order views' test.
    bool IsEventActiveButNotCompletedByUser() const { return isEventRunningRightNow_; }
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    bool IsEventInitialized() const { return isEventInitialized_; }
    // The current edition's record; null without one.
    const SlotMachinePlayerData* PlayerData() const { return saveData_; }
    std::int32_t SpinTokens() const { return saveData_ ? saveData_->spin : 0; }
    std::int32_t FreeSpins() const { return saveData_ ? saveData_->freeSpin : 0; }
    std::int32_t Progress() const { return saveData_ ? saveData_->progress : 0; }
    std::int32_t CurrentMultiplier() const { return currentMultiplier_; }
    // The ring in the selector's order: the current multiplier first.
    std::vector<std::int32_t> AvailableMultipliers() const;
    // Tokens one spin costs now (pointCountForSpin x the current multiplier).
    std::int32_t SpinCost() const;
    const std::vector<SlotMachineSpinDataConfig>& GetSpinConfigs() const;
    std::optional<SlotMachineSpinAnimationConfg> GetAnimationConfig(const std::string& rewardId) const;
    // The outcome of the last spin of this run; none before one.
    const std::optional<SlotMachineSpinResult>& LastSpinResult() const { return lastSpin_; }
    // The rewards of the milestones the last spin reached, in road order (shown by the road).
    const std::vector<std::int32_t>& LastClaimedIndexes() const { return lastClaimed_; }
    // The remaining time as the timer last told it ("1d 3h", "59m 59s", "40s").
    const std::string& TimerText() const { return timerText_; }
    Engine::DateTime Now() const;

    // ---- Signals of the views (add with the view as owner) ----
    Engine::OwnedSignal<SlotMachineEventManager> onEventAnnounce;
    Engine::OwnedSignal<SlotMachineEventManager> onEventStart;
    Engine::OwnedSignal<SlotMachineEventManager> onEventEnd;
    Engine::OwnedSignal<SlotMachineEventManager> onEventCompleteByUser;
    // Once a second with the remaining time (to the start while announced, to the end after).
    Engine::OwnedSignal<SlotMachineEventManager, const std::string&> onTimerTick;
    // After every change the views show: tokens, free spins, progress, the multiplier.
    Engine::OwnedSignal<SlotMachineEventManager> onStateChanged;

private:
    friend class SlotMachineEventManagerProbe;

    SlotMachineDataManager* Store() const;
    ISlotMachineView* Screen() const;
    ISlotMachineAnnouncementPopup* Announcement() const;
    ISlotMachineRoadPopup* RoadPopup() const;
    ISlotMachineHomeButton* HomeButton() const;
    ISlotMachineBoardWidget* Widget() const;
    ISlotMachineAnalytics* Analytics() const;
    Engine::RandomSource& Random();
    void LoadRecord();
    bool IsEnabledAndUnlocked() const;
    bool IsInCoreGame() const;

    void Init();
    void OnSavedEventDataLoad(const SlotMachineRemoteDate& window);
    void CheckForStartNewEvent();
    void InitializeEvent();
    void CheckEventState();
    void AnnounceEvent();
    void StartEvent();
    void EndEvent();
    void ShowEndPopup();
    void QueueView(UI::BaseView* view, std::function<void()> open);
    void Spin(std::int32_t multiplier, const std::function<void(const SlotMachineSpinResult&)>& onSpinSuccess);
    std::vector<Foundation::RewardData> GetAllRemainReward();
    void GiveReward(const std::vector<Foundation::RewardData>& rewards);
    void InitializeAvailableMultipliers();
    void OnServed(const CoreGame::ServeEvent& served);
    void SaveRecord();
    void SetRecord(std::optional<SlotMachinePlayerData> record);
    void StartTimer(Engine::DateTime target, void (SlotMachineEventManager::*action)());
    Engine::Routine WaitForTime(Engine::DateTime target, void (SlotMachineEventManager::*action)());
    void Tick(Engine::DateTime target, Engine::DateTime now);
    void TellMoment(Moment moment);
    void Changed();

    SlotMachinePlayerData* saveData_ = nullptr;
    // Without a store the event still runs this session, saving nothing.
    std::optional<SlotMachinePlayerData> unsaved_;
    bool recordLoaded_ = false;
    // The reels cannot be drawn (an empty pool): the event stays off.
    bool unplayable_ = false;
    bool viewsMade_ = false;
    bool isEventInitialized_ = false;
    bool isEventRunningRightNow_ = false;
    bool orderHookOn_ = false;
    std::int32_t currentMultiplier_ = 1;
    std::list<std::int32_t> availableMultipliers_;
    std::optional<SlotMachineSpinResult> lastSpin_;
    std::vector<std::int32_t> lastClaimed_;
    std::string timerText_;
    std::int64_t tickKey_ = -1;
    Engine::Coroutine timer_;
    std::map<const void*, std::function<void(Moment)>> momentListeners_;
};

}  // namespace Orvyn::Feature::SlotMachine
