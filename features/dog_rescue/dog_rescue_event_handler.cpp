/*
 * Runs the weekly event from its saved record and its resolved window. Init loads the record,
 * settles the window and picks the goal set, then either opens the event or, when an end is still
 * owed, waits for the map to show it. The countdown and the owed-end wait both lead to EndEvent,
 * which claims what is left before EndStep closes the record and EndPresentation shows the result.
 * record_ is the store's pointer or the address of unsavedRecord_, and is null while the event is
 * disabled, so code reachable then must test it.
 */
#include "features/dog_rescue/dog_rescue_event_handler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/generators/i_tutorial_stop.h"
#include "content/orders/long_order/story_services.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/i_dog_rescue_analytics_handler.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "features/event_kit/event_countdown.h"
#include "features/event_kit/weekly_schedule.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::MetaGame::DogRescue {

namespace {

using CoreGame::Tutorials::TutorialType;

constexpr EventKit::WeeklySchedule kSchedule = EventKit::WeeklySchedule::DogRescue();

const Foundation::EventActivateData& NoWindow() {
    static const Foundation::EventActivateData none;
    return none;
}

}  // namespace

// ---- Collaborators ----

DogRescueDataManager* DogRescueEventHandler::Store() const { return FindOne<DogRescueDataManager>(); }
// Like the other getters here, this searches at each call instead of caching, and the result may
// be null, so callers test it.
IDogRescueAnalyticsHandler* DogRescueEventHandler::Analytics() const { return FindOne<IDogRescueAnalyticsHandler>(); }
IDogRescueEventProgressView* DogRescueEventHandler::Bar() const { return FindOne<IDogRescueEventProgressView>(); }
IDogRescueEventPlayPopup* DogRescueEventHandler::PlayPopup() const { return FindOne<IDogRescueEventPlayPopup>(); }
IDogRescueEventEndPopup* DogRescueEventHandler::EndPopup() const { return FindOne<IDogRescueEventEndPopup>(); }
IDogRescueEventIcon* DogRescueEventHandler::Icon() const { return FindOne<IDogRescueEventIcon>(); }

// Falls back to the level last passed to Init or OnLevelChange when no level source is found.
std::int32_t DogRescueEventHandler::GameLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : coreGameLevel_;
}

Engine::DateTime DogRescueEventHandler::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

// ---- Life ----

void DogRescueEventHandler::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kDogRescueEventHandlerInit,
                                 [this](const CoreGame::FanOutContext& context) { Init(context.level); });
    CoreGame::RegisterFanOutStep(*this, kDogRescueEventHandlerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
    CoreGame::RegisterFanOutStep(*this, kDogRescueEventHandlerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    // A first attempt: if the level manager cannot be found yet, Init tries again.
    ListenToServedOrders();
}

void DogRescueEventHandler::OnDestroy() {
    momentListeners_.clear();
    servedListening_ = false;
}

void DogRescueEventHandler::ListenToServedOrders() {
    // The flag is set only once the listener has been added, so a failed attempt can be repeated
    // while a successful one is not. A second listener would pay the token twice for one order.
    if (servedListening_ || !ml()) return;
    auto* levels = FindOne<CoreGame::ICoreLevelManager>();
    if (!levels) return;
    levels->onServed.Add(this, [this](const CoreGame::ServeEvent& served) { OnServed(served); });
    servedListening_ = true;
}

void DogRescueEventHandler::OnServed(const CoreGame::ServeEvent& served) {
    // Level, welcome-back and wave rush's race orders pay the token; the long order and pool
    // party's milestones do not.
    using CoreGame::ServeKind;
    if (served.kind != ServeKind::Normal && served.kind != ServeKind::WelcomeBackDay &&
        served.kind != ServeKind::WelcomeBackSession && served.kind != ServeKind::WaveRush)
        return;
    // These are the same conditions as in OrderExtraFor, so an order pays the token under the
    // rules by which it is shown. Change both together.
    if (!IsEventStaredButNotEnded() || !IsCoreGamePlay()) return;
    const std::vector<Foundation::RewardData> token = OrderServeReward();
    if (token.empty()) return;
    if (auto* levels = FindOne<CoreGame::ICoreLevelManager>()) levels->GrantServeExtra(token, EVENT_NAME);
}

// ---- Queries ----

const Foundation::EventActivateData& DogRescueEventHandler::EventActivateData() const {
    return dogRescueEventDataSO ? dogRescueEventDataSO->eventActivateData : NoWindow();
}

bool DogRescueEventHandler::IsEventActive() const {
    return EventActivateData().isEnable && kSchedule.IsRunning({eventStartTime_, eventEndTime_}, Now());
}

// Stricter than IsEventUnlocked: it also needs a record whose goals are not complete, so an event
// finished early counts as unlocked but not as running.
bool DogRescueEventHandler::IsEventRunning() const {
    return record_ && IsEventActive() && coreGameLevel_ >= EventActivateData().unlockLevel &&
           !record_->isEventComplete;
}

bool DogRescueEventHandler::IsEventUnlocked() const {
    return IsEventActive() && coreGameLevel_ >= EventActivateData().unlockLevel;
}

bool DogRescueEventHandler::IsEventStaredButNotEnded() const { return record_ && record_->IsStartedButNotEnded(); }

bool DogRescueEventHandler::IsCoreGamePlay() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

Engine::DateTime DogRescueEventHandler::PlayerStartTime() const {
    return record_ ? record_->playerStartTime : Engine::DateTime::MinValue();
}

std::int64_t DogRescueEventHandler::GetEventStartTimeInSecond() const {
    // The fraction is cut towards zero, so 1.9 s gives 1 and -0.5 s gives 0; the result turns
    // negative once the start is a full second past.
    return static_cast<std::int64_t>(std::trunc((eventStartTime_ - Now()).TotalSeconds()));
}

std::int64_t DogRescueEventHandler::GetEventEndTimeInSecond() const {
    return static_cast<std::int64_t>(std::trunc((eventEndTime_ - Now()).TotalSeconds()));
}

std::string DogRescueEventHandler::GetEndTimeString() const { return EventKit::EventCountdown::Text(eventEndTime_, Now()); }

std::vector<Foundation::RewardData> DogRescueEventHandler::OrderServeReward() const {
    // An empty reward id means no token is configured; the empty list tells both callers to pay
    // and show nothing.
    if (!dogRescueEventDataSO || dogRescueEventDataSO->orderServeReward.rewardId.stringId.empty()) return {};
    return {dogRescueEventDataSO->orderServeReward};
}

std::optional<Foundation::RewardData> DogRescueEventHandler::OrderExtraFor(const CoreGame::OrderData&) const {
    if (!IsEventStaredButNotEnded() || !IsCoreGamePlay()) return std::nullopt;
    const std::vector<Foundation::RewardData> token = OrderServeReward();
    if (token.empty()) return std::nullopt;
    return token.front();
}

void DogRescueEventHandler::RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) {
    if (key && onMoment) momentListeners_[key] = std::move(onMoment);
}

void DogRescueEventHandler::UnRegisterOnOrderExtraMoment(const void* key) { momentListeners_.erase(key); }

void DogRescueEventHandler::TellMoment(Moment moment) {
    // A copy: a listener may unregister while it is told.
    const auto listeners = momentListeners_;
    for (const auto& [key, listener] : listeners)
        if (listener) listener(moment);
}

void DogRescueEventHandler::SaveData() {
    // The fallback record is not part of the store, so there is nothing to save for it.
    if (DogRescueDataManager* store = Store(); store && record_ && record_ != &unsavedRecord_) store->Save();
}

// ---- The record ----

void DogRescueEventHandler::LoadRecord() {
    DogRescueDataManager* store = Store();
    record_ = store ? store->GetEventProgressData() : nullptr;
    if (record_) return;
    DogRescueEventProgressData fresh;
    fresh.EventRunCount = 1;
    NewRecord(fresh);
}

// The record is read back from the store after being set, so later edits through record_ reach the
// object that Save writes. If the store is missing or returns nothing, the session goes on with
// unsavedRecord_. The goal set is dropped because it was chosen for the previous record.
void DogRescueEventHandler::NewRecord(DogRescueEventProgressData fresh) {
    record_ = nullptr;
    if (DogRescueDataManager* store = Store()) {
        store->SetEventProgressData(fresh);
        record_ = store->GetEventProgressData();
    }
    if (!record_) {
        Engine::Log::Warning("DogRescueEventHandler: no record store; this session's progress is not saved");
        unsavedRecord_ = fresh;
        record_ = &unsavedRecord_;
    }
    goalSet_ = {};
}

// Gives the scheduler the saved start and whether the player is in the middle of a run, then takes
// over the window it answers with. A saved window that stands ends the work here; otherwise the
// record may be replaced, and the new start is written into whichever record is then current.
void DogRescueEventHandler::SetDateTimeAccordingToData() {
    EventKit::SavedWeeklyWindow saved;
    saved.eventStartTime = record_->eventStartTime;
    saved.keepsItsWindow = record_->IsStartedButNotEnded();
    saved.announced = record_->isEventAnnounced;
    const EventKit::WeeklyScheduleResult result = kSchedule.Resolve(EventActivateData(), Now(), saved);
    eventStartTime_ = result.window.start;
    eventEndTime_ = result.window.end;
    if (result.savedWindowStands) return;
    // The replacement is built from the old record before the call begins, which matters because
    // NewRecord clears record_ first.
    if (result.replaceRecord) NewRecord(record_->Replacement());
    if (result.writeStart || result.replaceRecord) {
        record_->eventStartTime = eventStartTime_;
        SaveData();
    }
}

void DogRescueEventHandler::ChooseGoalSet() {
    if (!dogRescueEventDataSO) {
        goalSet_ = {};
        return;
    }
    // A started run keeps its set by the saved id, so its goals do not change when conditions do.
    // Before the start the conditions are asked again at every Init, and the id of the answer is
    // stored for later.
    if (record_->isEventStart) {
        goalSet_ = dogRescueEventDataSO->GetCurrantEventGoalData(record_->dataId);
        return;
    }
    goalSet_ = dogRescueEventDataSO->GetCurrantEventGoalData();
    record_->dataId = goalSet_ ? std::optional<std::string>(goalSet_->dataId) : std::nullopt;
}

// ---- Init ----

void DogRescueEventHandler::Init(std::int32_t currentCoreLevel) {
    ListenToServedOrders();
    // Init can run again, for example from ResetEvent, and an old timer or owed-end wait must not
    // carry on beside the new one.
    StopRoutines();
    isEventRunningRightNow_ = false;
    coreGameLevel_ = currentCoreLevel;
    if (!dogRescueEventDataSO) Engine::Log::Error("DogRescueEventHandler: no event data; dog rescue is off");
    if (!EventActivateData().isEnable) {
        // Without a record IsEventRunning and IsEventStaredButNotEnded answer false, which turns
        // off token payment and the level-change start.
        record_ = nullptr;
        goalSet_ = {};
        return;
    }
    isInitialised_ = true;
    // The order matters: the window depends on the record and may replace it, and the goal set
    // must be chosen for the record that remains.
    LoadRecord();
    SetDateTimeAccordingToData();
    ChooseGoalSet();
    SaveData();
    onProgressChanged.Invoke();
    if (IsEventRunning()) {
        EventAnnounced();
        StartTimer();
        const auto* calendar = FindOne<Foundation::TimeHandler>();
        // This must come before EventStart, which sets isEventStart and queues a popup of its own
        // for a new run. Asked afterwards, a first start on a changed day would queue two.
        if (calendar && calendar->IsDayChanged && record_->isEventStart)
            QueuePlayPopup(Engine::BindTo(this, [this] { ShowPlayPopup(); }));
        EventStart();
        ShowEventUI();
        return;
    }
    // An end is owed when the window has passed or the last goal was reached early, provided the
    // record still allows the end popup.
    const bool owed = record_->CanEventEndPopupShow() && (Now() > eventEndTime_ || record_->isEventComplete);
    if (owed) owedEnd_ = StartCoroutine(OwedEndRoutine());
}

void DogRescueEventHandler::OnLevelChange(std::int32_t level) {
    coreGameLevel_ = level;
    // Only reaching the unlock level itself starts the event: with an unlock level of 12, the
    // change to 12 passes and the change to 13 does not. coreGameLevel_ is updated above because
    // IsEventRunning reads it.
    if (!isInitialised_ || !record_ || level != EventActivateData().unlockLevel || !IsEventRunning()) return;
    EventAnnounced();
    // This also resets timerRunning_, without which StartTimer would return at once.
    StopRoutines();
    StartTimer();
    ShowEventUI();
    if (IsCoreGamePlay())
        if (IDogRescueEventProgressView* bar = Bar(); bar && !bar->IsActive()) {
            bar->SetView();
            bar->ShowView();
        }
    EventStart();
}

void DogRescueEventHandler::EventAnnounced() {
    // The saved flag limits the eligibility report to one for each record, although both Init and
    // OnLevelChange come here.
    if (!record_ || record_->isEventAnnounced) return;
    if (auto* analytics = Analytics()) analytics->DogRescue_Eligible();
    record_->isEventAnnounced = true;
    SaveData();
}

void DogRescueEventHandler::ShowEventUI() {
    if (IDogRescueEventIcon* icon = Icon(); icon && !icon->IsActive()) icon->ShowIcon();
    onEventShown.Invoke();
}

void DogRescueEventHandler::EventStart() {
    isEventRunningRightNow_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    // The lines above apply to each session, those below once to each record: leading the player
    // in, stamping the start time and reporting it.
    if (record_->isEventStart) return;
    if (IsCoreGamePlay()) {
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay(nullptr);
    }
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    const bool tutorialDone = tutorials && tutorials->IsTutorialCompleted(TutorialType::DogRescuePlayButtonClick);
    // A player on a later run, or one who has done the tutorial, goes straight to the play popup;
    // only the others get the story.
    if (record_->EventRunCount > 1 || tutorialDone)
        QueuePlayPopup(Engine::BindTo(this, [this] { ShowPlayPopup(); }));
    else
        QueuePlayPopup(Engine::BindTo(this, [this] { FirstTimeStory(); }));
    record_->isEventStart = true;
    record_->playerStartTime = Now();
    if (auto* analytics = Analytics()) analytics->DogRescue_Started(GameLevel());
    SaveData();
    onProgressChanged.Invoke();
}

void DogRescueEventHandler::QueuePlayPopup(std::function<void()> action) {
    // Made when the queue opens it, not when it is queued.
    Persistence::LatePopupEntry popup =
        Persistence::LatePopupEntry::OfInterface<IDogRescueEventPlayPopup>(*this, "DogRescueEventPlayPopup");
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (popup.Any() && queue) {
        queue->AddLateInAutoPopupList(std::move(popup), std::move(action));
        return;
    }
    // Without the queue the entry's moment is now; without the popup only the story is left.
    if (action) action();
}

void DogRescueEventHandler::ShowPlayPopup() {
    if (IDogRescueEventPlayPopup* popup = PlayPopup()) popup->ShowView();
}

// ---- The first-time story ----

void DogRescueEventHandler::FirstTimeStory() {
    // The window can close while the story waits in the queue. The story is then skipped, and the
    // queue is told its popup is gone so that the next entry can come up.
    if (isEventEndInThisSession_) {
        IDogRescueEventPlayPopup* popup = PlayPopup();
        if (UI::BaseView* view = popup ? popup->AsBaseView() : nullptr)
            if (auto* queue = FindOne<UI::IAutoPopupHandler>()) queue->OnPopupDestroy(view);
        return;
    }
    if (IsCoreGamePlay()) {
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) {
            // The story is passed on as a continuation, so it follows the change to the map
            // instead of playing over the board.
            flow->GotoMetaGameplay(Engine::BindTo(this, [this] { PlayStory(); }));
            return;
        }
    }
    PlayStory();
}

// The story is a chain of callbacks: picture, then conversation, then tutorial. A step with no id
// hands over to the next at once, so the chain still reaches ActiveTutorial, which settles the
// queue entry.
void DogRescueEventHandler::PlayStory() {
    auto afterPicture = Engine::BindTo(this, [this] {
        ShowDialog(dogRescueEventDataSO ? dogRescueEventDataSO->eventStartDialogs2 : std::string(),
                   Engine::BindTo(this, [this] { ActiveTutorial(); }));
    });
    const std::string picture = dogRescueEventDataSO ? dogRescueEventDataSO->storyPictureId : std::string();
    auto* pictures = picture.empty() ? nullptr : FindOne<CoreGame::IPictureViews>();
    if (!pictures) {
        afterPicture();
        return;
    }
    pictures->ShowPictureView(picture, pictureParent.get(), afterPicture);
}

void DogRescueEventHandler::ShowDialog(const std::string& conversationId, std::function<void()> followUp) {
    if (conversationId.empty()) {
        if (followUp) followUp();
        return;
    }
    CoreGame::PlayConversation("DogRescueEventHandler", conversationId, std::move(followUp));
}

void DogRescueEventHandler::ActiveTutorial() {
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
        tutorials->ActiveTutorial(TutorialType::DogRescuePlayButtonClick);
    // The tutorial leads the player to the play popup, whose queue entry the story holds; when
    // it does not run (done, switched off, not built) the popup opens itself, so the entry is
    // answered and the queue goes on.
    const auto* running = FindOne<UI::ITutorialManager>();
    if (!running || !running->IsAnyTutorialActive()) ShowPlayPopup();
}

// ---- The timer ----

void DogRescueEventHandler::StartTimer() {
    if (timerRunning_) return;
    timerRunning_ = true;
    // Display keys are not negative, so -1 matches none and the first pass makes the text.
    tickKey_ = -1;
    timer_ = StartCoroutine(TimerRoutine());
}

// Maps the time left to a number that changes when the displayed text should. From a day up it
// counts hours, from an hour up minutes, below that seconds: 90000 s gives 3 units + 25, 5400 s
// gives 2 units + 90, 75 s gives 1 unit + 75 and 45 s gives 45. The large unit keeps the ranges
// apart, so 120 minutes and 120 seconds get different keys. Time already past counts as 0.
std::int64_t DogRescueEventHandler::DisplayKeyOf(Engine::TimeSpan left) {
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, std::trunc(left.TotalSeconds())));
    constexpr std::int64_t kUnit = std::int64_t{1} << 40;
    if (seconds >= 86400) return 3 * kUnit + seconds / 3600;
    if (seconds >= 3600) return 2 * kUnit + seconds / 60;
    return seconds >= 60 ? kUnit + seconds : seconds;
}

Engine::Routine DogRescueEventHandler::TimerRoutine() {
    const Engine::Ref<DogRescueEventHandler> alive(this);
    while (Now() < eventEndTime_) {
        // The text is made again only when what it shows changes: an idle second allocates
        // nothing.
        const std::int64_t key = DisplayKeyOf(eventEndTime_ - Now());
        if (key != tickKey_) {
            tickKey_ = key;
            tickText_ = GetEndTimeString();
        }
        // Listeners are called on each pass, even when the text is unchanged.
        onTimerTick.Invoke(tickText_);
        co_await Engine::WaitForSeconds(1.0f);
        // The handler may be destroyed during the wait, so its members must not be touched before
        // this test.
        if (!alive) co_return;
    }
    // Cleared before the end is handled, because the routine is finishing and a later StartTimer
    // must not take it for a running one.
    timerRunning_ = false;
    timer_ = {};
    OnEndEvent();
}

void DogRescueEventHandler::OnEndEvent() {
    onEventEnd.Invoke();
    TellMoment(Moment::Ended);
    // A record that ended early (its last goal reached) had its end flow and its presentation.
    if (record_ && !record_->isEventEnded) EndEvent();
    if (IDogRescueEventPlayPopup* popup = PlayPopup()) popup->HideView();
    // FirstTimeStory reads this to drop a story still waiting in the queue.
    isEventEndInThisSession_ = true;
    if (auto* stop = FindOne<CoreGame::ITutorialStop>()) stop->StopTutorialForcefully(TutorialType::DogRescuePlayButtonClick);
}

Engine::Routine DogRescueEventHandler::OwedEndRoutine() {
    const Engine::Ref<DogRescueEventHandler> alive(this);
    while (true) {
        // The mode is looked up again each frame, so a source that appears late is still found;
        // until then the routine keeps waiting.
        const auto* map = FindOne<UI::IPlayModeSource>();
        if (map && map->IsInMeta()) break;
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
    co_await Engine::WaitForSeconds(static_cast<float>(kOwedEndWaitSeconds));
    if (!alive) co_return;
    owedEnd_ = {};
    EndEvent();
}

void DogRescueEventHandler::StopRoutines() {
    // Stopped routines do not reach their own closing lines, so the flags and handles they would
    // have cleared are reset here by hand.
    StopAllCoroutines();
    timerRunning_ = false;
    deferredRunning_ = false;
    timer_ = {};
    owedEnd_ = {};
    deferred_ = {};
}

// ---- The end ----

void DogRescueEventHandler::EndEvent() {
    // endFlowRunning_ covers the gap between the claim and EndStep, while isEventEnded is still
    // false; without it a second call would claim the remaining reward again.
    if (!record_ || record_->isEventEnded || endFlowRunning_) return;
    endFlowRunning_ = true;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    // Saved before the claim begins, since EndStep and its own save come only when the claim calls
    // back.
    record_->canReplaceEventItem = true;
    SaveData();
    ClaimRemainingReward(Engine::BindTo(this, [this] { EndStep(); }));
}

void DogRescueEventHandler::EndStep() {
    endFlowRunning_ = false;
    // Init may have dropped the record, with the event switched off, while the claim was under
    // way.
    if (!record_) return;
    if (IsCoreGamePlay())
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->GotoMetaGameplay(nullptr);
    isEventRunningRightNow_ = false;
    // Set before the listeners are told below, so one that queries the record then finds it ended.
    // When the timer led here, Moment::Ended has already been sent once, so listeners must cope
    // with hearing it twice.
    record_->isEventEnded = true;
    if (IDogRescueEventIcon* icon = Icon()) icon->HideIcon();
    if (IDogRescueEventProgressView* bar = Bar()) bar->HideView();
    SaveData();
    // Orders pay no token from now on: the cards take it off (the timer's end tells it too).
    TellMoment(Moment::Ended);
    onEventHidden.Invoke();
    onProgressChanged.Invoke();
    EndPresentation();
}

void DogRescueEventHandler::EndPresentation() {
    IDogRescueEventEndPopup* popup = EndPopup();
    if (!popup) return;
    // Later runs go straight to the end popup; the closing conversation belongs to the first run.
    if (record_->EventRunCount > 1) {
        popup->ShowView();
        return;
    }
    const std::string conversation =
        !dogRescueEventDataSO ? std::string()
        : record_->isEventComplete ? dogRescueEventDataSO->eventCompleteEndDialogs
                                   : dogRescueEventDataSO->eventEndUncompleteDialogs;
    // The conversation id is captured by value because the queue may call this long after the
    // method has returned. The popup is looked up again at that time for the same reason.
    auto show = Engine::BindTo(this, [this, conversation] {
        ShowDialog(conversation, Engine::BindTo(this, [this] {
                       if (IDogRescueEventEndPopup* shown = EndPopup()) shown->ShowView();
                   }));
    });
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    UI::BaseView* view = popup->AsBaseView();
    // The queue needs a view to hold the entry; without a queue or a view the presentation starts
    // at once.
    if (queue && view)
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), show);
    else
        show();
}

void DogRescueEventHandler::ResetEvent() {
    // A window that is still open is left alone. After its end the record is replaced and saved
    // first, so that the Init below resolves the next window from the new record.
    if (!record_ || Now() <= eventEndTime_) return;
    NewRecord(record_->Replacement());
    SaveData();
    Init(GameLevel());
}

}  // namespace Orvyn::MetaGame::DogRescue
