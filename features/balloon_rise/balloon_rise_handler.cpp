/*
 * Carries one event window from load to reset. Init loads or makes the record, fixes the window,
 * picks the milestone set, then starts the event or queues its end popup. Joining, through the
 * start popup, is what lets a board start hook the task listener and show the widget. EndEvent
 * marks the record ended, and ResetEvent, run when the popup hides, drops it once the window has
 * passed and calls Init again. These steps share record_, which points either at the store's
 * record or at unsavedRecord_.
 */
#include "features/balloon_rise/balloon_rise_handler.h"

#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/i_balloon_rise_analytics.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "features/event_kit/weekly_schedule.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Events::BalloonRise {

namespace {

constexpr MetaGame::EventKit::WeeklySchedule kSchedule = MetaGame::EventKit::WeeklySchedule::BalloonRise();

// Static, so EventActivateData can hand out a reference that outlives the call when no asset is
// set.
const Foundation::EventActivateData& Off() {
    static const Foundation::EventActivateData off;
    return off;
}

}  // namespace

// ---- Collaborators ----

BalloonRiseDataManager* BalloonRiseHandler::Store() const { return FindOne<BalloonRiseDataManager>(); }
IBalloonRisePopup* BalloonRiseHandler::Popup() const { return FindOne<IBalloonRisePopup>(); }
IBalloonRisePopup* BalloonRiseHandler::PopupIfMade() const {
    auto* views = FindOne<IBalloonRiseViews>();
    return views ? views->MadePopup() : Popup();
}
IBalloonRiseProgressView* BalloonRiseHandler::Widget() const { return FindOne<IBalloonRiseProgressView>(); }
IBalloonRiseEventButton* BalloonRiseHandler::Button() const { return FindOne<IBalloonRiseEventButton>(); }

// Without a level source the level counts as 0, which keeps an event with a positive unlock level
// unavailable.
std::int32_t BalloonRiseHandler::CoreLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

bool BalloonRiseHandler::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

const Foundation::EventActivateData& BalloonRiseHandler::EventActivateData() const {
    return balloonRiseSO ? balloonRiseSO->eventActivateData : Off();
}

// ---- Life ----

void BalloonRiseHandler::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kBalloonRiseHandlerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kBalloonRiseHandlerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
    CoreGame::RegisterFanOutStep(*this, kBalloonRiseHandlerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kBalloonRiseHandlerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

// The registered task callback captures this, so it has to be gone before the handler is.
void BalloonRiseHandler::OnDestroy() { StopListeningToTask(); }

void BalloonRiseHandler::Changed() { onStateChanged.Invoke(); }

// ---- The record ----

void BalloonRiseHandler::LoadData() {
    BalloonRiseDataManager* store = Store();
    BalloonRisePlayerData* saved = store ? store->GetPlayerData() : nullptr;
    if (saved) {
        // From here on edits made through record() land in the store's record, which is why
        // SaveData can call Save() without passing anything.
        record_ = saved;
        return;
    }
    NewRecord();
    // On a first load eventStartTime_ is still the minimum date-time; SetDateTimeAccordingToData
    // stamps the real start afterwards.
    record().eventStartTime = eventStartTime_;
    SaveData();
}

void BalloonRiseHandler::NewRecord() {
    unsavedRecord_ = BalloonRisePlayerData{};
    // Comparing record_ with this address is how the other methods tell a record the store does
    // not hold yet.
    record_ = &unsavedRecord_;
}

void BalloonRiseHandler::SaveData() {
    BalloonRiseDataManager* store = Store();
    if (!store) return;
    // The first save hands the local record over and moves record_ to the one the store holds. If
    // the store returns none, record_ stays local and the next save hands it over again.
    if (record_ == &unsavedRecord_) {
        store->SetPlayerData(unsavedRecord_);
        if (BalloonRisePlayerData* held = store->GetPlayerData()) record_ = held;
        return;
    }
    store->Save();
}

// ---- The window ----

void BalloonRiseHandler::SetDateTimeAccordingToData() {
    // Only a joined record that has not ended is passed as being in progress.
    const MetaGame::EventKit::SavedWeeklyWindow saved{
        record().eventStartTime, record().isPlayerParticipated && !record().isEventEnd, false};
    const MetaGame::EventKit::WeeklyScheduleResult result = kSchedule.Resolve(EventActivateData(), CurrentTime(), saved);
    eventStartTime_ = result.window.start;
    eventEndTime_ = result.window.end;
    if (result.savedWindowStands) return;
    // The listener and the milestone set belong to the window being replaced, so both go with its
    // record. Init chooses a new set right after this.
    if (result.replaceRecord) {
        StopListeningToTask();
        NewRecord();
        milestoneSet_ = {};
    }
    record().eventStartTime = eventStartTime_;
    SaveData();
}

Engine::DateTime BalloonRiseHandler::CurrentTime() const { return Foundation::CustomeTimer::GetCurrentTime(); }

bool BalloonRiseHandler::IsEventAvailable() const {
    const Foundation::EventActivateData& schedule = EventActivateData();
    // With an unlock level of 10, level 9 is refused and level 10 is accepted.
    return schedule.isEnable && CoreLevel() >= schedule.unlockLevel;
}

bool BalloonRiseHandler::IsEventRunning() const {
    // An ended record stops the event even while its window is still open, as when every milestone
    // was paid early.
    return kSchedule.IsRunning({eventStartTime_, eventEndTime_}, CurrentTime()) && !record().isEventEnd;
}

bool BalloonRiseHandler::IsAllMileStoneClaimed() const {
    const MileStoneData* last = milestoneSet_ ? milestoneSet_->LastMileStoneData() : nullptr;
    return last && record().lastClaimedMilestoneLevel >= last->milestoneLevel;
}

void BalloonRiseHandler::ChooseMilestoneSet() {
    if (!balloonRiseSO) {
        milestoneSet_ = {};
        return;
    }
    // A joined player keeps the set named in the record, so the milestones stay the same across
    // restarts. Until joining, the set is chosen afresh on each Init.
    if (record().isPlayerParticipated) {
        milestoneSet_ = balloonRiseSO->GetCurrantEventGoalData(record().eventDataId);
        return;
    }
    milestoneSet_ = balloonRiseSO->GetCurrantEventGoalData();
    // Not saved here: Init does that once it knows a set was found.
    record().eventDataId = milestoneSet_ ? std::optional<std::string>(milestoneSet_->dataId) : std::nullopt;
}

// ---- The game flow ----

void BalloonRiseHandler::Init() {
    if (!balloonRiseSO) {
        Engine::Log::Warning("BalloonRiseHandler: no event data; balloon rise is off");
        return;
    }
    if (!IsEventAvailable()) return;
    if (auto* views = FindOne<IBalloonRiseViews>()) views->CreateViews();
    LoadData();
    // Needs the loaded record, whose start time and flags decide whether the saved window still
    // stands.
    SetDateTimeAccordingToData();
    Changed();
    // An ended record stops here: no set is chosen and neither the start nor the end popup is
    // queued.
    if (record().isEventEnd) return;
    ChooseMilestoneSet();
    if (!milestoneSet_) {
        Engine::Log::Error(std::string("BalloonRiseHandler: \"") + BalloonRiseSO::kAddress +
                           "\" holds no sound milestone set (not even _defaultBalloonRiseMilestoneDataSO); balloon "
                           "rise is off");
        return;
    }
    SaveData();
    roadSet_ = true;
    if (auto* popup = PopupIfMade()) popup->SetView();
    if (IsEventRunning()) {
        StartEvent();
        return;
    }
    // A window the player joined is over: its end popup settles it (and the reset follows).
    if (record().isPlayerParticipated) QueuePopup(true);
}

void BalloonRiseHandler::OnLevelChange(std::int32_t level) {
    // Equality rather than "at least", so later level changes do not run Init again: with an
    // unlock level of 10, levels 9 and 11 do nothing.
    if (level == EventActivateData().unlockLevel) Init();
}

void BalloonRiseHandler::StartEvent() {
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    // Relies on Init having found a set. With level 5 of 5 claimed this asks for 6 and gets null,
    // which leads to the popup below.
    const MileStoneData* next = milestoneSet_->GetMileStoneDataByMileStoneId(record().lastClaimedMilestoneLevel + 1);
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    const bool newDay = calendar && calendar->IsDayChanged;
    // Summed in 64 bits because both parts can each reach the 32-bit maximum.
    const std::int64_t points = static_cast<std::int64_t>(record().progressPoint) + record().remainingPointToAdd;
    // Resumes quietly only when the popup has nothing to show. With the next milestone at 100, 60
    // applied and 30 pending points resume the event, while 40 pending reach 100 and queue the
    // popup.
    if (record().isPlayerParticipated && !newDay && next && points < next->milestoneValue) {
        if (auto* button = Button()) button->ShowButton();
        if (IsInCoreGame()) OnCoreGamePlayStart();
        SaveData();
        Changed();
        return;
    }
    QueuePopup(false);
}

// With endState true the end popup is shown and nothing else happens; with false the start popup
// is shown, which leads to Join, and the event button appears.
void BalloonRiseHandler::QueuePopup(bool endState) {
    // Made when the queue opens it, not when it is queued.
    Persistence::LatePopupEntry popup = Persistence::LatePopupEntry::OfInterface<IBalloonRisePopup>(*this, "BalloonRisePopup");
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    auto open = Engine::BindTo(this, [this, endState] {
        IBalloonRisePopup* shown = Popup();
        if (!shown) return;
        if (endState) {
            shown->ShowEventEndPopup();
            return;
        }
        if (shown->IsShowing()) {
            // Opened by a tap first: that showing is the one the player saw.
            Join();
        } else if (UI::BaseView* base = shown->AsBaseView()) {
            // Registered before ShowView, so the action is in place by the time the show effect
            // ends.
            base->RegisterAfterShowFXAction(Engine::BindTo(this, [this] { Join(); }));
            shown->ShowView();
        }
        if (auto* button = Button()) button->ShowButton();
    });
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (popup.Any() && queue) {
        queue->AddLateInAutoPopupList(std::move(popup), std::move(open));
        return;
    }
    // Without a queue or a popup the moment is now; headless, the start popup counts as seen.
    if (!popup.Any() && !endState) {
        Join();
        return;
    }
    // Still callable, since open is moved from only in the branch that returned.
    open();
}

void BalloonRiseHandler::Join() {
    // The queue may reach the start popup after the window closed or the event ended.
    if (!IsEventRunning()) return;
    if (auto* analytics = FindOne<IBalloonRiseAnalytics>()) analytics->BalloonFlight_Started(CoreLevel());
    // Must be set before OnCoreGamePlayStart, which reads it: otherwise a player joining on the
    // board would get no listener and a hidden widget until the next board start.
    record().isPlayerParticipated = true;
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
        tutorials->ActiveTutorial(CoreGame::Tutorials::TutorialType::BalloonRiseEvent);
    if (IsInCoreGame()) OnCoreGamePlayStart();
    SaveData();
    Changed();
}

void BalloonRiseHandler::OnCoreGamePlayStart() {
    // A board can start before Init has loaded anything. The fresh local record allows conversion,
    // so without this load ReplaceEventItem could convert the balloons of a player still taking
    // part.
    if (!record_ || (record_ == &unsavedRecord_ && Store() && Store()->HasPlayerData())) LoadData();
    // Runs ahead of the check below, so leftovers are also converted while the event is off or not
    // joined.
    ReplaceEventItem();
    if (IsEventAvailable() && IsEventRunning() && record().isPlayerParticipated && milestoneSet_) {
        ListenToTask();
        if (auto* widget = Widget()) widget->ShowView();
        return;
    }
    if (auto* widget = Widget()) widget->HideView();
}

void BalloonRiseHandler::OnCoreGamePlayExit() { StopListeningToTask(); }

void BalloonRiseHandler::ListenToTask() {
    // Board start, StartEvent and Join can all lead here within one board visit; the flag keeps it
    // to one registration.
    if (taskListening_ || !balloonRiseSO) return;
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    if (!tasks) return;
    // Kept so that deregistering uses the same id the token was issued for.
    listenedTask_ = balloonRiseSO->taskData.taskID;
    taskToken_ = tasks->RegisterAction(listenedTask_, this,
                                       [this](const Foundation::BaseTaskTriggerData& data) { OnTaskUpdate(data); });
    taskListening_ = true;
}

void BalloonRiseHandler::StopListeningToTask() {
    // Makes repeated calls harmless, so exit, end, reset and destruction can each call this
    // without checking.
    if (!taskListening_) return;
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->DeregisterAction(listenedTask_, taskToken_);
    taskListening_ = false;
}

void BalloonRiseHandler::RefreshWidget() {
    if (auto* widget = Widget(); widget && widget->IsShown()) widget->UpdateView();
}

// ---- The end ----

void BalloonRiseHandler::CheckForEndEvent() {
    // Once the record is marked ended IsEventRunning is false, so every later check passes on to
    // EndEvent, which then only registers the hide action again.
    if (IsEventRunning() && !IsAllMileStoneClaimed()) return;
    EndEvent();
}

void BalloonRiseHandler::EndEvent() {
    if (!record().isEventEnd) {
        isEventRunningRightNow_ = false;
        // Set before ReplaceEventItem below, which turns a joined player away while this is false.
        record().canReplaceEventItem = true;
        record().isEventEnd = true;
        SaveData();
        if (auto* button = Button()) button->HideButton();
        // Off the board there is nothing to tear down; the saved flag lets the next board start
        // convert the leftovers.
        if (IsInCoreGame()) {
            StopListeningToTask();
            if (auto* widget = Widget()) widget->HideView();
            ReplaceEventItem();
        }
        Changed();
    }
    // Every opening after the end checks again, so a popup that hides after the window always
    // leaves the next window's record behind it.
    if (IBalloonRisePopup* popup = Popup())
        if (UI::BaseView* view = popup->AsBaseView()) view->RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
                ResetEvent();
            }));
}

void BalloonRiseHandler::ResetEvent() {
    // An event ended early keeps its record until the window closes; hiding the popup before then
    // changes nothing.
    if (CurrentTime() < eventEndTime_) return;
    StopListeningToTask();
    isEventRunningRightNow_ = false;
    if (BalloonRiseDataManager* store = Store()) store->ClearPlayerData();
    // Has to follow the clearing at once: record_ may still point at the store's record, and the
    // listeners of Changed() read through it.
    NewRecord();
    milestoneSet_ = {};
    roadSet_ = false;
    if (auto* popup = PopupIfMade()) popup->ResetView();
    Changed();
    // Last, because it needs the cleared state to resolve the next window, and it may fill the
    // popup that was just emptied.
    Init();
}

}  // namespace Orvyn::Events::BalloonRise
