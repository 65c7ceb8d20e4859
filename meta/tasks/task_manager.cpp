/*
 * Owns the player's task record and takes a task of the current area from its start to its
 * rewards. StartTask remembers the task and hands it to the area manager; ConfirmDecor pays it
 * through CompleteTask, which marks the entry done and queues its follow-ups; UpdateCompleteTaskUI
 * brings the home screen back. DeleteTaskPlayerData later removes the entry, pays its rewards and
 * runs the chest check, whose last claim completes the area. Progress is counted in
 * completedTaskCount, not in the entries, since entries leave the list. Changes are made in memory
 * and reach the storage only through SaveData.
 */
#include "meta/tasks/task_manager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "contracts/seams/home_seams.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_template_so.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/sprites/sprite_seams.h"
#include "meta/tasks/i_task_area_manager.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "persistence/storage/repaired_values.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

using Orvyn::TaskSystem::BaseTaskData;
using Orvyn::TaskSystem::TaskAreaData;
using Persistence::GiftBoxType;

constexpr const char* kLog = "[TaskManager] ";
constexpr std::int32_t kFullPercentage = 100;

// The names go to the analytics as well as to the log, so a changed text also changes what is
// reported.
const char* ChestTypeName(GiftBoxType type) {
    switch (type) {
        case GiftBoxType::Small: return "Small";
        case GiftBoxType::Medium: return "Medium";
        case GiftBoxType::Large: return "Large";
        case GiftBoxType::None: break;
    }
    return "None";
}

// Tests a range, so it relies on NOTCOMPLETED being the lowest state and IN_QUEUE the highest. A
// state added above IN_QUEUE would be reopened by ReadRecord until the range is widened.
bool IsKnownState(TaskState state) {
    const auto value = static_cast<std::int32_t>(state);
    return value >= static_cast<std::int32_t>(TaskState::NOTCOMPLETED) &&
           value <= static_cast<std::int32_t>(TaskState::IN_QUEUE);
}

}  // namespace

// ---- Save contract ----

AreaPlayerData& TaskManager::Record() {
    // The record is created on first use. Every path of ApplyDefaultData leaves a record set, so
    // the dereference below is valid.
    if (!_gameplayerData) ApplyDefaultData();
    return *_gameplayerData;
}

const AreaPlayerData& TaskManager::PlayerData() { return Record(); }

std::string TaskManager::GetSaveData() {
    std::string text = Engine::FullJson::ToJson(Record());
    // Written only while a grant is owed, so the record keeps its four keys otherwise.
    if (!owedRewards_.empty() && !text.empty() && text.back() == '}') {
        // The closing brace is taken off and the owed list is appended as one more key before a
        // new brace. The leading comma relies on the object already holding the record's keys.
        text.pop_back();
        text += std::string(",\"") + kOwedRewardsKey + "\":" + Engine::FullJson::ToJson(owedRewards_) + "}";
    }
    return text;
}

bool TaskManager::SaveData() {
    const bool saved = Persistence::GameDataStorage::SaveData(this);
    // Raised also when the save failed: listeners such as the decor markers read the record in
    // memory, which has changed either way.
    onRecordSaved.Invoke();
    return saved;
}

// Returns false only for text that does not parse or is not an object; anything less is repaired
// value by value. The result is built in locals and moved to the members at the end, so a false
// answer leaves the record, the owed rewards and the lost-entries flag as they were.
bool TaskManager::ReadRecord(const std::string& text, bool savedFile) {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return false;
    // The saved file's repairs name it and keep a copy; a cloud copy's or the default's are the
    // manager's own warnings.
    const auto report = [&](const std::string& field, const std::string& repair) {
        if (savedFile)
            Persistence::ReportRepairedValue(GetId(), field, repair);
        else
            Engine::Log::Warning(std::string(kLog) + "the record's '" + field + "' " + repair);
    };
    // Entry by entry: a task entry that does not read costs only its own value, or itself.
    AreaPlayerData record;
    bool lostEntries = false;
    for (const Engine::FieldReadFailure& bad : Engine::ReadEntryByEntry(*parsed, record)) {
        report(bad.field, Persistence::UnreadValueRepair(bad));
        // A field name ending in ']' means that a whole list element was lost, as in
        // runningTasks[2], while runningTasks[2].taskState would be one value of an entry that
        // survives. RepairRecordForArea uses the flag once the area's tasks are known.
        lostEntries = lostEntries || bad.field.ends_with(']');
    }
    for (std::size_t i = 0; i < record.runningTasks.size(); ++i) {
        TaskPlayerData& entry = record.runningTasks[i];
        if (IsKnownState(entry.taskState)) continue;
        report("runningTasks[" + std::to_string(i) + "].taskState",
               "is the unknown state " + std::to_string(static_cast<std::int32_t>(entry.taskState)) + " of " +
                   entry.taskId + "; it is open again");
        entry.taskState = TaskState::NOTCOMPLETED;
    }
    const auto clamp = [&](std::int32_t& value, const char* field, std::int32_t low, std::int32_t high) {
        if (value >= low && value <= high) return;
        const std::int32_t was = value;
        value = std::clamp(value, low, high);
        report(field, "is " + std::to_string(was) + "; it is set to " + std::to_string(value));
    };
    clamp(record.completedTaskCount, "completedTaskCount", 0, std::numeric_limits<std::int32_t>::max());
    clamp(record.lastRewardClaimedPercentage, "lastRewardClaimedPercentage", 0, kFullPercentage);
    std::vector<Foundation::RewardPlayerData> owed;
    if (const Engine::JsonDetail::Json* json = Engine::JsonDetail::FindKey(*parsed, kOwedRewardsKey, false)) {
        std::string reason;
        if (!Engine::ReadValueOrDefault(*json, kOwedRewardsKey, owed, {}, reason))
            Engine::Log::Error(std::string(kLog) + "the owed rewards do not read (" + reason + "); they are lost");
    }
    _gameplayerData = std::move(record);
    // Replaced together with the record: a text without the key leaves nothing owed, whatever was
    // owed before it was read.
    owedRewards_ = std::move(owed);
    lostEntries_ = lostEntries;
    return true;
}

void TaskManager::ApplyDefaultData() {
    // Falls back in three steps: the configured default, the built-in one, then an empty record.
    // The last step sets the record alone, which is why callers that start afresh clear the owed
    // rewards themselves.
    if (!_defaultData.empty() && ReadRecord(_defaultData, false)) return;
    Engine::Log::Warning(std::string(kLog) + "the default data cannot be read; the record starts at A1's first task");
    if (!ReadRecord(kDefaultData, false)) _gameplayerData = AreaPlayerData{};
}

bool TaskManager::SetSaveData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) {
        owedRewards_.clear();
        ApplyDefaultData();
        return true;
    }
    if (ReadRecord(data, true)) return true;
    // The loader logs and sets the file aside; the player starts as a new one would.
    owedRewards_.clear();
    ApplyDefaultData();
    return false;
}

bool TaskManager::ApplyCloudSyncData(const std::string& cloudSyncData) {
    if (Engine::JsonDetail::IsBlank(cloudSyncData)) {
        owedRewards_.clear();
        ApplyDefaultData();
        return true;
    }
    // A damaged copy must not cost the record held here.
    return ReadRecord(cloudSyncData, false);
}

// ---- The area ----

const TaskAreaData* TaskManager::CurrentTaskAreaData() const {
    // Points into the copy held here, whose content the next InitData or SetAreaData replaces, so
    // callers should use the pointer at once and not keep it.
    return currentTaskAreaData_ ? &*currentTaskAreaData_ : nullptr;
}

std::string TaskManager::AreaId() const { return Record().areaid; }

ITodoTaskList* TaskManager::TodoPopup() const { return FindOne<ITodoTaskList>(); }

void TaskManager::InitData(const AreaTemplateSO& areaTemplate) { InitData(areaTemplate.taskAreaData); }

// The record is repaired first, since the later steps read it, and the list is filled last, from
// the outcome. The area manager must already have this area as its current one: the repair and the
// decor check both compare against its list of decorated tasks.
void TaskManager::InitData(const TaskAreaData& areaData) {
    currentTaskAreaData_ = areaData;
    // The remembered task belongs to the area data just replaced and may have died with it.
    _currentTaskData = nullptr;
    RepairRecordForArea();
    RecordMissingDecor();
    PayOwedRewards();
    if (ITodoTaskList* popup = TodoPopup()) popup->InitView(GetTaskViewDatas(), *currentTaskAreaData_);
}

// Closes the gap between the two saves of CompleteTask. Only entries still listed as COMPLETED are
// compared, so a task whose row has already left is not looked at.
void TaskManager::RecordMissingDecor() {
    auto* areas = FindOne<ITaskAreaManager>();
    if (!areas) return;
    const std::vector<std::string> decorated = areas->GetCurrentAreaCompleteTask();
    for (const TaskPlayerData& entry : Record().runningTasks) {
        if (entry.taskState != TaskState::COMPLETED) continue;
        if (std::find(decorated.begin(), decorated.end(), entry.taskId) != decorated.end()) continue;
        Engine::Log::Warning(std::string(kLog) + "the task " + entry.taskId +
                             " is paid but the area record lacks its decor; it is placed now");
        // True, because no placing animation follows here to give the item its placed look.
        areas->RecordTaskDecor(entry.taskId, true);
    }
}

// Makes the record fit the area data. A record of another area, or one that lost its open tasks,
// is rebuilt from the decorated tasks; otherwise just the entries that name no task of the area
// are dropped.
void TaskManager::RepairRecordForArea() {
    AreaPlayerData& record = Record();
    const TaskAreaData& area = *currentTaskAreaData_;
    const bool otherArea = record.areaid != area.areaId.stringId;
    // Having no open task is not a fault by itself, as a finished area has none either, so it
    // counts only when reading lost an entry. The exchange stands first so that the flag is used
    // up by this call, whatever the list holds.
    const bool noOpenTask = std::exchange(lostEntries_, false) && record.GetNotCompletedTaskIdList().empty();
    if (otherArea || noOpenTask) {
        // Taken before the record is edited in place; it is logged when no copy of the file could
        // be kept.
        const std::string oldText = GetSaveData();
        // Rebuilt as a start of the area would, but a task the area record lists as decorated
        // stays done: its follow-ups are open instead of it.
        std::vector<std::string> decorated;
        if (const auto* areas = FindOne<ITaskAreaManager>()) decorated = areas->GetCurrentAreaCompleteTask();
        const auto isDecorated = [&](const std::string& taskId) {
            return std::find(decorated.begin(), decorated.end(), taskId) != decorated.end();
        };
        record.areaid = area.areaId.stringId;
        record.runningTasks.clear();
        record.completedTaskCount = 0;
        std::vector<const BaseTaskData*> open;
        if (!area.baseTaskDatas.empty()) open.push_back(area.baseTaskDatas.front().get());
        // Walks by index because the body appends to the vector, which would invalidate iterators.
        // With T1 unlocking T2 and T3, and T1 and T2 decorated, T1 is counted and adds both, T2 is
        // counted, and T3 becomes the one open entry: two tasks done. Nothing behind an
        // undecorated task is visited. The walk ends because each task is unlocked just once.
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!isDecorated(open[i]->TaskId())) {
                record.runningTasks.push_back({open[i]->TaskId(), TaskState::NOTCOMPLETED});
                continue;
            }
            ++record.completedTaskCount;
            for (const BaseTaskData* next : open[i]->GetNextTaskDatas()) open.push_back(next);
        }
        // The chests of the milestones already passed count as claimed, but the chest that
        // completes the area stays due while the area record has not completed it.
        const std::int32_t percentage = GetCompletedTaskPercentage();
        // With all tasks done and the area not yet Complete, the claimed percentage becomes 99, so
        // that GetChestType(99, 100) still finds the chest at 100. With 6 of 10 tasks done it
        // becomes 60, and milestones up to 60 are not granted again.
        auto* progress = FindOne<IAreaProgressSource>();
        const bool areaCompleted = progress && progress->GetAreaState(record.areaid) == AreaState::Complete;
        // A record of this area keeps the chests it claimed: only its entries were lost.
        if (otherArea)
            record.lastRewardClaimedPercentage =
                percentage >= kFullPercentage && !areaCompleted ? kFullPercentage - 1 : percentage;
        // Must come before the SaveData below, which writes the rebuilt record over the stored
        // one.
        const std::optional<std::filesystem::path> kept = Persistence::GameDataStorage::KeepCopyOfFile(GetId());
        Engine::Log::Warning(
            std::string(kLog) +
            (otherArea ? "the record belongs to another area than " + record.areaid
                       : "the record of " + record.areaid + " lost its open tasks") +
            "; it is rebuilt with " + std::to_string(record.completedTaskCount) + " task(s) done" +
            (kept ? ", the old one kept as " + kept->filename().string() : ", the old one was " + oldText));
        SaveData();
        return;
    }
    const auto unknown = [&](const TaskPlayerData& entry) {
        if (area.GetBaseTaskData(entry.taskId)) return false;
        Engine::Log::Warning(std::string(kLog) + "the entry " + entry.taskId + " names no task of " + record.areaid +
                             " and is dropped");
        return true;
    };
    const auto before = record.runningTasks.size();
    std::erase_if(record.runningTasks, unknown);
    if (record.runningTasks.size() != before) SaveData();
}

void TaskManager::UnlockNewArea(const AreaTemplateSO& areaTemplate) { UnlockNewArea(areaTemplate.taskAreaData); }

void TaskManager::UnlockNewArea(const TaskAreaData& areaData) {
    StartNewArea(areaData);
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
}

void TaskManager::StartNewArea(const TaskAreaData& areaData) {
    AreaPlayerData& record = Record();
    // Both counters are reset before SetAreaData, because that call saves: the new area is never
    // written with the old area's progress.
    record.completedTaskCount = 0;
    record.lastRewardClaimedPercentage = 0;
    SetAreaData(areaData);
    if (ITodoTaskList* popup = TodoPopup()) {
        popup->ResetGift();
        popup->InitView(GetTaskViewDatas(), *currentTaskAreaData_);
    }
}

void TaskManager::SetAreaData(const TaskAreaData& areaData) {
    currentTaskAreaData_ = areaData;
    _currentTaskData = nullptr;
    AreaPlayerData& record = Record();
    record.areaid = areaData.areaId.stringId;
    record.runningTasks.clear();
    // An area without tasks keeps an empty list, and IsAllTaskComplete then answers true at once,
    // as 0 of 0 tasks are done.
    if (!areaData.baseTaskDatas.empty())
        AddTaskPlayerData(areaData.baseTaskDatas.front()->TaskId(), TaskState::NOTCOMPLETED);
    SaveData();
}

// ---- Performing a task ----

TaskPayment TaskManager::CompleteTask(const BaseTaskData& task) {
    AreaPlayerData& record = Record();
    // Any state but COMPLETED counts as open, a queued entry included. This check keeps a second
    // confirmation of the same decor from being paid.
    const auto open = std::find_if(
        record.runningTasks.begin(), record.runningTasks.end(),
        [&](const TaskPlayerData& e) { return e.taskId == task.TaskId() && e.taskState != TaskState::COMPLETED; });
    if (open == record.runningTasks.end()) {
        Engine::Log::Warning(std::string(kLog) + "the task " + task.TaskId() + " is not open; it is not paid again");
        return TaskPayment::Refused;
    }
    const Foundation::RewardData& cost = task.requiredCurrencyData;
    // The refusals all come before the first change, so Refused and NotEnough leave the store and
    // the record untouched. A balance equal to the cost is enough.
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return TaskPayment::Refused;
    if (store->GetRewardValue(cost.rewardId.stringId) < cost.quantity) return TaskPayment::NotEnough;
    // Without a counter update: the row's payment flight has shown the reduced balance since
    // the tap.
    store->SubtractRewardValue(cost.rewardId.stringId, cost.quantity, false);
    // The count rises as the task is paid, while its entry stays listed as COMPLETED until
    // DeleteTaskPlayerData. Percentages therefore already include a task whose row is still
    // showing.
    ++record.completedTaskCount;
    ChangeTaskState(task.TaskId(), TaskState::COMPLETED);
    if (ITodoTaskList* popup = TodoPopup()) popup->CompleteTask(task);
    SetNextTaskPlayerData(task);
    // The receipt before the decor, whichever kind of decor follows: a start that finds the
    // task paid and its decor missing records the decor and pays nothing again
    // (RecordMissingDecor); the other order would leave the decor placed and the task open, to
    // be paid a second time. With the save writer started (the game) the store, this record and
    // the area's land in one batch; the order counts where saves are written at once.
    SaveData();
    if (auto* areas = FindOne<ITaskAreaManager>())
        areas->RecordTaskDecor(task.TaskId(), false);
    else
        Engine::Log::Warning(std::string(kLog) + "no area manager records the decor of " + task.TaskId());
    if (auto* analytics = FindOne<IMetaTaskAnalytics>()) analytics->AreaTask_Complete(record.areaid, task.TaskId());
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(cost, "Meta", "Meta Task");
    // Raised last, so that listeners find the task paid, its follow-ups queued and its decor
    // handed to the area manager.
    RaiseTaskCompleted({&task, record.areaid});
    return TaskPayment::Paid;
}

void TaskManager::ConfirmDecor(const std::string& taskId) {
    // Not cleared here: UpdateCompleteTaskUI still needs the task for its closing dialogue. Should
    // the same decor be confirmed again before then, CompleteTask refuses it.
    const BaseTaskData* task = _currentTaskData;
    // A decor placed without a task (the developer button) is neither paid nor recorded.
    if (!task) return;
    if (task->TaskId() != taskId) {
        Engine::Log::Warning(std::string(kLog) + "the decor " + taskId + " was confirmed during the task " +
                             task->TaskId() + "; nothing is paid");
        return;
    }
    // Short only if the balance fell since the tap: the task stays open, to be done again.
    if (CompleteTask(*task) == TaskPayment::NotEnough)
        Engine::Log::Warning(std::string(kLog) + "the balance no longer pays the task " + taskId +
                             "; it stays open");
}

void TaskManager::StartTask(const BaseTaskData& task) {
    // The address is kept, not a copy, so the task must be one of the area data's own objects; a
    // temporary would leave the pointer dangling.
    _currentTaskData = &task;
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->HideView();
    if (auto* top = FindOne<UI::ITopView>()) top->HideTopBar(nullptr);
    SaveData();
    // The id is captured by value because the continuation may run much later, when the dialogue
    // ends.
    auto continuation = Engine::BindTo(this, [this, taskId = task.TaskId()] { StartTaskAfterDialogue(taskId); });
    auto* dialogs = task.canDialougeBeforeTask ? FindOne<DialogSystem::DialogSystemHandler>() : nullptr;
    if (!dialogs) {
        continuation();
        return;
    }
    // Registered first: the handler runs it at once when it has no conversation to play.
    dialogs->RegisterOnCompleteAction(std::move(continuation));
    dialogs->ActiveDialog();
}

void TaskManager::StartTaskAfterDialogue(std::string taskId) {
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->AreaEditModeOn(nullptr);
    // The back button and the automatic popups stay off while the decor is being placed;
    // OnTaskCompleteAfterDialogue turns them on again.
    if (auto* back = FindOne<UI::BackHandler>()) back->SetCanBack(false);
    if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(false);
    if (auto* areas = FindOne<ITaskAreaManager>())
        areas->StartTask(taskId);
    else
        Engine::Log::Warning(std::string(kLog) + "no area manager starts the task " + taskId);
}

void TaskManager::UpdateCompleteTaskUI() {
    const BaseTaskData* task = _currentTaskData;
    // Cleared before the dialogue starts, so a repeated call finds no task and plays no second
    // conversation. A decor placed without a task goes straight to the closing step in the same
    // way.
    _currentTaskData = nullptr;
    auto step = Engine::BindTo(this, &TaskManager::OnTaskCompleteAfterDialogue);
    auto* dialogs = task && task->canDialougeAfterTask ? FindOne<DialogSystem::DialogSystemHandler>() : nullptr;
    if (!dialogs) {
        step();
        return;
    }
    dialogs->RegisterOnCompleteAction(std::move(step));
    dialogs->ActiveDialog();
}

void TaskManager::OnTaskCompleteAfterDialogue() {
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
    if (auto* top = FindOne<UI::ITopView>()) top->ShowTopBar(nullptr);
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->AreaEditModeOff();
    // With the last task done the list is opened, so that its row can leave and lead through
    // DeleteTaskPlayerData to the chest at 100 %.
    if (IsAllTaskComplete()) {
        // The back button stays off until the completion sequence gives it back.
        if (ITodoTaskList* popup = TodoPopup()) popup->ShowView();
    } else if (auto* back = FindOne<UI::BackHandler>()) {
        back->SetCanBack(true);
    }
    if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
}

// Hands the follow-ups to the list view only; their IN_QUEUE entries in the record are not changed
// here.
void TaskManager::SetNextTask(const BaseTaskData& task) {
    ITodoTaskList* popup = TodoPopup();
    if (!popup) return;
    for (const BaseTaskData* next : task.GetNextTaskDatas())
        if (next) popup->SetNewTask(*next);
}

void TaskManager::DeleteTaskPlayerData(const BaseTaskData& task) {
    std::vector<TaskPlayerData>& entries = Record().runningTasks;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const TaskPlayerData& e) { return e.taskId == task.TaskId(); });
    if (entry != entries.end()) {
        // Erased before the grant, so that the first save inside GrantWithRecord holds both the
        // missing entry and the debt. A game that ends right after it still pays at the next
        // InitData, and a second call for the task finds no entry and pays nothing.
        entries.erase(entry);
        // The row's rewards go with its entry: paid once, whatever ends the game.
        GrantWithRecord(task.rewardDatas, true, "Meta Task");
    } else {
        Engine::Log::Warning(std::string(kLog) + "no entry of " + task.TaskId() + " to remove; nothing is paid");
    }
    if (ITodoTaskList* popup = TodoPopup()) {
        popup->SetProgressBar(GetCompletedTaskPercentage());
        // Locked before the chest check, which unlocks the buttons again: at once when no chest is
        // due, otherwise when the claim's animation has ended.
        popup->SetIntertactableTaskCompleteButtons(false);
    }
    CheckForChestReward();
    // Needed even though the grant saves: a task without rewards makes GrantWithRecord return
    // early, and its removed entry would stay unsaved.
    SaveData();
}

// ---- Rewards with the record ----

void TaskManager::GrantWithRecord(const std::vector<Foundation::RewardData>& rewards, bool canUIUpdate,
                                  const char* itemId) {
    // An empty list ends here without a save, so callers that changed the record beforehand cannot
    // count on this method to write it.
    if (rewards.empty()) return;
    for (const Foundation::RewardData& reward : rewards) owedRewards_.emplace_back(reward);
    // The record owes the grant until the store has it. With the save writer started the
    // record, its owed grant paid, and the store go as one batch, so no flush may come between
    // them: one would put the paid store on the disk beside a record still owing the grant,
    // paid again at the next start.
    SaveData();
    // Without a store the debt is already in the saved record; the next grant or PayOwedRewards
    // settles it.
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Error(std::string(kLog) + "no reward store; the rewards stay owed");
        return;
    }
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    // Grants still owed from a run without a store are paid with these.
    for (const Foundation::RewardPlayerData& reward : owedRewards_) {
        store->AddRewardValue(reward, canUIUpdate, Persistence::CurrencyEarnType::FreeEarn);
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId))
            analytics->ResourceEvent_Source(reward, "Meta", itemId);
    }
    // Cleared only after every reward has been added, and saved at once, so that the record stops
    // owing what the store now holds.
    owedRewards_.clear();
    SaveData();
}

// Settles what a run left behind when it ended between the two saves of GrantWithRecord or had no
// store. Without a store now, the debt simply stays in the record.
void TaskManager::PayOwedRewards() {
    if (owedRewards_.empty()) return;
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!store) return;
    Engine::Log::Warning(std::string(kLog) + "paying " + std::to_string(owedRewards_.size()) +
                         " reward(s) owed since the last run");
    // The store and the record that no longer owes them go in one batch.
    for (const Foundation::RewardPlayerData& reward : owedRewards_)
        store->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
    owedRewards_.clear();
    SaveData();
}

// ---- Chests ----

void TaskManager::CheckForChestReward() {
    const TaskAreaData* area = CurrentTaskAreaData();
    ITodoTaskList* popup = TodoPopup();
    // Looks for a milestone above the last claim and not above the current percentage. With 10
    // tasks, 5 of them done, a last claim of 40 and a milestone at 50, GetChestType(40, 50) finds
    // its chest; after the claim the call becomes GetChestType(50, 50) and finds none.
    const GiftBoxType type =
        area ? area->GetChestType(LastRewardClaimedPercentage(), GetCompletedTaskPercentage()) : GiftBoxType::None;
    if (type == GiftBoxType::None) {
        if (popup) popup->SetIntertactableTaskCompleteButtons(true);
        return;
    }
    const Persistence::ChestData* chest = _chestDataSO ? _chestDataSO->GetChestData(type) : nullptr;
    if (!chest) {
        // A milestone left unclaimed would hold back every later one and the area's completion.
        Engine::Log::Warning(std::string(kLog) + "the chest table has no " + ChestTypeName(type) +
                             " chest; the milestone is passed without rewards");
        OnChestClaimed(type, {});
        OnChestClaimAnimationCompleted();
        return;
    }
    // The rewards are copied into the action, so a later claim does not read the chest table
    // again.
    auto onClaim = Engine::BindTo(this, [this, type, rewards = chest->rewards] { OnChestClaimed(type, rewards); });
    auto onClaimAnimationComplete = Engine::BindTo(this, &TaskManager::OnChestClaimAnimationCompleted);
    auto* giftBox = FindOne<UI::GiftboxAnimationManager>();
    if (!giftBox) {
        Engine::Log::Warning(std::string(kLog) + "no gift box; the " + ChestTypeName(type) +
                             " chest is claimed at once");
        // The same order as with the gift box: the claim records the area's completion before the
        // second step announces it.
        onClaim();
        onClaimAnimationComplete();
        return;
    }
    giftBox->PlayGiftboxAnimation(type, popup ? popup->GetGiftboxPosition(type) : nullptr, chest->rewards,
                                  std::move(onClaim), std::move(onClaimAnimationComplete));
}

void TaskManager::OnChestClaimed(GiftBoxType chestType, std::vector<Foundation::RewardData> rewards) {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    if (auto* analytics = FindOne<IMetaTaskAnalytics>())
        analytics->TaskMileStone_Complete(AreaId(), ChestTypeName(chestType),
                                          levels ? levels->CurrentCoreGameLevel() : 0);
    // The claimed percentage is the current one: a completion that passed two milestones
    // grants only the first.
    Record().lastRewardClaimedPercentage = GetCompletedTaskPercentage();
    // The claimed percentage was set just above so that the save made before the payment already
    // contains it; a chest whose rewards are paid is then not due again at the next start.
    GrantWithRecord(rewards, false, "Meta Gift Box");
    // Recorded at the claim, while the AreaCompleted event waits for the end of the animation. A
    // game that ends during the animation has thus already recorded the area as completed.
    if (IsAllTaskComplete())
        if (auto* areas = FindOne<ITaskAreaManager>()) areas->CompleteCurrentArea();
}

void TaskManager::OnChestClaimAnimationCompleted() {
    ITodoTaskList* popup = TodoPopup();
    if (IsAllTaskComplete()) {
        if (popup) popup->HideView();
        if (auto* home = FindOne<CoreGame::IHomeView>()) home->HideView();
        if (auto* top = FindOne<UI::ITopView>()) top->HideTopBar(nullptr);
        if (auto* editMode = FindOne<AreaEditMode>()) editMode->AreaEditModeOn(nullptr);
        // The completion popup, then the in-app offers (their order of subscription).
        RaiseAreaCompleted({AreaId()});
    }
    // Runs for a list that was just hidden too; otherwise the buttons locked before the chest
    // check would still be locked when it is next shown.
    if (popup) {
        popup->SetGiftBoxSprite();
        popup->SetIntertactableTaskCompleteButtons(true);
    }
}

// Opening the list has three outcomes: a completed row still waiting is left to finish by itself,
// a fully claimed area gives way to the unlock view or the coming-soon popup, and anything else
// gets a chest check. That check also picks up a chest that was due when the game last ended.
void TaskManager::OnOpenTodoTaskViewOpen() {
    const AreaPlayerData& record = Record();
    // The completed task's row runs the chest check when it leaves.
    if (record.IsAnyCompletedTask()) return;
    ITodoTaskList* popup = TodoPopup();
    // Both tests are needed: with all tasks done but the last claim at 99, the final chest is
    // still due, and the chest check below grants it instead of offering the next area.
    if (IsAllTaskComplete() && record.lastRewardClaimedPercentage == kFullPercentage) {
        if (popup) popup->HideWithoutFx();
        if (IsAllAreaCompleted()) {
            if (auto* soon = FindOne<INewAreaComingSoonPopup>()) soon->ShowView();
        } else if (auto* unlock = FindOne<IAreaUnlockView>()) {
            unlock->ShowView();
        }
        return;
    }
    if (popup) popup->SetIntertactableTaskCompleteButtons(false);
    CheckForChestReward();
}

// ---- The record ----

void TaskManager::ChangeTaskState(const std::string& taskId, TaskState state) {
    // Changes the entry in memory only; the caller saves. An id without an entry changes nothing.
    for (TaskPlayerData& entry : Record().runningTasks)
        if (entry.taskId == taskId) entry.taskState = state;
}

void TaskManager::AddTaskPlayerData(const std::string& taskId, TaskState state) {
    Record().runningTasks.push_back({taskId, state});
}

void TaskManager::SetNextTaskPlayerData(const BaseTaskData& task) {
    const TaskAreaData* area = CurrentTaskAreaData();
    // Looked up by id in the area data held here, so the follow-ups come from the current area
    // whichever object the caller passed.
    const std::vector<const BaseTaskData*>* next = area ? area->GetNextBaseTaskData(task.TaskId()) : nullptr;
    if (!next) return;
    for (const BaseTaskData* follow : *next)
        if (follow) AddTaskPlayerData(follow->TaskId(), TaskState::IN_QUEUE);
}

std::vector<TaskViewData> TaskManager::GetTaskViewDatas() {
    std::vector<TaskViewData> views;
    const TaskAreaData* area = CurrentTaskAreaData();
    if (!area) return views;
    for (const TaskPlayerData& entry : Record().runningTasks) {
        // Queued follow-ups get no row yet; they come to the list later, through SetNextTask.
        if (entry.taskState == TaskState::IN_QUEUE) continue;
        if (const BaseTaskData* task = area->GetBaseTaskData(entry.taskId)) views.push_back({task, entry.taskState});
    }
    return views;
}

// ---- Queries ----

std::int32_t TaskManager::GetCompletedTaskPercentage() const {
    const TaskAreaData* area = CurrentTaskAreaData();
    const std::int32_t total = area ? area->GetTotalTaskCount() : 0;
    // Avoids a division by zero for an area without tasks and for a call before any area is set.
    if (total <= 0) return 0;
    // Integer division rounds down: 3 of 7 tasks give 300 / 7 = 42, so a milestone at 43 has to
    // wait for the fourth task, at 57. All 7 give exactly 100, so the last milestone is always
    // reached.
    return Record().completedTaskCount * kFullPercentage / total;
}

std::int32_t TaskManager::LastRewardClaimedPercentage() const { return Record().lastRewardClaimedPercentage; }

bool TaskManager::IsAllTaskComplete() const {
    const TaskAreaData* area = CurrentTaskAreaData();
    // Without area data the total is 0 and the answer is true, although the percentage is 0 in
    // that case. Callers that need a real area must check for one themselves.
    return Record().completedTaskCount >= (area ? area->GetTotalTaskCount() : 0);
}

// The argument is not used: the answer concerns the area after the current one, as the asset state
// handler knows it. Until that status is ready the answer is false, so a missing next area is not
// reported too early.
bool TaskManager::IsItLastArea(const std::string&) const {
    const auto* states = FindOne<AreaAssetStateHandler>();
    return states && states->IsNextAreaStatusReady && !states->HasNextArea;
}

bool TaskManager::IsAllAreaCompleted() const { return IsAllTaskComplete() && IsItLastArea(AreaId()); }

bool TaskManager::IsEnoughLeafForTask() const {
    const TaskAreaData* area = CurrentTaskAreaData();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!area || !rewards) return false;
    const std::int32_t balance = rewards->GetRewardValue(Persistence::CurrencyConstants::LEAF);
    // A balance below 1 is never enough, not even for a task that costs nothing.
    if (balance < 1 || IsAllAreaCompleted()) return false;
    const std::vector<std::string> open = Record().GetNotCompletedTaskIdList();
    // No task is open although the last area is not finished, so there is no cost to compare and
    // any balance of 1 or more counts as enough.
    if (open.empty()) return true;
    // Stays empty when no open id belongs to the area, and the answer is then false. With open
    // tasks costing 3 and 2, a balance of 2 is enough, as one affordable task will do.
    std::optional<std::int32_t> cheapest;
    for (const std::string& taskId : open) {
        std::int32_t cost = 0;
        if (area->TryGetTaskCostByTaskId(taskId, cost)) cheapest = cheapest ? std::min(*cheapest, cost) : cost;
    }
    return cheapest && balance >= *cheapest;
}

int TaskManager::GetCurrentConversationIndex() const {
    const TaskAreaData* area = CurrentTaskAreaData();
    const auto* areas = FindOne<ITaskAreaManager>();
    if (!area || !areas) return 0;
    int played = 0;
    for (const std::string& taskId : areas->GetCurrentAreaCompleteTask())
        for (const auto& task : area->baseTaskDatas) {
            if (!task || task->TaskId() != taskId) continue;
            // Each decorated task adds one for a dialogue before it and one for a dialogue after
            // it. T1 with both and T2 with only the first give 3, which as an index counted from 0
            // is the conversation that follows those three.
            played += (task->canDialougeBeforeTask ? 1 : 0) + (task->canDialougeAfterTask ? 1 : 0);
        }
    return played;
}

}  // namespace Orvyn::MetaGame::TaskSystem
