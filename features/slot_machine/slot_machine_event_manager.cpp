/*
 * Moves one edition of a dated event from announcement to start, end and the player's completion,
 * keeping one live record of progress. Start-up and leaving the board both lead into Init(), which
 * resumes the saved edition or opens a new one. InitializeEvent() then prepares reels and views
 * and lets the dates pick the phase. A single timer carries the announced phase into the running
 * one and the running one into the end, while popups go through a queue whose callbacks change the
 * record later. Each phase change saves the record, raises signals and informs the registered
 * order listeners.
 */
#include "features/slot_machine/slot_machine_event_manager.h"

#include <cmath>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/event_kit/event_countdown.h"
#include "features/slot_machine/i_slot_machine_analytics.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/slot_machine_data_manager.h"
#include "features/slot_machine/slot_machine_remote_data.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

using Tutorial = CoreGame::Tutorials::TutorialType;

// What the remaining-time text shows of the span, as one number, so that an idle second
// makes no new text.
std::int64_t DisplayKeyOf(Engine::TimeSpan left) {
    // A span already past counts as 0, so a key is never negative and never equals the initial
    // tickKey_ of -1; the first tick therefore builds its text.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, std::trunc(left.TotalSeconds())));
    constexpr std::int64_t kUnit = std::int64_t{1} << 40;
    // The large unit keeps the ranges apart, so equal counts in different ranges cannot collide.
    // 90000 s gives 3 units + 25 hours, 3700 s gives 2 units + 61 minutes, 75 s gives 1 unit + 75,
    // and 40 s gives plain 40. The key thus changes hourly above a day, by the minute above an
    // hour and every second below that.
    if (seconds >= 86400) return 3 * kUnit + seconds / 3600;
    if (seconds >= 3600) return 2 * kUnit + seconds / 60;
    return seconds >= 60 ? kUnit + seconds : seconds;
}

}  // namespace

// ---- Wiring ----

void SlotMachineEventManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kSlotMachineEventManagerCheckForEventInit,
                                 [this](const CoreGame::FanOutContext&) { CheckForEventInit(); });
    CoreGame::RegisterFanOutStep(*this, kSlotMachineEventManagerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kSlotMachineEventManagerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
    // The level manager is looked up once, here; if it is not found, no served orders are heard.
    if (auto* levels = FindOne<CoreGame::ICoreLevelManager>())
        levels->onServed.Add(this, [this](const CoreGame::ServeEvent& served) { OnServed(served); });
}

void SlotMachineEventManager::OnDestroy() {
    StopAllCoroutines();
    timer_ = {};
}

// These lookups run afresh on each call and can give null, so callers test the result and carry on
// without that part.
SlotMachineDataManager* SlotMachineEventManager::Store() const { return FindOne<SlotMachineDataManager>(); }
ISlotMachineView* SlotMachineEventManager::Screen() const { return FindOne<ISlotMachineView>(); }
ISlotMachineAnnouncementPopup* SlotMachineEventManager::Announcement() const {
    return FindOne<ISlotMachineAnnouncementPopup>();
}
ISlotMachineRoadPopup* SlotMachineEventManager::RoadPopup() const { return FindOne<ISlotMachineRoadPopup>(); }
ISlotMachineHomeButton* SlotMachineEventManager::HomeButton() const { return FindOne<ISlotMachineHomeButton>(); }
ISlotMachineBoardWidget* SlotMachineEventManager::Widget() const { return FindOne<ISlotMachineBoardWidget>(); }
ISlotMachineAnalytics* SlotMachineEventManager::Analytics() const { return FindOne<ISlotMachineAnalytics>(); }

Engine::RandomSource& SlotMachineEventManager::Random() { return random ? *random : Engine::Random::Source(); }

Engine::DateTime SlotMachineEventManager::Now() const { return Foundation::CustomeTimer::GetCurrentTime(); }

bool SlotMachineEventManager::IsEnabledAndUnlocked() const {
    if (unplayable_ || !remoteData || !eventData || !remoteData->IsEnable()) return false;
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, which passes only an unlock level of 0 or
    // less.
    return (levels ? levels->CurrentCoreGameLevel() : 0) >= remoteData->UnlockLevel();
}

bool SlotMachineEventManager::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

// ---- The record ----

void SlotMachineEventManager::LoadRecord() {
    // Having no record is a valid outcome, so this flag, not a null pointer, tells that loading
    // was done.
    if (recordLoaded_) return;
    recordLoaded_ = true;
    SlotMachineDataManager* store = Store();
    saveData_ = store ? store->GetData() : (unsaved_ ? &*unsaved_ : nullptr);
}

void SlotMachineEventManager::SetRecord(std::optional<SlotMachinePlayerData> record) {
    recordLoaded_ = true;
    if (SlotMachineDataManager* store = Store()) {
        store->SetData(std::move(record));
        // saveData_ points into whatever holds the record, the store or unsaved_, so it is taken
        // again after each replacement.
        saveData_ = store->GetData();
        return;
    }
    unsaved_ = std::move(record);
    saveData_ = unsaved_ ? &*unsaved_ : nullptr;
}

void SlotMachineEventManager::SaveRecord() {
    if (SlotMachineDataManager* store = Store()) store->Save();
}

void SlotMachineEventManager::Changed() { onStateChanged.Invoke(); }

// ---- Start-up and the board ----

void SlotMachineEventManager::CheckForEventInit() {
    // This must come before the IsEnabledAndUnlocked() test below, which reads the flag. Once set,
    // the flag stays, so the error is logged once.
    if (eventData && !unplayable_ && !eventData->spinData.CanDraw()) {
        unplayable_ = true;
        Engine::Log::Error(std::string("SlotMachineEventData: \"spinData\" gives an empty reel pool (every "
                                       "normalprobability or every jackpotProbability is 0, or no reel); the slot "
                                       "machine is off"));
    }
    if (!IsEnabledAndUnlocked()) return;
    LoadRecord();
    // An edition the player has already seen resumes whatever the session count. A completed
    // record, or one neither announced nor introduced, has to pass the session test below, as
    // having no record does.
    if (saveData_ && (saveData_->announced || saveData_->intorduced) && !saveData_->completed) {
        Init();
        return;
    }
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    if (calendar && calendar->playerDaySessionCount.Value() > 1) Init();
}

void SlotMachineEventManager::OnCoreGamePlayExit() {
    // A record in hand ends this path. If Init() finds no window, saveData_ stays null and the
    // next exit of that first session tries again.
    if (!IsEnabledAndUnlocked() || saveData_) return;
    LoadRecord();
    const bool fresh = !saveData_ || !(saveData_->announced || saveData_->intorduced) || saveData_->completed;
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    if (fresh && calendar && calendar->IsThisFirstSession()) Init();
}

void SlotMachineEventManager::OnCoreGamePlayStart() {
    ISlotMachineBoardWidget* widget = Widget();
    if (!widget) return;
    // The record is tested for null first because the board can start before any edition exists.
    const bool lastChance = saveData_ && saveData_->IsLastChancePending() && saveData_->CanUserPlayThisEvent();
    if (isEventInitialized_ && (isEventRunningRightNow_ || lastChance)) {
        widget->SetActive(true);
        widget->Init();
    } else {
        widget->SetActive(false);
    }
}

// ---- The life cycle ----

void SlotMachineEventManager::Init() {
    if (!saveData_) {
        CheckForStartNewEvent();
        return;
    }
    // When the remote row no longer gives a window for the saved id, the old edition cannot be
    // dated and a new one is looked for.
    if (const auto window = remoteData->LoadSavedEventRemoteData(saveData_->id)) {
        OnSavedEventDataLoad(*window);
        return;
    }
    CheckForStartNewEvent();
}

void SlotMachineEventManager::OnSavedEventDataLoad(const SlotMachineRemoteDate& window) {
    eventData->Init(window);
    const Engine::DateTime now = Now();
    // A completed edition whose window is still open starts nothing, so no new edition replaces it
    // before its dates have passed.
    if (eventData->IsEventAnnounced(now) || eventData->IsEventActive(now)) {
        if (!saveData_->completed) InitializeEvent();
        return;
    }
    // An edition that ended uncompleted is set up again for its last chance; only one both ended
    // and completed falls through to a new edition.
    if (eventData->IsEventEnded(now) && !saveData_->completed) {
        InitializeEvent();
        return;
    }
    CheckForStartNewEvent();
}

void SlotMachineEventManager::CheckForStartNewEvent() {
    const std::optional<SlotMachineRemoteDate> window = remoteData->LoadRunningEventRemoteData(Now());
    if (!window) return;
    SlotMachinePlayerData record(window->eventId, eventData->GetRewardRoadFirstTime());
    // The dates must be in place before CanEventInitialize(), which judges the window by them.
    eventData->Init(*window);
    if (!eventData->CanEventInitialize(Now(), &record)) {
        SetRecord(std::nullopt);
        return;
    }
    // The record is installed before InitializeEvent(), since the phase methods read and change it
    // through saveData_. The save at the end also covers changes they made on the way.
    SetRecord(std::move(record));
    InitializeEvent();
    if (ISlotMachineAnalytics* analytics = Analytics()) analytics->Slot_Machine_Start();
    SaveRecord();
}

void SlotMachineEventManager::InitializeEvent() {
    // Multipliers and reels are set up before the views, so that these find them ready in their
    // own Init().
    InitializeAvailableMultipliers();
    eventData->spinData.Init(Random());
    auto* views = FindOne<ISlotMachineViews>();
    // InitializeEvent() can run more than once in a manager's life, but the views are created only
    // the first time.
    if (!viewsMade_) {
        viewsMade_ = true;
        if (views) views->CreateViews();
    }
    // If the views object is absent or reports false, the road and the machine screen are
    // initialised directly.
    if (!views || !views->InitScreens()) {
        if (ISlotMachineRoadPopup* road = RoadPopup()) road->Init();
        if (ISlotMachineView* screen = Screen()) screen->Init();
    }
    if (ISlotMachineAnnouncementPopup* popup = Announcement()) popup->Init();
    if (ISlotMachineHomeButton* button = HomeButton()) button->Init();
    CheckEventState();
    // On the first run State() gives None until this is set, also for listeners called from within
    // CheckEventState(). The Changed() below lets them read the real state.
    isEventInitialized_ = true;
    SetNotification();
    Changed();
}

void SlotMachineEventManager::CheckEventState() {
    const Engine::DateTime now = Now();
    if (eventData->IsEventAnnounced(now))
        AnnounceEvent();
    else if (eventData->IsEventActive(now))
        StartEvent();
    else if (eventData->IsEventEnded(now))
        EndEvent();
}

SlotMachineState SlotMachineEventManager::State() const {
    if (!isEventInitialized_ || !saveData_ || !eventData) return SlotMachineState::None;
    // Completion is tested before running because CompleteEventByUser() leaves the running flag as
    // it is.
    if (saveData_->completed) return SlotMachineState::Completed;
    if (isEventRunningRightNow_) return SlotMachineState::Running;
    const Engine::DateTime now = Now();
    if (eventData->IsEventAnnounced(now)) return SlotMachineState::Announced;
    if (eventData->IsEventEnded(now) || saveData_->over) return SlotMachineState::Ended;
    // At the exact start, between the announcement and the start timer.
    return SlotMachineState::Announced;
}

void SlotMachineEventManager::QueueView(UI::BaseView* view, std::function<void()> open) {
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (view && queue) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), Engine::BindTo(this, std::move(open)));
        return;
    }
    // Without a queue or a view the moment is now; headless, the popup counts as seen.
    open();
}

void SlotMachineEventManager::AnnounceEvent() {
    onEventAnnounce.Invoke();
    // With a start at 12:00:00 the target is 12:00:01. Until the timer fires the running flag is
    // still off.
    StartTimer(eventData->StartDate().AddSeconds(1), &SlotMachineEventManager::StartEvent);
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    const bool newDay = calendar && calendar->IsDayChanged;
    // The popup shows once per record, and again when the day has changed.
    if (!newDay && saveData_->announced) return;
    ISlotMachineAnnouncementPopup* popup = Announcement();
    QueueView(popup ? popup->AsBaseView() : nullptr, [this] {
        // The queue may run this much later, so the record and the popup are looked up again. The
        // announced flag is set only here, so a popup that never opened is offered again.
        if (!saveData_) return;
        if (ISlotMachineAnnouncementPopup* shown = Announcement()) shown->ShowView();
        saveData_->announced = true;
        SaveRecord();
    });
}

void SlotMachineEventManager::StartEvent() {
    // A repeated call while running does nothing, so the signals, the start time and the popups
    // are not handled twice.
    if (isEventRunningRightNow_ || !saveData_) return;
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    // MinValue marks a start time not yet set; resuming after a restart keeps the first one.
    if (saveData_->playerStartTime == Engine::DateTime::MinValue()) {
        saveData_->playerStartTime = Now();
        SaveRecord();
    }
    onEventStart.Invoke();
    TellMoment(Moment::Started);
    StartTimer(eventData->EndDate().AddSeconds(1), &SlotMachineEventManager::EndEvent);
    orderHookOn_ = !saveData_->completed;

    const auto* calendar = FindOne<Foundation::TimeHandler>();
    const bool newDay = calendar && calendar->IsDayChanged;
    const auto openScreen = [this] {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (ISlotMachineView* screen = Screen()) screen->ShowView();
    };
    // A player already introduced gets the machine screen again on a new day. Otherwise the
    // announcement popup comes first, and hiding it opens the screen.
    if (newDay || !saveData_->intorduced) {
        ISlotMachineAnnouncementPopup* popup = Announcement();
        if (saveData_->intorduced) {
            ISlotMachineView* screen = Screen();
            QueueView(screen ? screen->AsBaseView() : nullptr, openScreen);
        } else if (popup && popup->IsShowing()) {
            // The player may still have the announcement open when the event starts. The popup is
            // then reused, with the screen chained to its closing, instead of being queued a
            // second time.
            popup->SetOnHideAction(Engine::BindTo(this, openScreen));
            saveData_->intorduced = true;
            SaveRecord();
        } else {
            QueueView(popup ? popup->AsBaseView() : nullptr, [this, openScreen] {
                if (!saveData_) return;
                if (ISlotMachineAnnouncementPopup* shown = Announcement()) {
                    shown->SetOnHideAction(Engine::BindTo(this, openScreen));
                    shown->ShowView();
                }
                saveData_->intorduced = true;
                SaveRecord();
            });
        }
    }
    // The start timer can fire while the player is on the board; this switches the widget on
    // without leaving and returning.
    if (IsInCoreGame()) OnCoreGamePlayStart();
    Changed();
}

void SlotMachineEventManager::EndEvent() {
    if (!saveData_) return;
    isEventRunningRightNow_ = false;
    orderHookOn_ = false;
    // The flag is saved with the record, so State() reports Ended from it even where the dates
    // alone would not.
    saveData_->over = true;
    if (ISlotMachineAnalytics* analytics = Analytics()) analytics->OnEventEnded();
    onEventEnd.Invoke();
    TellMoment(Moment::Ended);
    // A road completed while the window ran has nothing left to offer at its end.
    if (!saveData_->completed) {
        ISlotMachineView* screen = Screen();
        UI::BaseView* screenView = screen ? screen->AsBaseView() : nullptr;
        // An open screen is left alone and the end popup waits for it to close. If the player can
        // still play, the screen is queued for the last chance, with the end popup after it. With
        // nothing left to play, the end popup is queued directly.
        if (screen && screen->IsShowing()) {
            if (screenView) screenView->RegisterAfterHideFXAction(Engine::BindTo(this, [this] { ShowEndPopup(); }));
        } else if (saveData_->CanUserPlayThisEvent()) {
            if (screenView) screenView->RegisterAfterHideFXAction(Engine::BindTo(this, [this] { ShowEndPopup(); }));
            QueueView(screenView, [this] {
                if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                if (ISlotMachineView* shown = Screen()) shown->ShowView();
            });
        } else {
            ISlotMachineAnnouncementPopup* popup = Announcement();
            QueueView(popup ? popup->AsBaseView() : nullptr, [this] {
                if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
                ShowEndPopup();
            });
        }
    }
    SaveRecord();
    SetNotification();
    Changed();
}

void SlotMachineEventManager::ShowEndPopup() {
    ISlotMachineAnnouncementPopup* popup = Announcement();
    if (!popup) return;
    // The edition completes when the popup is closed, not when it is shown, so quitting with it
    // open leaves the record uncompleted.
    popup->SetOnHideAction(Engine::BindTo(this, [this] { CompleteEventByUser(); }));
    popup->ShowView();
}

void SlotMachineEventManager::CompleteEventByUser() {
    // A second call does nothing, so the completion signal is raised once per record.
    if (!saveData_ || saveData_->completed) return;
    orderHookOn_ = false;
    saveData_->completed = true;
    onEventCompleteByUser.Invoke();
    // EndEvent() sends Ended too, so listeners can hear it twice for one edition and must accept
    // the repeat.
    TellMoment(Moment::Ended);
    SaveRecord();
    SetNotification();
    Changed();
}

bool SlotMachineEventManager::AreAllRewardsClaimed() const {
    if (!saveData_ || saveData_->rewards.empty()) return true;
    // This compares counts, not indexes, so it relies on claimIndex holding each milestone once.
    // With 9 of 10 claimed it is false.
    return static_cast<std::int32_t>(saveData_->claimIndex.size()) == saveData_->GetTotalIndexCount();
}

void SlotMachineEventManager::SetNotification() {
    if (ISlotMachineHomeButton* button = HomeButton()) button->SetNotification();
    if (ISlotMachineBoardWidget* widget = Widget()) widget->SetNotification();
}

void SlotMachineEventManager::CheckForTutorialOnViewShow() {
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (!tutorials || !saveData_) return;
    const std::int32_t tokens = saveData_->spin;
    const bool freeSpin = saveData_->IsFreeSpinAvailable();
    // Order matters here, because the first uncompleted step decides alone.
    const std::pair<Tutorial, bool> steps[] = {
        {Tutorial::SlotMachineFreeSpin, tokens >= SpinCost() || freeSpin},
        {Tutorial::SlotMachineInfo, true},
        {Tutorial::SlotMachineMultiplier, tokens >= 10 && !freeSpin},
        {Tutorial::SlotMachineAutoSpin, tokens >= 5 || freeSpin},
    };
    for (const auto& [type, condition] : steps) {
        if (tutorials->IsTutorialCompleted(type)) continue;
        if (condition) tutorials->ActiveTutorial(type);
        // A step whose condition fails still ends the search. With 7 tokens, no free spin and the
        // first two steps done, the multiplier step lacks its 10 tokens, so auto spin is not
        // offered although 5 would suffice.
        return;
    }
}

// ---- Timers ----

void SlotMachineEventManager::StartTimer(Engine::DateTime target, void (SlotMachineEventManager::*action)()) {
    // Only one timer runs at a time. The handle is cleared before the action below, which may
    // itself start the next timer.
    if (timer_) StopCoroutine(timer_);
    timer_ = {};
    if (!(Now() < target)) {
        // A target already past runs its action at once, without a tick.
        (this->*action)();
        return;
    }
    timer_ = StartCoroutine(WaitForTime(target, action));
}

void SlotMachineEventManager::Tick(Engine::DateTime target, Engine::DateTime now) {
    const std::int64_t key = DisplayKeyOf(target - now);
    if (key != tickKey_) {
        tickKey_ = key;
        timerText_ = MetaGame::EventKit::EventCountdown::Text(target, now);
    }
    // Listeners are called on every tick, even when the text has not changed.
    onTimerTick.Invoke(timerText_);
}

Engine::Routine SlotMachineEventManager::WaitForTime(Engine::DateTime target,
                                                     void (SlotMachineEventManager::*action)()) {
    const Engine::Ref<SlotMachineEventManager> alive(this);
    // The local game clock's zone offset is fixed for the run: each second reads the UTC clock
    // moved by it, which costs an idle frame nothing (the local reading asks the preferences).
    const Engine::TimeSpan offset = Now() - Foundation::CustomeTimer::GetCurrentUtcTime();
    const auto now = [offset] { return Foundation::CustomeTimer::GetCurrentUtcTime() + offset; };
    // The clock is read anew on each pass instead of counting waits, so late wake-ups do not add
    // up and a long pause ends at the next resume.
    while (now() < target) {
        Tick(target, now());
        co_await Engine::WaitForSeconds(1.0f);
        // The manager may have been destroyed during the wait, so no member is touched before this
        // test.
        if (!alive) co_return;
    }
    Tick(target, now());
    // The action may call StartTimer(), which stops whatever timer_ holds. Clearing it first keeps
    // this routine from being stopped while it is still running the action.
    timer_ = {};
    (this->*action)();
}

// ---- The order cards ----

void SlotMachineEventManager::RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) {
    // Registering again under the same key replaces the earlier listener. The key serves only as
    // an identity and is not dereferenced.
    momentListeners_[key] = std::move(onMoment);
}

void SlotMachineEventManager::UnRegisterOnOrderExtraMoment(const void* key) { momentListeners_.erase(key); }

void SlotMachineEventManager::TellMoment(Moment moment) {
    // A listener may unregister itself while it hears the moment.
    const auto listeners = momentListeners_;
    // The lookup in the live map skips a listener that an earlier one removed during this round.
    // One newly added waits for the next moment.
    for (const auto& [key, listener] : listeners)
        if (listener && momentListeners_.count(key)) listener(moment);
}

// The reward is not credited here; its arrival only refreshes the badges.
void SlotMachineEventManager::OnOrderExtraLanded(const Foundation::RewardData&) { SetNotification(); }

}  // namespace Orvyn::Feature::SlotMachine
