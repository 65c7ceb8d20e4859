/*
 * Runs the daily tasks while a star pass is active. Init loads the saved record or makes a new
 * one, builds the live set over it, gives the set to the popup and starts a timer whose end leads
 * back to Init. The live set works on the record held by the data manager and reports through
 * signals, which become saves, toasts, analytics and icon updates here. Claims are recorded first
 * and paid afterwards, and views are optional throughout.
 */
#include "features/daily_tasks/daily_task_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/daily_tasks/daily_task_icon.h"
#include "features/daily_tasks/i_daily_task_popup.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/toasts/task_feedback_toast_message.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::DailyTask {

namespace {

using Foundation::RewardData;
using Foundation::TaskState;
using Persistence::CurrencyEarnType;

constexpr const char* kLog = "DailyTaskManager";

// An empty id and the text "None" both mean no reward; day-end leftovers and grand rewards are
// filtered by this before they are paid.
bool IsPayable(const RewardData& reward) {
    return !reward.rewardId.stringId.empty() && reward.rewardId.stringId != "None";
}

}  // namespace

// ---- Start and the day ----

void DailyTaskManager::Start() { RegisterPremiumGrant(); }

// Also called by the day timer when a day is over; LoadData then finds the old record past its end
// and moves on to the next day. The order matters: StartDayTimer takes the day's end from the
// record that LoadData provides, and the icon stays hidden until a set exists.
void DailyTaskManager::Init() {
    const IDailyTaskStarPass* pass = StarPass();
    if (!pass || !pass->IsAnyPassActive()) {
        isSystemActive_ = false;
        RefreshIcon();
        return;
    }
    isSystemActive_ = true;
    LoadData();
    StartDayTimer();
    RefreshIcon();
    // A pass granted before the day had a set is shown now, when the popup has tasks to display.
    if (owedPremiumToShow_) ShowOwedPremium();
}

void DailyTaskManager::RefreshIcon() const {
    if (auto* icon = FindOne<DailyTaskIcon>()) icon->Refresh();
}

DailyTaskDataManager* DailyTaskManager::Store() const {
    auto* store = FindOne<DailyTaskDataManager>();
    if (!store) Engine::Log::Error("DailyTaskManager: no DailyTaskDataManager in the scene; the day set is not saved");
    return store;
}

// Unlike Store, this logs nothing when the data manager is missing. The static empty value gives
// the returned reference something lasting to refer to. Otherwise it refers to the live record, so
// its content changes when the day is replaced.
const std::optional<DailyTaskSystemPlayerData>& DailyTaskManager::Record() const {
    static const std::optional<DailyTaskSystemPlayerData> none;
    DailyTaskDataManager* store = FindOne<DailyTaskDataManager>();
    return store ? store->GetData() : none;
}

void DailyTaskManager::LoadData() {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    if (!record) {
        Engine::Log::Info("DailyTaskManager LoadData 0 ");
        CreateNewSet();
        return;
    }
    Engine::Log::Info("DailyTaskManager LoadData 1 ");
    // A saved day runs on its own task records, whatever the set assets say today.
    BuildSet();
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    Engine::Log::Info("_dailyTaskSystemPlayerData.endDate " + record->endDate.ToIsoString() +
                      "   CustomeTimer.GetCurrentTime().Date " + now.Date().ToIsoString());
    if (record->endDate < now) {
        Engine::Log::Info("DailyTaskManager LoadData 1 0");
        // The set was built above even for a day that is over, because the rewards left unclaimed
        // are read from it.
        GiveOldDayRewards();
        return;
    }
    Engine::Log::Info("DailyTaskManager LoadData 1 1");
    SetOnPopup();
}

// Days are steps of 24 hours from the pass start, not calendar days, and the pass end cuts the
// last one short. With a start on Monday 10:00 and now Wednesday 09:00, 47 hours make 1 whole day,
// so the day ends on Wednesday 10:00. If the pass ended at 09:30 that Wednesday, the result would
// be 09:30. At exactly 48 hours the third day begins.
Engine::DateTime DailyTaskManager::DayEnd(Engine::DateTime start, Engine::DateTime end, Engine::DateTime now) {
    // A clock before the pass start (not yet set at the game's start) is in the first day.
    const double hours = std::max(0.0, (now - start).TotalHours());
    const auto days = static_cast<std::int64_t>(hours / 24.0);  // whole days, toward zero
    const Engine::DateTime dayEnd = start.AddHours(static_cast<double>((days + 1) * 24));
    return end < dayEnd ? end : dayEnd;
}

void DailyTaskManager::CreateNewSet() {
    DailyTaskDataManager* store = Store();
    if (!store) return;
    std::optional<DailyTaskSystemPlayerData>& stored = store->MutableData();
    // Read before the record is replaced, since the rotation continues from it. Without a record
    // it is -1, which makes the new day start at set 0.
    const std::int32_t previousIndex = stored ? stored->currentTaskSetIndex : -1;
    // The running set writes into the record that is replaced here.
    _dailyTaskSet.reset();

    DailyTaskSystemPlayerData record;
    const IDailyTaskStarPass* pass = StarPass();
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    record.endDate = pass ? DayEnd(pass->CurruntPassStarTime(), pass->CurruntPassEndTime(), now) : now;
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) analytics->NodeBaseEvent("Season_Daily_Task_Start");
    Engine::Log::Info("Season_Daily_Task_Start");

    Engine::Ref<DailyTaskSetDataSO> family;
    if (DailyTaskDataSO* asset = _dailyTaskDataSO.get()) {
        // The first family whose condition passes is taken, so the order in the asset is a
        // priority.
        for (const Engine::Ref<DailyTaskSetDataSO>& candidate : asset->Families())
            if (candidate->IsConditionPassed()) {
                family = candidate;
                break;
            }
        if (!family) family = asset->DefaultFamily();
    }
    if (!family || family->dailyTaskSetDataList.empty()) {
        // The record is still stored with its end date, so the timer can bring the next day, when
        // a set is looked for again.
        Engine::Log::Error(std::string(kLog) + ": no daily task set to use; the day runs without tasks");
    } else {
        record.dataId = family->dataId;
        const auto last = static_cast<std::int32_t>(family->dailyTaskSetDataList.size()) - 1;
        // Steps to the next set and wraps round. With 3 sets last is 2: a previous index of 0
        // gives 1, 1 gives 2, and 2 or more gives 0. The index carries over when the family
        // changes, so a newly chosen family does not necessarily begin at its first set.
        record.currentTaskSetIndex = previousIndex >= 0 && previousIndex < last ? previousIndex + 1 : 0;
        const DailyTaskSetData& set =
            family->dailyTaskSetDataList[static_cast<std::size_t>(record.currentTaskSetIndex)];
        record.grandRewardCollectCount = set.grandRewardCollectCount;
        const bool premium = IsPremiumTaskPurchased();
        for (const std::shared_ptr<BaseNormalTask>& definition : set.baseTasksList) {
            if (!definition) {
                Engine::Log::Error(std::string(kLog) + ": an empty task entry in \"" + family->dataId +
                                   "\" is left out");
                continue;
            }
            record.dailyTaskOneTaskPlayerData.emplace_back(*definition, premium);
        }
        for (const RewardData& reward : set.grandRewards) record.grandRewards.emplace_back(reward);
    }
    // BuildSet takes its record from the store, so the new one has to be in place first;
    // SetOnPopup in turn needs the built set.
    stored = std::move(record);
    BuildSet();
    SetOnPopup();
    SaveData();
}

// Lays a live set over the stored record and connects its signals. The previous set is dropped
// before anything else, and without a stored record the manager is left with no set.
void DailyTaskManager::BuildSet() {
    _dailyTaskSet.reset();
    DailyTaskDataManager* store = FindOne<DailyTaskDataManager>();
    if (!store || !store->GetData()) return;
    std::optional<DailyTaskSystemPlayerData>& record = store->MutableData();
    _dailyTaskSet = std::make_unique<DailyTaskVirtualSet>(
        // The manager owns the set, so the set never outlives it.
        *record, [this] { return IsPremiumTaskPurchased(); }, FindOne<Foundation::TaskEngine>());
    _dailyTaskSet->onDataChanged.Add(this, [this] { SaveData(); });
    _dailyTaskSet->updateTaskProgress.Add(this, [this](Foundation::TaskID id, std::int32_t current,
                                                       std::int32_t total) { OnTaskProgress(id, current, total); });
    _dailyTaskSet->onTaskComplete.Add(this, [this](const DailyTaskSingleVirtualTask& single) {
        const Foundation::TaskPlayerData& data = single.Data();
        // Tasks with a recurring count are left out of these events. For the others the text joins
        // name and target: a task named X with a target of 20 is reported as "X-20".
        if (data.totalRecurringCount >= 1) return;
        const std::string text =
            std::string(Foundation::TaskIDName(data.taskID)) + "-" + std::to_string(data.taskTotalProgress);
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) {
            analytics->KeyPairValueEvent("Season_Daily_Task_Complete_By_Task",
                                         Foundation::KeyValuePairs{{"TaskID", text}});
            analytics->NodeBaseEvent("Season_Daily_Task_Complete_By_Task:" + text);
        }
    });
    _dailyTaskSet->onAllTaskRewardClaimed.Add(this, [this] { OnAllTaskRewardClaimed(); });
    _dailyTaskSet->onTaskStateChanged.Add(this, [this] { RefreshIcon(); });
}

void DailyTaskManager::GiveOldDayRewards() {
    std::vector<RewardData> rewards;
    // Collected while the old set still exists, because CreateNewSet below drops it.
    if (_dailyTaskSet)
        for (const RewardData& reward : _dailyTaskSet->GetUnClaimedRewards())
            if (IsPayable(reward)) rewards.push_back(reward);
    // The next day's record is saved before the leftovers are paid, so that a game ended
    // between the two never pays them again.
    CreateNewSet();
    if (rewards.empty()) return;
    const std::vector<RewardData> merged = Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
    // Paid before the popup is queued, so the player has the rewards even if the popup is not
    // opened. The same merged list is paid and shown.
    Grant(merged, false, CurrencyEarnType::FreeEarn);
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup || !queue) {
        Engine::Log::Warning(std::string(kLog) + ": no reward popup to show the day's leftovers; they are paid");
        return;
    }
    // The queue may open the popup much later, so it is held by a Ref and tested again when its
    // turn comes.
    const Engine::Ref<UI::RewardCollectionPopup> shown(popup);
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, shown, merged] {
                                  if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>())
                                      sdk->OnPopupOpenInCoreGame(true);
                                  if (UI::RewardCollectionPopup* view = shown.get())
                                      view->ShowPopup(kRewardTitleTerm, merged);
                              }));
}

// Stops an earlier timer first, so one runs at a time. Without a record or a star pass there is no
// end to wait for and no timer is started.
void DailyTaskManager::StartDayTimer() {
    if (dayTimer_.IsRunning()) StopCoroutine(dayTimer_);
    dayTimer_ = {};
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    const IDailyTaskStarPass* pass = StarPass();
    if (!record || !pass) return;
    // The last day ends with the pass, which ends the tasks itself.
    const bool initAtEnd = record->endDate != pass->CurruntPassEndTime();
    dayTimer_ = StartCoroutine(DayTimer(initAtEnd));
}

Engine::Routine DailyTaskManager::DayTimer(bool initAtEnd) {
    Engine::Ref<DailyTaskManager> alive(this);
    // The day's end is a local time of the game clock, whose zone offset is fixed for the run:
    // the ticks measure against the UTC clock moved by that offset, which costs an idle frame
    // nothing (the local reading asks the preferences each time).
    const Engine::TimeSpan offset =
        Foundation::CustomeTimer::GetCurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    for (;;) {
        // Read again on each pass of the loop, because the record can be replaced or removed while
        // the routine waits.
        const std::optional<DailyTaskSystemPlayerData>& record = Record();
        if (!record) co_return;
        // With a zone offset of 2 hours, an endDate of 10:00 becomes 08:00 UTC, and the loop keeps
        // waiting while the UTC clock is before that.
        if ((record->endDate - offset).Ticks() > Foundation::CustomeTimer::GetCurrentUtcTime().Ticks()) {
            co_await Engine::WaitForSeconds(1.0);
            if (!alive) co_return;
            continue;
        }
        // LoadData takes a day as over when endDate is strictly before now. At the very instant of
        // endDate it would carry on with the old day, so the grace moves the clock past it.
        co_await Engine::WaitForSeconds(kDayEndGraceSeconds);
        if (!alive) co_return;
        // This routine ends here; the next day's timer is Init's.
        dayTimer_ = {};
        // With dayTimer_ already empty, the StartDayTimer inside Init does not try to stop the
        // routine that is calling it.
        if (initAtEnd) Init();
        co_return;
    }
}

// ---- Progress and claims ----

void DailyTaskManager::SaveData() {
    if (DailyTaskDataManager* store = Store()) store->SaveData();
}

void DailyTaskManager::OnTaskProgress(Foundation::TaskID taskID, std::int32_t current, std::int32_t total) {
    // Progress is announced during play alone; without a game manager, or outside the core game,
    // no toast appears.
    const auto* game = FindOne<UI::IGameManagerPlayMode>();
    if (!game || !game->IsInCoreGame()) return;
    auto* toast = FindOne<TaskFeedbackToastMessage>(KestrunFramework::LookupScope::Id(_feedbackToastMessageId));
    if (!toast) return;
    const auto* engine = FindOne<Foundation::TaskEngine>();
    // Without a task engine the message still appears, with an empty picture.
    toast->ShowMessage(engine ? engine->GetTaskIcon(taskID) : Engine::Ref<Engine::Sprite>(), current, total);
}

// Claims one task by its position in the set and returns its rewards. Every refusal gives an empty
// list: no set, an index past the end, a task that is not waiting for its claim, or a premium task
// without the pass.
std::vector<RewardData> DailyTaskManager::ClaimTask(std::size_t index) {
    if (!_dailyTaskSet || index >= _dailyTaskSet->virtualSingletask.size()) return {};
    DailyTaskSingleVirtualTask& single = _dailyTaskSet->virtualSingletask[index];
    if (single.Data().taskState != TaskState::Unclaimed) return {};
    const bool premiumTask = single.dailyTaskType == DailyTaskType::PremiumTask;
    if (premiumTask && !IsPremiumTaskPurchased()) return {};
    // Worked out while the task is still Unclaimed, since Claim below changes the task.
    std::vector<RewardData> rewards = _dailyTaskSet->GetClaimRewards(single);
    Engine::Log::Error("taskPlayerData.totalRecurringCount  " + std::to_string(single.Data().totalRecurringCount));
    // The claim is recorded and saved first (the task's claim saves through onDataChanged), so
    // the grant below can never be paid again by this task, a second claim or the day end.
    single.task->Claim();
    Grant(rewards, false, premiumTask ? CurrencyEarnType::PaidEarn : CurrencyEarnType::FreeEarn);
    return rewards;
}

void DailyTaskManager::OnAllTaskRewardClaimed() { ClaimGrandReward(); }

std::vector<RewardData> DailyTaskManager::ClaimGrandReward() {
    if (!_dailyTaskSet || !_dailyTaskSet->IsRequiresRewardClaimed()) return {};
    // Keeps the grand reward to one payment per day record, so a repeated signal from the set pays
    // nothing.
    if (_dailyTaskSet->dailyTaskSystemPlayerData.isGrandClaimed) return {};
    // Claimed and saved before anything is paid.
    _dailyTaskSet->Claim();
    std::vector<RewardData> rewards;
    // Taken from the saved record and not from the set asset, so a changed asset does not alter a
    // day that has already begun.
    for (const auto& reward : _dailyTaskSet->dailyTaskSystemPlayerData.grandRewards)
        if (RewardData grand(reward); IsPayable(grand)) rewards.push_back(grand);
    Grant(rewards, false, CurrencyEarnType::FreeEarn);
    return rewards;
}

void DailyTaskManager::Grant(const std::vector<RewardData>& rewards, bool canUIUpdate, CurrencyEarnType earnType) {
    if (rewards.empty()) return;
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return;
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const RewardData& reward : rewards) {
        Engine::Log::Error("GiveReward " + reward.rewardId.stringId);
        store->AddRewardValue(reward, canUIUpdate, earnType);
        // Currencies and energy are reported as resource events; other rewards are paid without
        // one.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
    }
}

// ---- The premium pass and the pass end ----

void DailyTaskManager::PurchasePremiumTask() {
    // Ownership is recorded before the popup is told, so a view that asks IsPremiumTaskPurchased
    // in response should see the pass as owned.
    if (IDailyTaskStarPass* pass = StarPass()) pass->PurchaseDailyTaskPremiumPass();
    if (IDailyTaskPopup* popup = MadePopup()) popup->OnPremiumTaskPurchaseSucess();
    if (_dailyTaskDataSO) Grant(_dailyTaskDataSO->IaprewardDatas, true, CurrencyEarnType::IapEarn);
    // A grant can arrive before a day has a record, and then there is nothing to save.
    if (Record()) SaveData();
}

void DailyTaskManager::GrantPremiumPass() {
    // Has to be read before PurchasePremiumTask, which records the pass as owned; read afterwards,
    // even a first purchase would look like a repeat and go uncounted. A repeat still pays the
    // asset's purchase rewards.
    const bool ownedBefore = IsPremiumTaskPurchased();
    PurchasePremiumTask();
    // A second purchase of the pass is no new purchase of it.
    if (ownedBefore) return;
    if (IDailyTaskStarPass* pass = StarPass()) pass->IncrementPurchaseLifetime(SeasonPassPurchaseType::Supplement);
}

// Done from Start and not from Init, so orders can be received even while no star pass is active.
void DailyTaskManager::RegisterPremiumGrant() {
    const std::string productId = GetSuperPassOnlyDailyTaskIAPID();
    if (productId.empty()) return;
    CoreGame::IAP::RegisterSellerGrant(*this, productId,
                                       Engine::BindTo(this, &DailyTaskManager::GrantOwedPremiumPass));
}

void DailyTaskManager::GrantOwedPremiumPass() {
    GrantPremiumPass();
    // The store may hand the order over before the pass has started its day: shown then.
    owedPremiumToShow_ = true;
    // With a set the popup can be shown at once; otherwise the flag stays up until Init has loaded
    // the day.
    if (_dailyTaskSet) ShowOwedPremium();
}

void DailyTaskManager::ShowOwedPremium() {
    // Cleared before the popup is looked up, so a scene without one drops the showing and does not
    // try again; the grant itself stands.
    owedPremiumToShow_ = false;
    // No tap waited for this order: the player sees the premium tasks open in the day's popup,
    // in its turn among the start's popups.
    auto* popup = dynamic_cast<Engine::Behaviour*>(Popup());
    // The queue takes a Behaviour, so a popup that is missing or is not one ends the showing here.
    if (!popup) return;
    const auto show = Engine::BindTo(this, [this] { ShowDailyTaskPopup(); });
    if (auto* queue = FindOne<Persistence::IAutoPopupHandler>())
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), show);
    else
        ShowDailyTaskPopup();
}

void DailyTaskManager::OnStarPassEnd() {
    // Stopped first, so that no Init from the timer can follow and create another day.
    if (dayTimer_.IsRunning()) StopCoroutine(dayTimer_);
    dayTimer_ = {};
    isSystemActive_ = false;
    // The set refers to the record, so it has to go before SetData below replaces that record with
    // nothing.
    _dailyTaskSet.reset();
    // The file holds the JSON null: the next pass starts a new record at set index 0.
    if (DailyTaskDataManager* store = Store()) store->SetData(std::nullopt);
    if (IDailyTaskPopup* popup = MadePopup()) popup->HideView();
    // isSystemActive_ is false by now, so this hides the icon.
    RefreshIcon();
}

void DailyTaskManager::OnDestroy() {
    if (dayTimer_.IsRunning()) StopCoroutine(dayTimer_);
    // The set's handlers call into this manager, so the set is dropped before the base class is
    // torn down.
    _dailyTaskSet.reset();
    CustomBehaviour::OnDestroy();
}

// ---- Queries ----

bool DailyTaskManager::IsPremiumTaskPurchased() const {
    const IDailyTaskStarPass* pass = StarPass();
    // No star pass counts as not purchased.
    return pass && pass->IsDailyTaskPremiumPurchased();
}

// Counts what the player can claim right now, which also decides the icon's dot. With three
// unclaimed tasks, one of them premium, the result is 2 without the premium pass and 3 with it.
std::int32_t DailyTaskManager::GetNumberOfUnclaimedTask() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    if (!record) return 0;
    const bool premium = IsPremiumTaskPurchased();
    std::int32_t count = 0;
    for (const DailyTaskSingleTaskPlayerData& entry : record->dailyTaskOneTaskPlayerData)
        if (entry.task.taskState == TaskState::Unclaimed &&
            (entry.dailyTaskType != DailyTaskType::PremiumTask || premium))
            ++count;
    return count;
}

// Premium tasks count here whether or not the pass is owned, unlike in GetNumberOfUnclaimedTask.
std::int32_t DailyTaskManager::GetNumberOfRemainingTask() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    if (!record) return 0;
    std::int32_t count = 0;
    for (const DailyTaskSingleTaskPlayerData& entry : record->dailyTaskOneTaskPlayerData)
        if (entry.task.taskState == TaskState::Running) ++count;
    return count;
}

Engine::TimeSpan DailyTaskManager::GetRemainingRefreshTime() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    if (!record) return Engine::TimeSpan(0);
    return record->endDate.Date().AddDays(1) - Foundation::CustomeTimer::GetCurrentTime();
}

bool DailyTaskManager::IsFinalRewardCollected() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    return record && record->isGrandClaimed;
}

std::string DailyTaskManager::GetSuperPassIAPID() const {
    // Callers take an empty id as no product: RegisterPremiumGrant then registers nothing, and the
    // offer writes no reference price.
    return _dailyTaskDataSO ? _dailyTaskDataSO->iAPSuperPass.PackId() : std::string();
}

std::string DailyTaskManager::GetSuperPassOnlyDailyTaskIAPID() const {
    return _dailyTaskDataSO ? _dailyTaskDataSO->iAPSuperPassOnlyDailyTask.PackId() : std::string();
}

Engine::DateTime DailyTaskManager::EndTime() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    return record ? record->endDate : Engine::DateTime();
}

std::int32_t DailyTaskManager::CurrentTaskSetIndex() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    return record ? record->currentTaskSetIndex : -1;
}

bool DailyTaskManager::IsGrandClaimed() const { return IsFinalRewardCollected(); }

// Returns a copy, so the caller's list does not change when the day or the pass ends.
std::vector<Foundation::RewardPlayerData> DailyTaskManager::grandRewards() const {
    const std::optional<DailyTaskSystemPlayerData>& record = Record();
    return record ? record->grandRewards : std::vector<Foundation::RewardPlayerData>{};
}

std::int32_t DailyTaskManager::UnlockLevel() const {
    const IDailyTaskStarPass* pass = StarPass();
    return pass ? pass->UnlockLevel() : 0;
}

bool DailyTaskManager::IsEnable() const {
    const IDailyTaskStarPass* pass = StarPass();
    return pass && pass->IsEnable();
}

void DailyTaskManager::GetEndTime() const { Engine::Log::Info("EndTime " + EndTime().ToIsoString()); }

// ---- The popup ----

void DailyTaskManager::ShowDailyTaskPopup() {
    if (IDailyTaskPopup* popup = Popup()) popup->ShowView();
}

void DailyTaskManager::HideDailyTaskPopup() {
    if (IDailyTaskPopup* popup = Popup()) popup->HideView();
}

void DailyTaskManager::SetNotificationIcon(bool passDot, bool taskDot) {
    // Remembered as well as passed on, because the popup may not be made yet; HandPopup delivers
    // the dots then.
    heldDots_ = {passDot, taskDot};
    if (IDailyTaskPopup* popup = MadePopup()) popup->SetNotificationIcon(passDot, taskDot);
}

void DailyTaskManager::SetOnPopup() {
    if (!_dailyTaskSet) return;
    if (IDailyTaskPopup* popup = MadePopup()) popup->SetView(*_dailyTaskSet);
}

// Brings a popup that was made after the day began up to date: it receives the set and the dots
// that could not be delivered earlier. From here on MadePopup can return it.
void DailyTaskManager::HandPopup(IDailyTaskPopup& popup) {
    madePopup_ = Engine::Ref<Engine::Behaviour>(dynamic_cast<Engine::Behaviour*>(&popup));
    if (_dailyTaskSet) popup.SetView(*_dailyTaskSet);
    if (heldDots_) popup.SetNotificationIcon(heldDots_->first, heldDots_->second);
}

// When popupMadeLate_ is set, this answers with the popup that HandPopup brought and does not
// search for one. Until then it is null and updates skip the view; HandPopup makes up for them.
IDailyTaskPopup* DailyTaskManager::MadePopup() const {
    if (!popupMadeLate_) return Popup();
    return dynamic_cast<IDailyTaskPopup*>(madePopup_.get());
}

IDailyTaskStarPass* DailyTaskManager::StarPass() const { return FindOne<IDailyTaskStarPass>(); }

IDailyTaskPopup* DailyTaskManager::Popup() const {
    auto* popup = FindOne<IDailyTaskPopup>();
    if (!popup) Engine::Log::Info(std::string(kLog) + ": no daily task popup in the scene; the view is left out");
    return popup;
}

// An empty result as a whole means that no set is running. An empty element holds the place of an
// entry without task data, so positions match the set's list: three entries with the second one
// lacking data give three elements, the middle one empty.
std::optional<std::vector<std::optional<CoreGame::DailyTaskRunEntry>>> DailyTaskManager::RunningTasks() const {
    const DailyTaskVirtualSet* set = GetDailyTaskSet();
    if (!set) return std::nullopt;
    std::vector<std::optional<CoreGame::DailyTaskRunEntry>> entries;
    for (const auto& entry : set->virtualSingletask) {
        if (!entry.task || !entry.task->taskPlayerData) {
            entries.emplace_back(std::nullopt);
            continue;
        }
        entries.push_back(CoreGame::DailyTaskRunEntry{entry.Data(), static_cast<std::int32_t>(entry.dailyTaskType)});
    }
    return entries;
}

}  // namespace Orvyn::Feature::DailyTask
