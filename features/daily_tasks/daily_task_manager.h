#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/notifications/notification_sources.h"
#include "contracts/popups/i_daily_task_premium_status.h"
#include "contracts/popups/i_daily_task_run_state.h"
#include "contracts/progression/star_pass_daily_task_links.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_data_so.h"
#include "features/daily_tasks/daily_task_player_data.h"
#include "features/daily_tasks/daily_task_virtual_set.h"
#include "foundation/component/component_id.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/currency_earn_type.h"

namespace Orvyn::Feature::DailyTask {

class IDailyTaskPopup;

// The daily tasks of the running star pass. The pass is cut into days of 24 hours from its
// start (the last one ends with the pass); each day runs one set of a set family, chosen by
// condition and used in rotation. Tasks count on the task bus; a claim pays a task's reward and
// its star-pass points ("ChefPassPoint", which the pass counts), a set number of claims pays
// the grand reward, and the day end pays what was earned and not claimed.
//
// A claim and the grand reward change the record and save it in the same step as the grant,
// before any animation: a game ended right after a claim never pays it twice, neither by a
// second claim nor by the day-end payout.
class DailyTaskManager : public KestrunFramework::CustomBehaviour,
                         public IStarPassDailyTasks,
                         public CoreGame::IDailyTaskProgress,
                         public CoreGame::IDailyTaskPremiumStatus,
                         public CoreGame::IDailyTaskRunState {
public:
    static constexpr const char* kRewardTitleTerm = "Daily Challenge";
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Daily Challenge";
    // The day timer waits this long past the day end before it starts the next day.
    static constexpr double kDayEndGraceSeconds = 2.0;

    // Set in the editor: the progress toast of the board, and the daily tasks' asset.
    KestrunFramework::ComponentId _feedbackToastMessageId;
    Engine::Ref<DailyTaskDataSO> _dailyTaskDataSO;

    void Start() override;

    // ---- IStarPassDailyTasks ----
    void Init() override;
    void OnStarPassEnd() override;
    std::int32_t GetNumberOfUnclaimedTask() const override;
    std::string GetSuperPassIAPID() const override;
    void PurchasePremiumTask() override;
    // The premium pass as a purchase grants it: the pass, and one Supplement purchase counted
    // when it was not owned before.
    void GrantPremiumPass();
    bool IsPremiumTaskPurchased() const override;
    bool GrantsPremiumOrders() const override { return !GetSuperPassOnlyDailyTaskIAPID().empty(); }
    void ShowDailyTaskPopup() override;
    void HideDailyTaskPopup() override;
    void SetNotificationIcon(bool passDot, bool taskDot) override;

    // ---- IDailyTaskProgress ----
    std::int32_t GetNumberOfRemainingTask() const override;
    // The midnight after the day end, minus now (a zero span without a record).
    Engine::TimeSpan GetRemainingRefreshTime() const override;
    bool IsFinalRewardCollected() const override;

    // ---- Claims (the popup's rows) ----
    // Pays a task waiting for its claim and claims it, the record saved in the same step; then
    // the grand reward when the claims reach its count. The rewards paid, in the order the row
    // animates them; empty (nothing paid) when the task is not waiting for its claim or is a
    // premium task without the premium pass.
    std::vector<Foundation::RewardData> ClaimTask(std::size_t index);
    // Pays the grand reward unless it was paid: the claim is set and saved first. The rewards
    // paid; empty when already paid or not reached.
    std::vector<Foundation::RewardData> ClaimGrandReward();

    // ---- Queries ----
    std::string GetSuperPassOnlyDailyTaskIAPID() const;
    DailyTaskVirtualSet* GetDailyTaskSet() const { return _dailyTaskSet.get(); }
    std::optional<std::vector<std::optional<CoreGame::DailyTaskRunEntry>>> RunningTasks() const override;
    // The saved day set; none without a running pass.
    const std::optional<DailyTaskSystemPlayerData>& Record() const;
    Engine::DateTime EndTime() const;
    std::int32_t CurrentTaskSetIndex() const;
    bool IsGrandClaimed() const;
    std::vector<Foundation::RewardPlayerData> grandRewards() const;
    std::int32_t UnlockLevel() const;
    bool IsEnable() const;
    bool IsSystemActive() const { return isSystemActive_; }
    void GetEndTime() const;
    // The day end for a pass from `start` to `end` at `now`: whole days of 24 hours from the
    // start, the last one cut at the end.
    static Engine::DateTime DayEnd(Engine::DateTime start, Engine::DateTime end, Engine::DateTime now);

    // The scene makes the popup when it is first looked up (a slot): until it hands the popup
    // over, what the manager sets on it (the day's set, the dots) is kept, so a start that
    // does not open it does not make it.
    void PopupMadeLate() { popupMadeLate_ = true; }
    // The popup, made: it is handed the day's set and the dots kept for it.
    void HandPopup(IDailyTaskPopup& popup);

    void OnDestroy() override;

private:
    // The saved day set's component, logged when the scene has none.
    DailyTaskDataManager* Store() const;
    IDailyTaskStarPass* StarPass() const;
    IDailyTaskPopup* Popup() const;
    // The popup when it is made, without making it: what is set on it meanwhile is kept.
    IDailyTaskPopup* MadePopup() const;
    void SetOnPopup();
    void LoadData();
    // The premium pass's grant with the store's purchase road, from the start: an order the
    // store confirms with no tap waiting (one it owed from an earlier start) is paid and shown.
    void RegisterPremiumGrant();
    void GrantOwedPremiumPass();
    void ShowOwedPremium();
    void CreateNewSet();
    void BuildSet();
    void GiveOldDayRewards();
    void StartDayTimer();
    Engine::Routine DayTimer(bool initAtEnd);
    void SaveData();
    void OnTaskProgress(Foundation::TaskID taskID, std::int32_t current, std::int32_t total);
    void OnAllTaskRewardClaimed();
    // The map's entry icon follows the running tasks and their claims.
    void RefreshIcon() const;
    // Each reward to the reward store, with the resource event for a currency or energy.
    void Grant(const std::vector<Foundation::RewardData>& rewards, bool canUIUpdate,
               Persistence::CurrencyEarnType earnType);

    std::unique_ptr<DailyTaskVirtualSet> _dailyTaskSet;
    Engine::Coroutine dayTimer_;
    bool isSystemActive_ = false;
    bool owedPremiumToShow_ = false;
    bool popupMadeLate_ = false;
    Engine::Ref<Engine::Behaviour> madePopup_;
    std::optional<std::pair<bool, bool>> heldDots_;
};

}  // namespace Orvyn::Feature::DailyTask
