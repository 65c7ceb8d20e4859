// Merge mania's points, goals, claims and end: the handler's side of the bar.

#include <algorithm>
#include <utility>

#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/merge_mania/i_merge_mania_event_bar.h"
#include "features/merge_mania/i_merge_mania_event_end_view.h"
#include "features/merge_mania/i_merge_mania_views.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "features/merge_mania/merge_mania_event_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_id.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/toasts/toast_message_manager.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::MetaGame::MergeMania {

// ---- Points from the board ----

void MergeManiaEventHandler::IncreaseRemainingProgress(const Engine::Vector3& toastPosition,
                                                       CoreGame::EventGoalType goalType, std::int32_t value) {
    // Points count only for the event's own goal type and only above zero, so this method can
    // raise the waiting count but not lower it.
    if (!IsEventRunning() || !record_->isEventStart || !mergeManiaEventDataSO ||
        goalType != mergeManiaEventDataSO->goalType || value <= 0)
        return;
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayEventTokenToastMessageAnimation(toastPosition, GoalSprite().get());
    // The points join the waiting count, not actualProgress. No goal is reached here; that happens
    // in IncreaseActualProgress, when a later step moves the points on.
    record_->remainToAddProgress += value;
    // Tasks are told the full value as it is earned, not as it enters the bar, where one amount
    // may be split over several goals.
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->InvokeAction(Foundation::TaskID::MergeManiaProgression, value);
    // The bar is not touched: the points wait for the map screen.
    SaveData();
}

void MergeManiaEventHandler::DecreaseRemainingProress(std::int32_t value) {
    if (!record_) return;
    // Floored at zero: taking 8 from 5 waiting points leaves 0, not -3.
    record_->remainToAddProgress = std::max(0, record_->remainToAddProgress - value);
    SaveData();
}

// ---- The wait ----

bool MergeManiaEventHandler::IsAnyTutorialActive() const {
    // A missing tutorial manager counts as no tutorial, so the wait is not held up without one.
    const auto* tutorials = FindOne<UI::ITutorialManager>();
    return tutorials && tutorials->IsAnyTutorialActive();
}

// After the wait comes one progress step, then onDone, which runs even if the step found nothing
// to do. If another wait starts first, neither of them runs.
void MergeManiaEventHandler::WaitAndAddProgress(bool isTokenCollectAnimation, std::function<void()> onDone) {
    StartWaitRoutine([this, isTokenCollectAnimation, onDone = std::move(onDone)] {
        AddProgressToEventIfNeeded(isTokenCollectAnimation);
        if (onDone) onDone();
    });
}

void MergeManiaEventHandler::StartWaitRoutine(std::function<void()> endAction) {
    // Only one wait exists at a time. The new one replaces the old, whose end action is dropped,
    // so two steps cannot move the same points.
    StopWaitRoutine();
    waitRoutineRunning_ = true;
    waitRoutine_ = StartCoroutine(WaitRoutine(std::move(endAction)));
}

void MergeManiaEventHandler::StopWaitRoutine() {
    if (waitRoutineRunning_) StopCoroutine(waitRoutine_);
    waitRoutineRunning_ = false;
    waitRoutine_ = {};
}

void MergeManiaEventHandler::RestartWaitRoutine(std::function<void()> endAction) {
    StartWaitRoutine(std::move(endAction));
}

Engine::Routine MergeManiaEventHandler::WaitRoutine(std::function<void()> endAction) {
    // The handler may be destroyed while the routine is suspended. This reference is tested after
    // each suspension, before any member is touched again.
    const Engine::Ref<MergeManiaEventHandler> alive(this);
    while (true) {
        while (IsAnyTutorialActive()) {
            co_await Engine::NextFrame{};
            if (!alive) co_return;
        }
        // Each pass waits the full time again. Tutorials are looked for only before and after it,
        // so one that starts and finishes within the wait does not prolong it.
        co_await Engine::WaitForSeconds(kWaitSeconds);
        if (!alive) co_return;
        // A tutorial that began during the wait postpones the bar until it is over.
        if (!IsAnyTutorialActive()) break;
    }
    // Cleared before endAction, because that action may start the next wait. Clearing afterwards
    // would wipe the new routine's handle, and StartWaitRoutine would try to stop the routine that
    // is calling it.
    waitRoutineRunning_ = false;
    waitRoutine_ = {};
    endAction();
}

void MergeManiaEventHandler::OnMetaLoaded() {
    Engine::Log::Info(std::string("OnMetaLoaded Merge Mania Event > IsLoaded: ") + (isLoaded_ ? "True" : "False"));
    // A wait already running is left alone, since restarting it would drop its onDone. With
    // nothing pending there is nothing to start.
    if (!isLoaded_ || !record_ || !record_->isEventStart || !HasPendingEventData() || waitRoutineRunning_) return;
    const IMergeManiaEventBar* bar = Bar();
    // Without an active bar nothing starts here and the points stay in the record.
    if (bar && bar->IsActive()) WaitAndAddProgress(true, nullptr);
}

// ---- Into the bar ----

void MergeManiaEventHandler::AddProgressToEventIfNeeded(bool isTokenCollectAnimation) {
    // One call makes one step and fills at most one goal; the rest is left to the next wait. With
    // 7 of 10 reached and 5 waiting, this step moves 3 and reaches the goal, and the next puts the
    // other 2 into the following goal.
    if (!eventActivateData_.isEnable || !record_ || !record_->isEventStart) return;
    // After the last goal there is nowhere for waiting points to go, so they are left as they are
    // and only rewards are handled.
    if (record_->isEventComplete) {
        ClaimReward();
        return;
    }
    const EventGoalData* current = GetCurrentEventGoalData();
    if (!current) {
        // A record whose goal list is gone or shorter than its index: only its owed rewards are left.
        ClaimReward();
        return;
    }
    // Kept as a value, because the bar must be given the goal just filled even after
    // IncreaseActualProgress has moved the index on.
    const EventGoalData goal = *current;
    IMergeManiaEventBar* bar = Bar();
    const std::int32_t r = record_->remainToAddProgress;
    // Rewards wait until no points are left to move, so a single claim can cover several goals
    // reached in one chain.
    if (r < 1) {
        if (record_->HasOwedRewards()) {
            // The bar shows the first unpaid goal as full, not the current one. With goals 2 and 3
            // owed, goal 2 is shown and the claim pays both.
            const EventGoalData* reached =
                currentEventGoalDataSO_ ? currentEventGoalDataSO_->GetEventGoalData(record_->lastClaimRewardIndex)
                                        : nullptr;
            // This runs after the fill, so the bar is looked up again rather than captured.
            auto claim = Engine::BindTo(this, [this] {
                ClaimReward();
                if (IMergeManiaEventBar* shown = Bar()) shown->SetView();
            });
            if (bar && reached)
                bar->ShowFillAnimationWithCallback(*reached, isTokenCollectAnimation, claim);
            else
                claim();
        } else {
            CheckForEventEnd();
            if (bar) bar->SetView();
        }
        return;
    }
    // The points still missing from the goal. An exact match counts as reached: with 3 missing, 2
    // points take the partial path and 3 the full one.
    const std::int32_t d = goal.goalCount - record_->actualProgress;
    if (r < d) {
        // The record is moved on and saved before the bar animates, so a game closed during the
        // fill does not lose the step.
        IncreaseActualProgress(r);
        SaveData();
        if (bar) bar->UpdateView(record_->actualProgress, r, goal, isTokenCollectAnimation, false);
        return;
    }
    // The floor covers a goal smaller than the progress already made: at 7 points with a goal of 5
    // the difference is -2, so 0 points are moved and the goal still counts as reached.
    IncreaseActualProgress(std::max(d, 0));
    SaveData();
    if (bar) {
        // The goal's own count is passed because actualProgress is already back at 0 for the next
        // goal.
        bar->UpdateView(goal.goalCount, r, goal, isTokenCollectAnimation, true);
    } else {
        // Without a bar the rest of the points go on at once, as the bar's fill would.
        WaitAndAddProgress(false, nullptr);
    }
}

// Moves points from the waiting count into the current goal. Callers pass no more than the goal
// lacks, since reaching it sets actualProgress to 0 and any surplus would be lost.
void MergeManiaEventHandler::IncreaseActualProgress(std::int32_t value) {
    record_->actualProgress += value;
    record_->remainToAddProgress -= value;
    const EventGoalData* goal = GetCurrentEventGoalData();
    if (goal && record_->actualProgress >= goal->goalCount) {
        // Reported when the goal is reached and before the index moves, so it carries the finished
        // goal's index. The reward itself is granted later, in ClaimReward.
        analytics_.MergeMania_Reward_Claimed(CurrentLevel(), record_->currentRewardIndex);
        record_->currentRewardIndex += 1;
        record_->actualProgress = 0;
        // Indexes start at 0, so in a list of 3 goals the index 3 means that all are reached.
        if (currentEventGoalDataSO_ && record_->currentRewardIndex >= currentEventGoalDataSO_->GoalCount()) {
            Engine::Log::Info("Event Complete Merge Mania Event");
            record_->isEventComplete = true;
        }
    }
    onProgressChanged.Invoke();
}

// ---- Claims ----

std::vector<Foundation::RewardData> MergeManiaEventHandler::GrantGoals(const EventGoalDataSO& list, std::int32_t from,
                                                                       std::int32_t to) {
    // The range excludes its end and is cut to the list: from 2 to 4 gives goals 2 and 3, or only
    // goal 2 in a list of 3.
    std::vector<Foundation::RewardData> rewards;
    for (std::int32_t index = std::max(from, 0); index < std::min(to, list.GoalCount()); ++index)
        rewards.push_back(list.GetEventGoalData(index)->rewardData);
    // Equal rewards from different goals are joined first, so the grant and the popup work from
    // the same short list.
    std::vector<Foundation::RewardData> merged = Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), merged, true,
                                          kResourceItemType, EVENT_NAME);
    else
        Engine::Log::Error("MergeManiaEventHandler: no RewardDataManager; the goal rewards are not paid");
    return merged;
}

// Only displays rewards; granting them is done in GrantGoals. Without a queue or popup nothing is
// shown.
void MergeManiaEventHandler::ShowRewardPopup(std::vector<Foundation::RewardData> rewards) {
    auto* queue = FindOne<UI::IAutoPopupImmediateQueue>();
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    if (!queue || !popup) return;
    // The queue may run this much later, so the closure owns the rewards and finds the popup
    // afresh.
    queue->AddImmediateNextInAutoPopupList(popup, Engine::BindTo(this, [this, rewards = std::move(rewards)] {
                                               if (auto* shown = FindOne<UI::RewardCollectionPopup>())
                                                   shown->ShowPopup(EVENT_NAME, rewards);
                                           }));
}

// Can be called with nothing owed: the grant is skipped, but the end check and the release of the
// popup queue still happen.
void MergeManiaEventHandler::ClaimReward() {
    if (!record_) return;
    if (record_->HasOwedRewards() && currentEventGoalDataSO_) {
        // The claim is recorded and paid in one step, before the popup shows it: the one save
        // batch holds both, so no goal is paid twice or lost, whatever ends the game.
        const std::int32_t to = record_->currentRewardIndex;
        std::vector<Foundation::RewardData> granted =
            GrantGoals(*currentEventGoalDataSO_, record_->lastClaimRewardIndex, to);
        record_->lastClaimRewardIndex = to;
        SaveData();
        onProgressChanged.Invoke();
        if (!granted.empty()) ShowRewardPopup(std::move(granted));
    }
    // This follows the claim because CheckForEventEnd refuses to act while rewards are owed. It
    // precedes the release below, so an end popup is queued before other popups may open.
    CheckForEventEnd();
    if (auto* queue = FindOne<CoreGame::IAutoPopupHandler>()) queue->SetCanShowAutoOpenPopup(true);
}

// ---- The end ----

void MergeManiaEventHandler::CheckForEventEnd() {
    // isEventEndTemp_ covers the time between queuing the end and closing the record, when
    // isEventEnd is still false and a second call would queue the end again.
    if (isEventEndTemp_ || !record_ || !record_->isEventStart || record_->isEventEnd) return;
    const EventGoalData* goal = GetCurrentEventGoalData();
    if (record_->HasOwedRewards() || (goal && goal->goalCount < record_->remainToAddProgress)) return;
    // Reaching all goals ends the event early; otherwise the window must be over.
    if (!IsEventEndTimePassed() && !record_->isEventComplete) return;
    isEventRunningRightNow_ = false;
    isEventEndTemp_ = true;
    // The record is closed only when the end popup's turn comes. If the game quits before that,
    // the saved record is still open and the end can be found again.
    auto end = Engine::BindTo(this, [this] {
        if (!record_) return;
        record_->isEventEnd = true;
        SaveData();
        HideBar();
        onProgressChanged.Invoke();
        if (auto* endView = FindOne<IMergeManiaEventEndView>()) {
            endView->ShowView();
            // Unloading is tried only once the end view has hidden, because OnSystemUnload
            // releases the event's views.
            if (UI::BaseView* view = endView->AsBaseView())
                view->RegisterAfterHideFXAction(Engine::BindTo(this, [this] { TryUnloadSystem(); }));
        }
    });
    auto* queue = FindOne<UI::IAutoPopupImmediateQueue>();
    auto* endView = FindOne<IMergeManiaEventEndView>();
    UI::BaseView* view = endView ? endView->AsBaseView() : nullptr;
    // Without a queue or a view to queue, the end runs at once, so the record is closed even if
    // nothing can be shown.
    if (queue && view)
        queue->AddImmediateNextInAutoPopupList(view, end);
    else
        end();
}

// Does nothing before the window is over, so an event completed early keeps its closed record and
// does not start again in the same window.
void MergeManiaEventHandler::ResetEvent() {
    if (!IsEventEndTimePassed()) return;
    NewRecord(Engine::DateTime::MinValue());
    SaveData();
    Initialize();
}

// ---- The load contract ----

bool MergeManiaEventHandler::CanLoadSystem() {
    if (isLoaded_) {
        Engine::Log::Info("CanLoadSystem Merge Mania Event> IsLoaded: true");
        return false;
    }
    // The schedule must be read first, as the day condition below is built from it.
    ReadSchedule();
    // The remainder in C++ keeps the sign, so 7 is added and the remainder taken again: -1 becomes
    // 6 and 9 becomes 2, within the seven weekdays.
    dayCondition_.emplace(static_cast<Engine::DayOfWeek>(((eventActivateData_.startDay % 7) + 7) % 7),
                          static_cast<int>(eventActivateData_.duration),
                          Foundation::DayRangeCondition::DEFAULT_PRE_BUFFER_DAYS);
    // Pending data loads the event even when it is disabled or its days are over, so that the
    // player can still finish it.
    const bool pending = HasPendingEventData();
    const bool dayActive = eventActivateData_.isEnable && dayCondition_->IsMet();
    Engine::Log::Warning(
        std::string("CanLoadSystem Merge Mania Event> enable: ") + (eventActivateData_.isEnable ? "True" : "False") +
        ", day: " + dayCondition_->GetDescription() + ", hasPendingData: " + (pending ? "True" : "False") +
        ", isEventDayActive: " + (dayActive ? "True" : "False"));
    return pending || dayActive;
}

bool MergeManiaEventHandler::CanUnloadSystem() const {
    if (!isLoaded_ || !mergeManiaEventDataSO || !dayCondition_) return false;
    if (IsEventRunning() || HasPendingEventData()) return false;
    // An event the player entered stays loaded until its end has been processed.
    if (record_ && record_->isEventStart && !record_->isEventEnd) return false;
    const bool ended = record_ && record_->isEventEnd;
    // While enabled, an ended event also waits for its days to pass. When disabled, the closed
    // record is enough.
    if (eventActivateData_.isEnable) return !dayCondition_->IsMet() && ended;
    return ended;
}

void MergeManiaEventHandler::OnSystemUnload() {
    isLoaded_ = false;
    // CanLoadSystem builds the condition anew from a fresh schedule; until then CanUnloadSystem
    // answers false.
    dayCondition_.reset();
    if (auto* views = FindOne<IMergeManiaViews>()) views->ReleaseViews();
    Engine::Log::Info("OnSystemUnload Merge Mania Event");
}

}  // namespace Orvyn::MetaGame::MergeMania
