/*
 * Takes the player from load to a running event. Loading reads the schedule, creates the views and
 * calls Initialize, which fetches the record, fits it to the current window and then starts the
 * event, brings the bar back for leftovers or hides it. StartEvent picks the goal list, and
 * EnterEvent marks the record as started, once per record. These steps share record_, which
 * normally points into the store, so it is fetched again whenever the record is replaced. Reaching
 * the unlock level runs Initialize again.
 */
#include "features/merge_mania/merge_mania_event_handler.h"

#include <algorithm>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/seams/popup_seams.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/merge_mania/i_merge_mania_event_bar.h"
#include "features/merge_mania/i_merge_mania_event_end_view.h"
#include "features/merge_mania/i_merge_mania_event_play_view.h"
#include "features/merge_mania/i_merge_mania_views.h"
#include "features/merge_mania/merge_mania_config.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_id.h"
#include "foundation/tasks/task_trigger_data.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/toasts/toast_message_manager.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

using CoreGame::Tutorials::TutorialType;

}  // namespace

// ---- Collaborators ----

MergeManiaDataManager* MergeManiaEventHandler::Store() const { return Require<MergeManiaDataManager>(); }

IMergeManiaEventBar* MergeManiaEventHandler::Bar() const { return FindOne<IMergeManiaEventBar>(); }

std::int32_t MergeManiaEventHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, so an unlock level above 0 keeps the player
    // out.
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

Engine::DateTime MergeManiaEventHandler::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

// ---- Life ----

void MergeManiaEventHandler::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kMergeManiaEventHandlerOnSystemLoaded,
                                 [this](const CoreGame::FanOutContext&) { OnSystemLoaded(); });
    CoreGame::RegisterFanOutStep(*this, kMergeManiaEventHandlerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
    CoreGame::RegisterFanOutStep(*this, kMergeManiaEventHandlerWaitAndAddProgress,
                                 [this](const CoreGame::FanOutContext&) { WaitAndAddProgress(true, nullptr); });
    ListenToMerges();
}

void MergeManiaEventHandler::OnDestroy() {
    // The task engine may already be gone at teardown, and the token means something only after a
    // registration, so both are checked.
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance(); tasks && mergeListening_)
        tasks->DeregisterAction(Foundation::TaskID::Merge, mergeToken_);
    mergeListening_ = false;
}

void MergeManiaEventHandler::ListenToMerges() {
    // Called both on waking and at load: the second call catches a task engine that did not exist
    // at the first, and the flag keeps a merge from being heard, and paid, twice.
    if (mergeListening_) return;
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    if (!tasks) return;
    // The board raises Merge from BoardManager::onMerged once a merge is saved; the board root
    // comes and goes, the task bus stays.
    mergeToken_ = tasks->RegisterAction(Foundation::TaskID::Merge, this,
                                        [this](const Foundation::BaseTaskTriggerData& data) { OnMerged(data); });
    mergeListening_ = true;
}

void MergeManiaEventHandler::OnMerged(const Foundation::BaseTaskTriggerData& data) {
    Engine::Vector3 position;
    // The position only places the toast. Trigger data of another type, or a cell that no longer
    // exists, leaves it at its default and the points are still passed on.
    if (const auto* merge = dynamic_cast<const Foundation::MergeItemTriggerData*>(&data))
        if (Engine::Behaviour* cell = merge->mergeItemCell.get()) position = cell->transform()->position();
    IncreaseRemainingProgress(position, CoreGame::EventGoalType::MergeItem, kPointsPerMerge);
}

// ---- Load ----

void MergeManiaEventHandler::OnSystemLoaded() { OnSystemLoaded(mergeManiaEventDataSO); }

void MergeManiaEventHandler::OnSystemLoaded(Engine::Ref<MergeManiaEventDataSO> asset) {
    // OnLevelChange ignores level changes until this is set, since before it there is neither a
    // schedule nor a record to work with.
    isLoaded_ = true;
    Engine::Log::Info("OnSystemLoaded Merge Mania Event");
    ReadSchedule();
    // A null argument keeps the asset already wired in the scene.
    if (asset) mergeManiaEventDataSO = asset;
    if (!mergeManiaEventDataSO) Engine::Log::Error("MergeManiaEventHandler: no event data; merge mania has no goals");
    ListenToMerges();
    // The views have to exist before Initialize, which looks up the bar to fill and show or hide
    // it; a bar created later would miss that call.
    if (auto* views = FindOne<IMergeManiaViews>()) views->CreateViews();
    Initialize();
}

void MergeManiaEventHandler::ReadSchedule() {
    if (const auto* config = FindOne<CoreGame::RemoteConfig::MergeManiaConfig>()) {
        eventActivateData_ = config->GetEventActivateData();
        return;
    }
    Engine::Log::Warning("MergeManiaEventHandler: no MergeManiaConfig in the scene; merge mania is off");
    eventActivateData_ = Foundation::EventActivateData{};
}

void MergeManiaEventHandler::LoadEventData() {
    MergeManiaDataManager* store = Store();
    record_ = store ? store->GetEventProgressData() : nullptr;
    if (!record_) {
        // On a first load the window is not calculated yet, so this start is provisional;
        // UpdateDateTimeData writes the real one when the event is enabled.
        NewRecord(eventStartTime_);
        return;
    }
    currentEventGoalDataSO_ = GoalListOf(record_->eventDataId);
}

void MergeManiaEventHandler::NewRecord(Engine::DateTime start) {
    MergeManiaEventProgressData fresh;
    fresh.eventStartTime = start;
    if (MergeManiaDataManager* store = Store()) {
        store->SetEventProgressData(fresh);
        // Read back from the store so that record_ points at the store's own record: later changes
        // through it are what SaveData writes, and the local one ends with this function.
        record_ = store->GetEventProgressData();
    }
    if (!record_) {
        // Without its store the event still runs this session, saving nothing.
        unsavedRecord_ = fresh;
        record_ = &unsavedRecord_;
    }
    // The old list belonged to the old record. StartEvent chooses one for the new record, and
    // until then GetCurrentEventGoalData answers null.
    currentEventGoalDataSO_ = {};
}

void MergeManiaEventHandler::Initialize() {
    // Comes before the enable check, so record_ is set even while the event is switched off.
    LoadEventData();
    Engine::Log::Info("Initialize Merge Mania Event");
    const std::int32_t level = CurrentLevel();
    isEventEndTemp_ = false;
    if (!eventActivateData_.isEnable) return;
    // Has to precede the checks below, because it may swap record_ for a new one; an ended record
    // of a past window would otherwise block the new window. It also precedes the level check, so
    // owed rewards are paid whatever the level.
    UpdateDateTimeData();
    onProgressChanged.Invoke();
    if (level < eventActivateData_.unlockLevel) return;
    if (record_->isEventEnd || record_->isEventComplete) return;
    if (IsValidTimeWindow()) {
        StartEvent();
        return;
    }
    // The window is closed, but a player who had entered may still have points or rewards to
    // collect, so the bar returns with the record's own goal list.
    if (record_->isEventStart && HasPendingEventData()) {
        currentEventGoalDataSO_ = GoalListOf(record_->eventDataId);
        SetUpAndShowBar();
        const auto* map = FindOne<UI::IPlayModeSource>();
        // When the map is already on screen, its load step may have run before this point, so the
        // move of points is started here. A wait in progress is left alone, since a second call
        // would replace it and its action.
        if (map && map->IsInMeta() && !waitRoutineRunning_) WaitAndAddProgress(true, nullptr);
        return;
    }
    HideBar();
}

void MergeManiaEventHandler::UpdateDateTimeData() {
    const ValidationResult result = validator_.ValidateAndCalculateDateTime(eventActivateData_, Now(), record_);
    eventStartTime_ = result.EventStartTime;
    eventEndTime_ = result.EventEndTime;
    if (result.ShouldResetProgressData) {
        // A copy, not a reference: record_ points into the store, and NewRecord overwrites what it
        // points at.
        const MergeManiaEventProgressData old = *record_;
        NewRecord(eventStartTime_);
        // In the same frame as the new record, so the one save batch holds both: the goals the old
        // record reached are paid once, whatever ends the game.
        GrantReplacedRecordRewards(old);
    }
    // A record that was kept also takes the calculated start, so the saved record and the handler
    // agree on the window.
    record_->eventStartTime = eventStartTime_;
    SaveData();
}

void MergeManiaEventHandler::GrantReplacedRecordRewards(const MergeManiaEventProgressData& old) {
    if (!old.HasOwedRewards() || !mergeManiaEventDataSO) return;
    // If the saved id names no list any more, this is the default list, and the owed goals are
    // paid from that.
    const Engine::Ref<EventGoalDataSO> list = GoalListOf(old.eventDataId);
    if (!list) return;
    // The range is half open: with lastClaimRewardIndex 2 and currentRewardIndex 5, goals 2, 3 and
    // 4 are paid, and the log line below reports 3.
    std::vector<Foundation::RewardData> granted = GrantGoals(*list, old.lastClaimRewardIndex, old.currentRewardIndex);
    Engine::Log::Info("MergeManiaEventHandler: the replaced record's " +
                      std::to_string(old.currentRewardIndex - old.lastClaimRewardIndex) +
                      " reached goals are granted from goal list \"" + list->dataId + "\"");
    if (!granted.empty()) ShowRewardPopup(std::move(granted));
}

void MergeManiaEventHandler::StartEvent() {
    if (IsEventRunning()) {
        isEventRunningRightNow_ = true;
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    }
    // A started record keeps the list it was started with, found by its saved id, even if another
    // list's condition passes now. Choosing again would change the goals under progress already
    // made.
    if (record_->isEventStart) {
        currentEventGoalDataSO_ = GoalListOf(record_->eventDataId);
    } else {
        // The choice is final only once EnterEvent sets isEventStart; if the game closes before
        // that, the next start chooses afresh.
        currentEventGoalDataSO_ = ChosenGoalList();
        record_->eventDataId =
            currentEventGoalDataSO_ ? std::optional<std::string>(currentEventGoalDataSO_->dataId) : std::nullopt;
        SaveData();
        const auto* board = FindOne<UI::IGameManagerPlayMode>();
        auto* flow = FindOne<CoreGame::IGameManagerFlow>();
        // Entry belongs to the map screen. From the board the player is sent there first and
        // EnterEvent runs as the callback; in all other cases, a missing flow included, it runs at
        // once.
        if (board && board->IsInCoreGame() && flow) {
            if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
            flow->GotoMetaGameplay(Engine::BindTo(this, [this] { EnterEvent(); }));
        } else {
            EnterEvent();
        }
    }
    SetUpAndShowBar();
}

void MergeManiaEventHandler::EnterEvent() {
    // The callback may arrive after the record was already started. This check keeps the start
    // from being reported twice and the tutorial from being queued again.
    if (!record_ || record_->isEventStart) return;
    analytics_.MergeMania_Eligible();
    analytics_.MergeMania_Start(CurrentLevel());
    record_->isEventStart = true;
    SaveData();
    onProgressChanged.Invoke();
    const auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    // Only the introduction is skipped for a player who has done the tutorial; the record above is
    // already started and saved.
    if (tutorials && tutorials->IsTutorialCompleted(TutorialType::MergeManiaEvent)) return;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    auto* playView = FindOne<IMergeManiaEventPlayView>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    UI::BaseView* view = playView ? playView->AsBaseView() : nullptr;
    auto activate = Engine::BindTo(this, [this] {
        // Looked up again when the action runs, because the popup queue may call it long after
        // this function has returned.
        if (auto* manager = FindOne<CoreGame::ITutorialManager>())
            manager->ActiveTutorial(TutorialType::MergeManiaEvent);
    });
    // The tutorial leads to the bar, whose tap opens the play view: without the view there is
    // nothing to lead to.
    if (!view) return;
    if (queue)
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), activate);
    else
        activate();
}

void MergeManiaEventHandler::OnLevelChange(std::int32_t level) {
    // Equality, not at least: with unlock level 12, reaching 12 enters the player, while 13 and
    // later levels do not restart the event on every level gained.
    if (!isLoaded_ || !IsEventRunning() || level != eventActivateData_.unlockLevel) return;
    StopAllCoroutines();
    // A stopped coroutine does not get to clear its own flag, so it is reset by hand; left true,
    // it would keep Initialize from starting the next wait.
    waitRoutineRunning_ = false;
    waitRoutine_ = {};
    Initialize();
}

// ---- Goal lists ----

Engine::Ref<EventGoalDataSO> MergeManiaEventHandler::GoalListOf(const std::optional<std::string>& dataId) const {
    return mergeManiaEventDataSO ? mergeManiaEventDataSO->GetEventGoalData(dataId) : Engine::Ref<EventGoalDataSO>();
}

Engine::Ref<EventGoalDataSO> MergeManiaEventHandler::ChosenGoalList() const {
    return mergeManiaEventDataSO ? mergeManiaEventDataSO->GetCurrantEventGoalData() : Engine::Ref<EventGoalDataSO>();
}

const EventGoalData* MergeManiaEventHandler::GetCurrentEventGoalData() const {
    if (!record_ || !currentEventGoalDataSO_) return nullptr;
    // currentRewardIndex counts the goals reached, so it is also the index of the goal being
    // filled: after 3 reached goals it is 3, the fourth goal.
    return currentEventGoalDataSO_->GetEventGoalData(record_->currentRewardIndex);
}

std::optional<Foundation::RewardData> MergeManiaEventHandler::GetLastRewardData() const {
    return currentEventGoalDataSO_ ? currentEventGoalDataSO_->GetLastRewardData() : std::nullopt;
}

Engine::Ref<Engine::Sprite> MergeManiaEventHandler::GoalSprite() const {
    if (!mergeManiaEventDataSO || mergeManiaEventDataSO->goalSprite.empty()) return {};
    return Engine::Sprites::Get(mergeManiaEventDataSO->goalSprite);
}

const MergeManiaEventProgressData* MergeManiaEventHandler::EventProgressData() const { return record_; }

// ---- Queries ----

bool MergeManiaEventHandler::IsValidTimeWindow() const {
    const Engine::DateTime now = Now();
    // The start is exclusive and the end inclusive: for a window from 10:00 to 12:00, exactly
    // 10:00 is outside and exactly 12:00 still inside. IsEventEndTimePassed turns true only after
    // that, so the two never hold together.
    return eventStartTime_ < now && now <= eventEndTime_;
}

bool MergeManiaEventHandler::IsEventEndTimePassed() const { return Now() > eventEndTime_; }

bool MergeManiaEventHandler::HasSufficientLevel() const { return CurrentLevel() >= eventActivateData_.unlockLevel; }

bool MergeManiaEventHandler::IsEventRunning() const {
    // record_ is null before the first load, so it is tested before it is read. isEventStart plays
    // no part, so this can be true before the player has entered.
    return eventActivateData_.isEnable && IsValidTimeWindow() && HasSufficientLevel() && record_ &&
           !record_->isEventComplete;
}

bool MergeManiaEventHandler::HasPendingEventData() const {
    // Asks the store rather than record_, so the unsaved stand-by record never counts as pending.
    MergeManiaDataManager* store = FindOne<MergeManiaDataManager>();
    const MergeManiaEventProgressData* saved = store ? store->GetEventProgressData() : nullptr;
    if (!saved || saved->eventStartTime == Engine::DateTime::MinValue()) return false;
    // Any one of the three is enough: an ended record with 4 points still in its remainder is
    // pending, and so is one with a reached goal not yet granted.
    return (saved->isEventStart && !saved->isEventEnd) || saved->remainToAddProgress > 0 || saved->HasOwedRewards();
}

void MergeManiaEventHandler::SaveData() {
    // The unsaved record is not the store's, so saving then would write something other than the
    // record in use.
    if (MergeManiaDataManager* store = Store(); store && record_ != &unsavedRecord_) store->Save();
}

// ---- The bar ----

void MergeManiaEventHandler::SetUpAndShowBar() {
    if (IMergeManiaEventBar* bar = Bar()) {
        // Filled before it is shown, so the bar does not appear with old contents.
        bar->SetView();
        bar->ShowView();
    }
}

void MergeManiaEventHandler::HideBar() {
    if (IMergeManiaEventBar* bar = Bar()) bar->HideView();
}

}  // namespace Orvyn::MetaGame::MergeMania
