/*
 * Carries one event run from the remote row to its completion. Fan-out steps call in at start-up,
 * board start and board exit; Init copies the remote row, checks the unlock level, then resumes
 * the saved record or starts a new one. Both paths meet in InitializeEvent, which sets up the
 * interface, multipliers and board and lets CheckEventState pick the phase by the clock. The
 * announced and running phases each arm the single wait_ for the next phase, so the old wait must
 * be stopped first. Every run closes in CompleteEventByUser, which marks the record completed and
 * takes the interface down.
 */
#include "features/dice_roll/dice_roll_event_manager.h"

#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "foundation/time/utility.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

// A missing view counts as not showing, so callers need no null check of their own.
bool Showing(UI::BaseView* view) { return view && view->IsActive(); }

// Null in gives null out: the result of FindOne can be passed straight in and tested once.
template <class View>
UI::BaseView* ViewOf(View* view) {
    return view ? view->AsBaseView() : nullptr;
}

}  // namespace

// ---- Collaborators ----

DiceRollEventDataManager* DiceRollEventManager::Data() const { return FindOne<DiceRollEventDataManager>(); }

Engine::DateTime DiceRollEventManager::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

std::int32_t DiceRollEventManager::CoreLevel() const {
    // Without a level source the level reads 0, which keeps the event locked for any positive
    // unlock level.
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

std::int32_t DiceRollEventManager::DaySessionCount() const {
    // Without a time handler the count is 0, below the two sessions CheckForStartNewEvent asks
    // for, so no new run starts.
    const auto* time = FindOne<Foundation::TimeHandler>();
    return time ? time->playerDaySessionCount.Value() : 0;
}

bool DiceRollEventManager::IsDayChanged() const {
    const auto* time = FindOne<Foundation::TimeHandler>();
    return time && time->IsDayChanged;
}

bool DiceRollEventManager::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

// ---- Life ----

void DiceRollEventManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kDiceRollEventManagerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kDiceRollEventManagerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kDiceRollEventManagerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
    ListenToServedOrders();
}

void DiceRollEventManager::ListenToServedOrders() {
    // Called from both Awake and Init, because the level manager may not be found yet on the first
    // try. The flag keeps it to one subscription; a second one would pay each order twice.
    if (listensToOrders_) return;
    auto* levels = FindOne<CoreGame::ICoreLevelManager>();
    if (!levels) return;
    listensToOrders_ = true;
    // The long order and pool party's milestone orders pay no event's extras.
    levels->onServed.Add(this, [this](const CoreGame::ServeEvent& served) {
        if (served.kind == CoreGame::ServeKind::Long || served.kind == CoreGame::ServeKind::PoolParty) return;
        // The run's state is read when the order is served, not when subscribing, so the one
        // subscription lasts across runs and pays nothing between them.
        if (IsEventActiveAndNotCompletedByUser()) OnOrderServe(served.tierTotal);
    });
}

// A wait left running would call its action on a destroyed manager.
void DiceRollEventManager::OnDestroy() { StopWaits(); }

void DiceRollEventManager::Init() {
    ListenToServedOrders();
    // Must come before IsUnlocked, which reads the switch and the unlock level copied here.
    CopyRemoteRow();
    if (!IsUnlocked()) return;
    // The new-run search is handed over as a fallback and runs when the saved record yields
    // nothing to resume.
    CheckForStartSavedEvent([this] { CheckForStartNewEvent(); });
}

void DiceRollEventManager::CopyRemoteRow() {
    const auto* config = FindOne<DiceRollRemoteConfig>();
    if (!config || !config->configData || !eventData) {
        // With no row the event is off, whatever the asset's own isEnable says: IsUnlocked reads
        // switchedOn_ and not the asset's flag.
        switchedOn_ = false;
        return;
    }
    eventData->remoteData.unlockLevel = config->configData->unlockLevel;
    eventData->remoteData.dateConfigs = config->configData->dateConfigs;
    eventData->remoteData.isEnable = config->configData->isEnable;
    switchedOn_ = config->configData->isEnable;
}

bool DiceRollEventManager::IsUnlocked() const {
    // The level is inclusive: with an unlock level of 12, level 12 passes and 11 does not. The
    // eventData test must stay ahead of the read of its remote data.
    return switchedOn_ && eventData && CoreLevel() >= eventData->RemoteData().UnlockLevel();
}

namespace {

// The first run of that id announced or active; else the first of that id in any state.
const DiceRollRemoteDate* BySavedId(const std::vector<DiceRollRemoteDate>& runs, std::int32_t id, Engine::DateTime now) {
    const DiceRollRemoteDate* any = nullptr;
    for (const DiceRollRemoteDate& run : runs) {
        if (run.eventId != id) continue;
        if (run.IsAnnounced(now) || run.IsActive(now)) return &run;
        // Several rows may share an id. If the first row with id 7 has ended and a later one with
        // id 7 is active, the later one is returned; if neither is current, the first is, so that
        // an ended run can still be closed for the player. The pointer is into the vector, so
        // callers copy the run they keep.
        if (!any) any = &run;
    }
    return any;
}

const DiceRollRemoteDate* FirstAvailable(const std::vector<DiceRollRemoteDate>& runs, Engine::DateTime now) {
    for (const DiceRollRemoteDate& run : runs)
        if (run.IsAnnounced(now) || run.IsActive(now)) return &run;
    return nullptr;
}

}  // namespace

void DiceRollEventManager::CheckForStartSavedEvent(const std::function<void()>& fallback) {
    DiceRollEventDataManager* data = Data();
    if (!data || !eventData || !data->LoadSaveData()) {
        fallback();
        return;
    }
    const Engine::DateTime now = Now();
    const DiceRollRemoteDate* run = BySavedId(eventData->RemoteData().dateConfigs, data->EventId(), now);
    if (!run) {
        // The remote row no longer has a run with the saved id, so the record has nothing to
        // belong to and is dropped before looking for a new run.
        data->ClearSavedData();
        fallback();
        return;
    }
    currentRemoteDate_ = *run;
    if (run->IsAnnounced(now) || run->IsActive(now)) {
        // A completed run whose dates are still current ends the search here without the fallback,
        // so no other run starts in its place.
        if (!data->IsEventCompleted()) InitializeEvent();
        return;
    }
    if (run->IsEnded(now)) {
        // Ended while the player was away: it is still initialized, so that CheckEventState can
        // take the player through the end popup and complete the record.
        if (!data->IsEventCompleted()) {
            InitializeEvent();
            return;
        }
        // Ended and completed: what is left of the run is cleared away before the fallback looks
        // for the next one.
        StopWaits();
        DestroyInterface();
        isEventInitialized_ = false;
    }
    fallback();
}

void DiceRollEventManager::CheckForStartNewEvent() {
    DiceRollEventDataManager* data = Data();
    const Engine::DateTime now = Now();
    const DiceRollRemoteDate* run = eventData ? FirstAvailable(eventData->RemoteData().dateConfigs, now) : nullptr;
    // The first session of a day (count 1) starts nothing; the second does. Failing any of these
    // tests also takes down the interface and clears the record, so this must not be called while
    // a saved run should be kept.
    if (!data || !run || DaySessionCount() < 2) {
        DestroyInterface();
        isEventInitialized_ = false;
        if (data) data->ClearSavedData();
        return;
    }
    if (data->LoadSaveData()) {
        // A record from another run is cleared to make room. A completed record of this same run
        // stops here, so a finished run cannot be played again within its dates.
        if (data->EventId() != run->eventId)
            data->ClearSavedData();
        else if (data->IsEventCompleted())
            return;
    }
    currentRemoteDate_ = *run;
    data->StartNewEvent(*run, eventData->GetStageDataFirstTime());
    InitializeEvent();
    analytics_.DiceRollStart();
}

void DiceRollEventManager::InitializeEvent() {
    DiceRollEventDataManager* data = Data();
    const Engine::DateTime now = Now();
    // The record's own run comes first, even when it has ended, since CheckEventState needs its
    // dates to close it. The first announced or active run is used when the record leads to none.
    const DiceRollRemoteDate* run =
        data && data->HasRecord() && eventData ? BySavedId(eventData->RemoteData().dateConfigs, data->EventId(), now)
                                               : nullptr;
    if (!run && eventData) run = FirstAvailable(eventData->RemoteData().dateConfigs, now);
    if (!run || !data) {
        Engine::Log::Error("InitializeEvent: No event config found, cannot initialize");
        return;
    }
    currentRemoteDate_ = *run;
    // The guard is per run: left set from an earlier run, it would keep this run's end popup from
    // showing, and the run from completing.
    endPopupShown_ = false;
    if (const EventThemeData* theme = eventData->GetEventThemeData(run->themeId)) BuildInterface(*theme);
    // The purchase count starts again on a new day; a restart within the same day keeps it.
    if (IsDayChanged()) data->SetGemOfferPurchase(0);
    data->SetDiceOfferShownDate(Engine::DateTime::MinValue());
    availableMultipliers_ = eventData->GetAvailableMultipliers();
    // Keeps the list from ever being empty here, so that there is always a step to select. The
    // default config has the value 1.
    if (availableMultipliers_.empty()) availableMultipliers_.push_back(DiceRollMultiPlierConfig{});
    SelectMultiplier(1);
    SelectMultiplier(data->CurrentMultiplier());
    InitBoard();
    if (auto* views = FindOne<IDiceRollThemeViews>()) views->InitViews();
    CheckEventState();
    isEventInitialized_ = true;
}

void DiceRollEventManager::BuildInterface(const EventThemeData& theme) {
    // The old interface is detached first; its objects may outlive this call while their views
    // close, next to the new ones.
    DestroyInterface();
    uiRoot_ = Engine::GameObject::CreateWith<Engine::RectTransform>(
        theme.diceRollUIRoot.empty() ? "DiceRollUIRoot" : theme.diceRollUIRoot, popupParent);
    // Over the whole popup canvas, so the views' shades and the cash rain's sky cover the screen.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(uiRoot_->transform())) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    homeButton_ = Engine::GameObject::CreateWith<Engine::RectTransform>(
        theme.diceRollEventButton.empty() ? "DiceRollEventButton" : theme.diceRollEventButton, buttonParent);
    // Both parents must exist by now, as the views are built under them.
    if (auto* views = FindOne<IDiceRollThemeViews>())
        views->BuildTheme(theme, uiRoot_->transform(), homeButton_->transform());
}

void DiceRollEventManager::DestroyInterface() {
    if (!uiRoot_) return;
    // The members are cleared at once and the routine keeps the objects. A second call then
    // returns early instead of destroying them twice, and BuildInterface can store new ones while
    // the old ones are still closing.
    Engine::GameObject* root = uiRoot_;
    Engine::GameObject* button = homeButton_;
    uiRoot_ = nullptr;
    homeButton_ = nullptr;
    StartCoroutine(DestroyInterfaceRoutine(root, button));
}

Engine::Routine DiceRollEventManager::DestroyInterfaceRoutine(Engine::GameObject* root, Engine::GameObject* button) {
    Engine::Ref<Engine::GameObject> heldRoot(root);
    Engine::Ref<Engine::GameObject> heldButton(button);
    // Waits until no view under the root is active, so an open popup is not pulled off the screen.
    // The end popup relies on this: the run is completed while it is still showing. If the root
    // goes away meanwhile, the wait ends.
    co_await Engine::WaitWhile([heldRoot] {
        if (!heldRoot) return false;
        for (UI::BaseView* view : heldRoot->GetComponentsInChildren<UI::BaseView>(false))
            if (view->IsActive()) return true;
        return false;
    });
    co_await Engine::WaitForSeconds(1.0);
    // Tested again after the waits, since either object may have been destroyed in the meantime.
    if (heldRoot) Engine::Destroy(heldRoot.get());
    if (heldButton) Engine::Destroy(heldButton.get());
}

void DiceRollEventManager::InitBoard() {
    DiceRollEventDataManager* data = Data();
    if (!data || !eventData) return;
    const std::optional<DiceRollSavedRing>& saved = data->GetTileData();
    if (saved) {
        std::size_t skipped = 0;
        board_ = DiceRollBoard::FromSaveData(*saved, skipped);
        // The saved ring is taken whole or not at all: a single skipped tile, or an empty board,
        // leads to a rebuild from the asset.
        if (skipped == 0 && !board_.Empty()) return;
    }
    // A record that had a ring rebuilds the stage its Key names; one without a ring starts at
    // stage 0. The result is saved at once, so the next start finds a ring to load.
    board_ = DiceRollBoard(eventData->GetTileData(saved ? data->Key() : 0));
    data->SaveTileData(board_.GetSaveData());
}

void DiceRollEventManager::CheckEventState() {
    if (!currentRemoteDate_) return;
    const Engine::DateTime now = Now();
    DiceRollEventDataManager* data = Data();
    if (currentRemoteDate_->IsAnnounced(now)) {
        AnnounceEvent();
    } else if (currentRemoteDate_->IsActive(now)) {
        StartEvent();
    } else if (currentRemoteDate_->IsEnded(now)) {
        // A restart after the end can find the record already over. It then goes back to the
        // closing popups without writing the end a second time.
        if (data && data->IsEventOver())
            HandleAlreadyOverEvent();
        else
            EndEvent();
    }
}

void DiceRollEventManager::AnnounceEvent() {
    Call(onEventAnnounce_);
    StopWaits();
    // With a start at 12:00:00 the target is 12:00:01. The start date must hold a value here.
    WaitForTime(*currentRemoteDate_->StartDate() + Engine::TimeSpan::FromSeconds(kInstantLagSeconds),
                [this] { StartEvent(); });
    DiceRollEventDataManager* data = Data();
    // Shown once per run, and once more when the day has changed since.
    if (!data || (!IsDayChanged() && data->IsEventAnnounced())) return;
    auto* popup = FindOne<IDiceRollAnnouncementPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    UI::BaseView* view = ViewOf(popup);
    if (!view || !queue) {
        data->AnnounceEvent();
        return;
    }
    // The announcement is recorded when the popup opens, not when it is queued. If the queue never
    // gets to it, the record stays unannounced and the popup is queued again next time.
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), [this, view] {
        view->ShowView();
        if (DiceRollEventDataManager* held = Data()) held->AnnounceEvent();
    });
}

void DiceRollEventManager::StartEvent() {
    // Set before the listeners are called, so that those asking whether the event runs get the new
    // state.
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    Call(onEventStart_);
    for (const auto& [key, listener] : orderExtraListeners_) listener(Moment::Started);
    // wait_ holds one coroutine; a pending start wait must be stopped before the end wait replaces
    // it, or its handle would be lost.
    StopWaits();
    WaitForTime(*currentRemoteDate_->EndDate() + Engine::TimeSpan::FromSeconds(kInstantLagSeconds),
                [this] { EndEvent(); });
    ShowEventView();
}

void DiceRollEventManager::ShowEventView() {
    DiceRollEventDataManager* data = Data();
    if (!data) return;
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (!ViewOf(FindOne<IDiceRollAnnouncementPopup>())) {
        // Headless, the start popup counts as shown; its tutorial would point at nothing.
        data->IntroduceEvent();
    } else if (tutorials && !tutorials->IsTutorialCompleted(CoreGame::TutorialType::DiceRollIntro)) {
        // The unfinished tutorial is tested before the introduced flag, so the popup comes back on
        // later starts until the tutorial is completed. The tutorial is activated from onShow,
        // once the popup is open.
        PresentAnnouncementPopup([this] {
            if (auto* held = FindOne<CoreGame::ITutorialManager>()) held->ActiveTutorial(CoreGame::TutorialType::DiceRollIntro);
            if (DiceRollEventDataManager* record = Data()) record->IntroduceEvent();
        });
    } else if (!data->IsEventIntroduced()) {
        PresentAnnouncementPopup([this] {
            if (DiceRollEventDataManager* record = Data()) record->IntroduceEvent();
        });
    }
    if (IsInCoreGame()) OnCoreGamePlayStart();
}

void DiceRollEventManager::PresentAnnouncementPopup(std::function<void()> onShow) {
    UI::BaseView* view = ViewOf(FindOne<IDiceRollAnnouncementPopup>());
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) {
        // Headless, the popup counts as shown.
        onShow();
        return;
    }
    auto present = [this, view, onShow = std::move(onShow)] {
        // The announcement and end layouts share this view, so an earlier hide action is removed
        // first. The new one opens the board screen when the popup closes.
        view->ResetAfterHideFXAction();
        view->RegisterAfterHideFXAction([this] {
            if (UI::BaseView* screen = ViewOf(FindOne<IDiceRollBoardScreen>())) screen->ShowView();
            if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        });
        view->ShowView();
        onShow();
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    };
    // A popup already open is not queued again: its hide action is replaced and onShow runs at
    // once.
    if (view->IsActive()) {
        present();
        return;
    }
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), std::move(present));
}

void DiceRollEventManager::QueueBoardScreen() {
    UI::BaseView* screen = ViewOf(FindOne<IDiceRollBoardScreen>());
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!screen || !queue) return;
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(screen), [this, screen] {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        screen->ShowView();
    });
}

void DiceRollEventManager::EndEvent() {
    // The flag goes first, which stops served orders from paying, and the record is ended before
    // the listeners run and query it.
    isEventRunningRightNow_ = false;
    if (DiceRollEventDataManager* data = Data()) data->EndEvent();
    Call(onEventEnd_);
    for (const auto& [key, listener] : orderExtraListeners_) listener(Moment::Ended);
    if (auto* views = FindOne<IDiceRollThemeViews>()) views->ShowBoardWidget(false);
    UI::BaseView* screen = ViewOf(FindOne<IDiceRollBoardScreen>());
    DiceRollEventDataManager* data = Data();
    // The end popup waits for the board screen: an open one is left until the player closes it,
    // and a player who can still play gets the screen queued first. Otherwise the popup is queued
    // directly, or shown at once when there is no queue.
    if (Showing(screen)) {
        screen->RegisterAfterHideFXAction([this] { ShowEndPopup(); });
    } else if (data && data->CanUserPlayThisEvent()) {
        if (screen) screen->RegisterAfterHideFXAction([this] { ShowEndPopup(); });
        QueueBoardScreen();
    } else {
        UI::BaseView* popup = ViewOf(FindOne<IDiceRollAnnouncementPopup>());
        auto* queue = FindOne<Persistence::IAutoPopupHandler>();
        if (popup && queue)
            queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), [this] { ShowEndPopup(); });
        else
            ShowEndPopup();
    }
}

void DiceRollEventManager::HandleAlreadyOverEvent() {
    // Listeners may hear the end of a run more than once, here after a restart or from
    // GiveUpOnEndedEvent, so they must accept repeats.
    Call(onEventEnd_);
    DiceRollEventDataManager* data = Data();
    if (data && data->CanUserPlayThisEvent()) {
        if (!Showing(ViewOf(FindOne<IDiceRollBoardScreen>()))) QueueBoardScreen();
        return;
    }
    UI::BaseView* popup = ViewOf(FindOne<IDiceRollAnnouncementPopup>());
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (Showing(popup) || !popup || !queue)
        ShowEndPopup();
    else
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), [this] { ShowEndPopup(); });
}

void DiceRollEventManager::ShowEndPopup() {
    if (endPopupShown_) return;
    endPopupShown_ = true;
    auto* popup = FindOne<IDiceRollAnnouncementPopup>();
    UI::BaseView* view = ViewOf(popup);
    if (!view) {
        // Headless, the end popup counts as seen at once.
        CompleteEventByUser();
        return;
    }
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    view->ResetAfterShowFXAction();
    // The run completes once the popup has appeared, not when it is closed, so leaving the game
    // with the popup open does not bring it back.
    view->RegisterAfterShowFXAction([this] { CompleteEventByUser(); });
    // Removes the hide action set by PresentAnnouncementPopup on this same view; otherwise closing
    // the end popup would open the board screen.
    view->ResetAfterHideFXAction();
    popup->ShowEndLayout();
}

void DiceRollEventManager::GiveUpOnEndedEvent() {
    isEventRunningRightNow_ = false;
    if (DiceRollEventDataManager* data = Data()) data->EndEvent();
    Call(onEventEnd_);
    UI::BaseView* screen = ViewOf(FindOne<IDiceRollBoardScreen>());
    // Unlike EndEvent, this never queues the board screen: a player who gives up goes straight to
    // the end popup, after the open screen has closed.
    if (Showing(screen))
        screen->RegisterAfterHideFXAction([this] { ShowEndPopup(); });
    else
        ShowEndPopup();
}

void DiceRollEventManager::CompleteEventByUser() {
    isEventRunningRightNow_ = false;
    if (DiceRollEventDataManager* data = Data()) data->CompleteEvent();
    Call(onEventCompleteByUser_);
    // Order cards may already have had Ended from EndEvent, so they must accept it twice. A run
    // completed before its end date gets it here for the first time.
    for (const auto& [key, listener] : orderExtraListeners_) listener(Moment::Ended);
    // The end wait may still be pending when the player completes early; left running, it would
    // call EndEvent on a completed run.
    StopWaits();
    DestroyInterface();
    isEventInitialized_ = false;
}

void DiceRollEventManager::OnCoreGamePlayStart() {
    auto* views = FindOne<IDiceRollThemeViews>();
    if (!views) return;
    // Both flags are needed: a run that has started but whose setup is not finished does not show
    // the widget yet.
    views->ShowBoardWidget(isEventRunningRightNow_ && isEventInitialized_);
}

void DiceRollEventManager::OnCoreGamePlayExit() {
    DiceRollEventDataManager* data = Data();
    if (!IsUnlocked() || (data && data->IsEventAnnouncedOrStarted())) return;
    CheckForStartSavedEvent([this] {
        if (DaySessionCount() == 1) CheckForStartNewEvent();
    });
    if (auto* views = FindOne<IDiceRollThemeViews>()) views->DestroyBoardWidget();
}

// ---- The waits ----

void DiceRollEventManager::WaitForTime(Engine::DateTime target, std::function<void()> action) {
    // A target already reached runs the action inside this call, before the caller's next line,
    // and leaves wait_ empty.
    if (target - Now() <= Engine::TimeSpan()) {
        action();
        return;
    }
    wait_ = StartCoroutine(WaitRoutine(target, std::move(action)));
}

void DiceRollEventManager::StopWaits() {
    // Clearing the handle as well makes repeated calls harmless.
    if (wait_.IsRunning()) StopCoroutine(wait_);
    wait_ = {};
}

Engine::Routine DiceRollEventManager::WaitRoutine(Engine::DateTime target, std::function<void()> action) {
    // The game clock's zone offset is fixed for the run: each tick reads the UTC clock moved by
    // it, which costs an idle frame nothing (the local reading asks the preferences each time).
    const Engine::TimeSpan offset = Now() - Foundation::CustomeTimer::GetCurrentUtcTime();
    Engine::TimeSpan remaining = target - Now();
    while (remaining > Engine::TimeSpan()) {
        Tick(remaining);
        co_await Engine::WaitForSeconds(kWaitTickSeconds);
        // Measured from the clock again on each pass, not by subtracting the tick, so slow frames
        // do not add up. From 2.5 seconds the passes see about 2.5, 1.5 and 0.5, then -0.5 ends
        // the loop: the action can come up to about one tick late.
        remaining = target - (Foundation::CustomeTimer::GetCurrentUtcTime() + offset);
    }
    // The action may start the next wait: this one is over before it runs.
    wait_ = {};
    action();
}

void DiceRollEventManager::Tick(Engine::TimeSpan remaining) {
    // With nobody listening, the text is not formatted at all.
    if (timerTickActions_.empty()) return;
    const std::string text = CoreGame::Utility::GetFormatTimeSpan(remaining);
    // Called in place, with no copy of the list: the views tick on idle frames, which allocate
    // nothing; changes made by a listener wait for the end of the tick.
    ticking_ = true;
    // An entry whose function is empty is skipped and stays in place until the loop is over;
    // erasing it here would shift the later entries and make the loop miss one.
    for (std::size_t i = 0; i < timerTickActions_.size(); ++i)
        if (timerTickActions_[i].second) timerTickActions_[i].second(text);
    ticking_ = false;
    std::erase_if(timerTickActions_, [](const TickListener& entry) { return !entry.second; });
    if (pendingTickListeners_.empty()) return;
    // Listeners held back during the tick join after the sweep, so their first call comes with the
    // next tick.
    for (TickListener& entry : pendingTickListeners_) timerTickActions_.push_back(std::move(entry));
    pendingTickListeners_.clear();
}

}  // namespace Orvyn::Feature::DiceRollEvent
