#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/progression_services.h"
#include "contracts/popups/i_star_pass_status.h"
#include "contracts/progression/star_pass_daily_task_links.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "features/star_pass/star_pass_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::StarPass {

class StarPassDataHandler;

// Runs the dated star pass: decides at Init which pass of the schedule runs now, starts,
// resumes and ends passes, turns increases of "ChefPassPoint" into pending points, runs the
// end timer and the end flow, applies the three premium purchases and queues the pass
// tutorial. Its record is the data handler's (found in the scene library); the views around
// it (the window, the two buttons, the last-chance and unclaimed-rewards views, the offer
// popup, the daily task popup) are found on use through the interfaces of this folder, and a
// missing one is logged and skipped, so the pass itself never depends on what is drawn.
//
// A record whose pass has ended stays ended: it is neither resumed nor replaced by a new
// record of the same pass id, so the end flow (which hands out every reached reward) runs
// once a pass; the next pass is one of another id.
//
// The three store products (the chef pass, the super pass, the daily-task premium alone)
// register their grants in the purchase road's table at Init, so an order no tap waits for is
// granted the same way a tap's is: the same effects and lifetime counters.
class StarPassHandler : public KestrunFramework::CustomBehaviour,
                        public CoreGame::IStarPassHandler,
                        public CoreGame::IStarPassStatus,
                        public DailyTask::IDailyTaskStarPass {
public:
    static constexpr const char* kStarPointId = "ChefPassPoint";

    // Registers its fan-out rows.
    void Awake() override;
    // The end timer waits this long after the end before it closes the pass's views.
    static constexpr float kEndDelaySeconds = 2.0f;

    // Set by the scene builder: the tunables, and the products of the super pass and of the
    // daily-task premium alone (the chef pass is the data asset's).
    Engine::Ref<StarPassDataSO> starPassDataSO;
    CommonPurchaseSystem::IAPPurchaseDataRef superPassIAPPurchaseData;
    CommonPurchaseSystem::IAPPurchaseDataRef dailyTaskPremiumIAPPurchaseData;

    // The tutorial whose second step waits for the window's fill animation: the pass's own once
    // it has queued it, None before.
    CoreGame::Tutorials::TutorialType ActiveTutorial = CoreGame::Tutorials::TutorialType::None;

    // The three products' grants join the purchase road's table.
    void Start() override;
    void OnDestroy() override;

    // ---- Start-up and level ----
    // Start-up: resume the running pass, end an old one, or start a new one.
    void Init() override;
    // Reaching exactly the unlock level while the game runs starts the pass at once.
    void OnLevelComplete(std::int32_t level) override;

    // ---- Queries ----
    bool IsEnable() const override;
    std::int32_t UnlockLevel() const override;
    const std::vector<DailyTask::StarPassRemoteDatesConfig>& starPassRemoteDatesConfigs() const;
    bool IsAnyPassActive() const override { return isAnyPassActive_; }
    bool IsPassFinishInQueue() const { return isPassFinishInQueue_; }
    Engine::DateTime CurruntPassStarTime() const override { return curruntPassStarTime_; }
    Engine::DateTime CurruntPassEndTime() const override { return curruntPassEndTime_; }
    bool IsPassPurchased() const override;
    bool IsDailyTaskPremiumPassPurchased() const;
    // The player's level reaches the unlock level and the switch is on.
    bool IsPassEnable() const;
    // The first schedule entry running now on the game clock, or none.
    const DailyTask::StarPassRemoteDatesConfig* GetCurruntAvailablePass() const;
    // startDate < now < endDate on the game clock.
    static bool IsPassCurruntlyActive(const Engine::DateTime& startDate, const Engine::DateTime& endDate);
    bool IsPassDataAvailble(const std::string& passId) const;
    // The ladder of the record's pass; none without a record or a ladder of its id.
    const std::vector<StarPassCardData>* GetStarPassCardDataList() const;
    // The card being filled, or the last card at or past the end; none without cards.
    const StarPassCardData* GetCurrentStarPassCardData() const;
    const CommonPurchaseSystem::IAPPurchaseDataRef& GetIAPPurchaseData() const;

    // ---- The pass ----
    // Starts the running pass with a new record; nothing without a running pass with cards,
    // or when the record is of that pass and ended.
    void StartNewPass();
    // Starts the end timer again (one timer runs at a time).
    void StarTimer();
    // "ChefPassPoint" changed: an increase becomes pending points.
    void OnStarUpdate(std::int32_t oldStar, std::int32_t newStar);

    // ---- The end flow ----
    void GiveLastActivatedPassReward();
    void HideActionShowUnClaimRewardView();
    void EndCurruntPass();
    // Moments at which a queued end runs.
    void OnMetaLoadCheckForCompleteEvent();
    void OnCoreGameButtonClickCompleteEvent();

    // ---- Purchases ----
    // The premium track; with GiveExtraStuff the data asset's extra rewards as well.
    void PurchasePremium(bool GiveExtraStuff);
    // The effects of each product bought, for the sellers' success actions and the grant table:
    // chef pass: the premium track with its extra rewards, VIP counted when it was new;
    // super pass: the daily-task premium, then the premium track, Plus counted when the
    // daily-task premium was new; daily-task premium alone: Supplement counted when it was new.
    void OnChefPassPurchased();
    void OnSuperPassPurchased();
    void OnDailyTaskPremiumPurchased();
    // Buys the product through the store purchase road; the effects above run on success,
    // then the caller's action. Either action may be none. A seller whose own store button
    // buys the product calls the matching On...Purchased from its success action instead
    // (and counts nothing itself).
    void PurchaseChefPass(std::function<void()> onSuccess, std::function<void()> onFail);
    void PurchaseSuperPass(std::function<void()> onSuccess, std::function<void()> onFail);
    void PurchaseDailyTaskPremium(std::function<void()> onSuccess, std::function<void()> onFail);

    // ---- Tutorial ----
    void CheckForActiveTutorial();
    void SetTutorialWaitTime(float waitTime);

    // ---- The daily tasks' side (IDailyTaskStarPass) ----
    bool IsDailyTaskPremiumPurchased() const override;
    void PurchaseDailyTaskPremiumPass() override;
    void IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType purchaseType) override;
    bool IsAnyRewardRemainClaim() const override;
    bool IsStarPassPurchased() const override { return IsPassPurchased(); }
    void ShowStarPassView() override;
    void ShowStarPassPurchaseOffer() override;

private:
    StarPassDataHandler* DataHandler() const;
    DailyTask::IStarPassDailyTasks* DailyTasks() const;
    // Sets the times of the pass and marks it running.
    void SetPassTimes(const DailyTask::StarPassRemoteDatesConfig& pass);
    void Resume(const DailyTask::StarPassRemoteDatesConfig& pass);
    void RegisterStarListener();
    void DeregisterStarListener();
    void ShowMetaButton() const;
    void HideStarPassView() const;
    Engine::Routine EndTimer();
    void OnEndTimeReached();
    void RegisterGrants();
    void Purchase(const CommonPurchaseSystem::IAPPurchaseDataRef& product, void (StarPassHandler::*effects)(),
                  std::function<void()> onSuccess, std::function<void()> onFail);
    // Queues the view with its show in the automatic popup queue; a view that cannot wait
    // there (no queue, or no UI::BaseView) is shown at once.
    void Queue(KestrunFramework::CustomBehaviour* view, std::function<void()> show);
    // Without the unclaimed-rewards view the reached rewards are handed out here, so an end
    // without it loses none.
    void GrantUnclaimedRewards();

    bool isAnyPassActive_ = false;
    bool isPassFinishInQueue_ = false;
    // The listener on the star points is on: a game that ends before the pass started (at the
    // language picker) has nothing to take off a store whose handlers were never set up.
    bool starListenerRegistered_ = false;
    // The end flow's popups are queued and the pass not ended yet: a second end is not queued.
    bool endFlowRunning_ = false;
    Engine::DateTime curruntPassStarTime_;
    Engine::DateTime curruntPassEndTime_;
    Engine::Coroutine endTimer_;
};

}  // namespace Orvyn::Feature::StarPass
