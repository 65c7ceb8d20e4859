/*
 * Takes a pass from its end time to its closing and applies what the pass products grant. A
 * one-second timer notices the end and closes the windows; on the board the end is queued for a
 * button tap or the map's load, on the map the flow starts at once. The flow leads from the
 * last-chance popup over the unclaimed rewards to EndCurruntPass, leaving out steps with nothing
 * to show, and the record's ended flag keeps it from starting again. A direct purchase and a
 * registered grant run the same effect methods.
 */
#include <utility>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_store_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/star_pass/i_star_pass_core_button.h"
#include "features/star_pass/i_star_pass_last_chance_view.h"
#include "features/star_pass/i_star_pass_meta_button.h"
#include "features/star_pass/i_star_pass_unclaimed_reward_view.h"
#include "features/star_pass/i_star_pass_view.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/xp/xp_neighbours.h"

// The star pass handler's end timer, end flow and purchases.

namespace Orvyn::Feature::StarPass {

namespace {

constexpr const char* kLog = "[StarPassHandler] ";

}  // namespace

// ---- End timer ----

void StarPassHandler::StarTimer() {
    // Stopping the old timer keeps a single one running, so a restart cannot end the pass twice.
    // curruntPassEndTime_ has to be set before the start, because the timer converts it to ticks
    // once and does not look at it again.
    if (endTimer_) StopCoroutine(endTimer_);
    endTimer_ = StartCoroutine(EndTimer());
}

Engine::Routine StarPassHandler::EndTimer() {
    // The handler can be destroyed during a wait, so this reference is tested after each one
    // before a member is touched.
    const Engine::Ref<StarPassHandler> alive(this);
    // A fresh timer drops an end that is still queued from before.
    isPassFinishInQueue_ = false;
    // The end is a time of the game clock's local time, whose zone offset is fixed for the run:
    // the ticks measure against the UTC clock moved by that offset, which costs an idle frame
    // nothing (the local reading asks the preferences each time).
    const Engine::TimeSpan offset =
        Foundation::CustomeTimer::GetCurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    // With an end at 18:00 local time and an offset of two hours, the ticks are compared with
    // 16:00 UTC.
    const std::int64_t end = (curruntPassEndTime_ - offset).Ticks();
    // Each tick tests the time left measured at the one before, so the end is noticed between
    // one and two seconds after it.
    std::int64_t left = end - Foundation::CustomeTimer::GetCurrentUtcTime().Ticks();
    // With the end 10.5 seconds away, tick 10 measures 0.5 left, tick 11 still passes on that
    // value and measures -0.5, and tick 12 leaves the loop, 1.5 seconds after the end.
    while (true) {
        co_await Engine::WaitForSecondsRealtime(1.0);
        if (!alive) co_return;
        if (left <= 0) break;
        left = end - Foundation::CustomeTimer::GetCurrentUtcTime().Ticks();
    }
    Engine::Log::Info("Star pass handler");
    co_await Engine::WaitForSecondsRealtime(kEndDelaySeconds);
    if (!alive) co_return;
    // Cleared before the end is handled: EndCurruntPass stops endTimer_ when it is set, and that
    // would be this very coroutine while it is running.
    endTimer_ = {};
    OnEndTimeReached();
}

void StarPassHandler::OnEndTimeReached() {
    HideStarPassView();
    if (auto* tasks = DailyTasks()) tasks->HideDailyTaskPopup();
    const auto* board = FindOne<UI::IGameManagerPlayMode>();
    const auto* map = FindOne<UI::IPlayModeSource>();
    if (board && board->IsInCoreGame()) {
        // The board button leads to the end flow; until then nothing opens over the board.
        Engine::Log::Info("Star pass handler 1");
        isPassFinishInQueue_ = true;
    } else if (!map || map->IsInMeta()) {
        // A scene without a play mode source counts as the map, so the flow starts there as well.
        Engine::Log::Info("Star pass handler 2");
        GiveLastActivatedPassReward();
    }
}

// The queued flag is not cleared here but when the pass closes, so the flow can be entered again
// if it did not get through; while its popups are pending, endFlowRunning_ turns repeats away.
void StarPassHandler::OnMetaLoadCheckForCompleteEvent() {
    if (isPassFinishInQueue_) GiveLastActivatedPassReward();
}

void StarPassHandler::OnCoreGameButtonClickCompleteEvent() {
    if (isPassFinishInQueue_) GiveLastActivatedPassReward();
}

// ---- End flow ----

void StarPassHandler::GiveLastActivatedPassReward() {
    StarPassDataHandler* data = DataHandler();
    if (!data || !data->HasRecord()) {
        Engine::Log::Warning(std::string(kLog) + "no pass record to end");
        return;
    }
    if (data->IsPassEnded()) {
        // Its rewards were handed out when it ended.
        Engine::Log::Info(std::string(kLog) + "the pass " + data->PassId() + " has already ended");
        return;
    }
    // Its popups wait in the queue already (a second tap on the board button).
    if (endFlowRunning_) return;
    // The count includes the premium track only when it is owned. A player without it who has
    // claimed all 4 free levels reached gets 4 - 4 = 0, so the pass closes at once and no last
    // chance is shown.
    if (data->GetUnClaimRewardCount() < 1) {
        EndCurruntPass();
        return;
    }
    // Owners of the premium track skip the last-chance view and go straight to their unclaimed
    // rewards.
    if (data->IsPremiumPassPurchased()) {
        HideActionShowUnClaimRewardView();
        return;
    }
    auto* lastChance = FindOne<IStarPassLastChanceView>();
    // The queue takes a behaviour, not the interface. Casting a null pointer gives null, so the
    // one test below covers both a view that is absent and one that is no behaviour.
    auto* view = dynamic_cast<KestrunFramework::CustomBehaviour*>(lastChance);
    if (!view) {
        Engine::Log::Warning(std::string(kLog) + "no last-chance view in the scene; the unclaimed rewards follow");
        HideActionShowUnClaimRewardView();
        return;
    }
    // Set before the popup is queued, because another tap on the board button can come while it
    // waits; EndCurruntPass clears it.
    endFlowRunning_ = true;
    lastChance->SetData(*data->PlayerData(), Engine::BindTo(this, &StarPassHandler::HideActionShowUnClaimRewardView));
    // The view is looked up again when its turn comes, as the one found now may have left the
    // scene by then.
    Queue(view, Engine::BindTo(this, [this] {
              if (auto* shown = FindOne<IStarPassLastChanceView>()) shown->ShowView();
          }));
}

// Runs directly or as the last-chance view's callback, so the state is measured afresh. If premium
// was bought in between, 5 levels reached with 3 free claims no longer count as 2 but as 2 + 5 =
// 7. endFlowRunning_ is not tested, because this is itself a step of the running flow.
void StarPassHandler::HideActionShowUnClaimRewardView() {
    StarPassDataHandler* data = DataHandler();
    if (!data || !data->HasRecord() || data->IsPassEnded()) return;
    if (data->GetUnClaimRewardCount() < 1) {
        EndCurruntPass();
        return;
    }
    auto* unclaimed = FindOne<IStarPassUnclaimedRewardView>();
    auto* view = dynamic_cast<KestrunFramework::CustomBehaviour*>(unclaimed);
    if (!view) {
        Engine::Log::Warning(std::string(kLog) +
                             "no unclaimed-rewards view in the scene; the reached rewards are granted without it");
        // Paid before the pass is flagged as ended: the other way round, a stop in between would
        // lose the rewards, since an ended pass does not enter the flow again.
        GrantUnclaimedRewards();
        EndCurruntPass();
        return;
    }
    // Needed here too, since premium owners arrive without the last-chance step that sets it.
    endFlowRunning_ = true;
    unclaimed->SetData(*data->PlayerData(), Engine::BindTo(this, &StarPassHandler::EndCurruntPass));
    Queue(view, Engine::BindTo(this, [this] {
              if (auto* shown = FindOne<IStarPassUnclaimedRewardView>()) shown->ShowView();
          }));
}

// The levels paid here do not join the claimed lists, so the ended flag alone prevents a second
// payout and the caller has to close the pass right after. Rewards are gathered first and paid
// afterwards, so nothing that paying sets off can change the lists being walked.
void StarPassHandler::GrantUnclaimedRewards() {
    StarPassDataHandler* data = DataHandler();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!data || !rewards) return;
    const std::vector<StarPassCardData>& cards = data->Cards();
    std::vector<Foundation::RewardData> granted;
    // Takes one side of the card at each level: free levels 2 and 3 give the free rewards of the
    // cards at index 2 and 3.
    const auto collect = [&](const std::vector<std::int32_t>& levels, bool premium) {
        for (std::int32_t level : levels) {
            if (level < 0 || static_cast<std::size_t>(level) >= cards.size()) continue;
            const StarPassCardData& card = cards[static_cast<std::size_t>(level)];
            granted.push_back(premium ? card.premiumRewardData : card.freeRewardData);
        }
    };
    collect(data->GetUnClaimFreeRewardsIndex(), false);
    if (data->IsPremiumPassPurchased()) collect(data->GetUnClaimPremiumRewardsIndex(), true);
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : granted) {
        rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
        // Currencies and energy are reported as income; other rewards are granted without this
        // event.
        if (analytics && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Feature", "Season Pass");
    }
}

// Flags, timer, buttons, listener and window are cleaned up before the record is looked at, so
// they go even without a record or when the pass has already ended. That makes a repeated call
// harmless to the record.
void StarPassHandler::EndCurruntPass() {
    isAnyPassActive_ = false;
    isPassFinishInQueue_ = false;
    endFlowRunning_ = false;
    if (endTimer_) StopCoroutine(endTimer_);
    endTimer_ = {};
    if (auto* button = FindOne<IStarPassMetaButton>()) button->HideButton();
    if (auto* button = FindOne<IStarPassCoreButton>()) button->HideButton();
    DeregisterStarListener();
    HideStarPassView();
    StarPassDataHandler* data = DataHandler();
    // Ended once: the flag, its save and its report are not repeated.
    if (!data || !data->HasRecord() || data->IsPassEnded()) return;
    // The record is flagged and saved before the daily tasks are told, so they find the pass
    // already ended if they ask.
    data->EndStarPass();
    if (auto* tasks = DailyTasks()) tasks->OnStarPassEnd();
}

// ---- Purchases ----

void StarPassHandler::PurchasePremium(bool GiveExtraStuff) {
    StarPassDataHandler* data = DataHandler();
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no star pass data handler; the premium track cannot be recorded");
        return;
    }
    // Ownership is recorded and saved before the cards unlock and the extras are paid, so the
    // window already finds the track owned.
    data->PurchasePremium();
    if (auto* window = FindOne<IStarPassView>()) window->UnlockPremiumCards();
    // The chef pass calls with true and brings the asset's extra rewards; the super pass calls
    // with false and gets the track alone.
    if (!GiveExtraStuff || !starPassDataSO) return;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : starPassDataSO->iapRewardData) {
        if (!rewards) break;
        rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::IapEarn);
        if (analytics && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, "Shop", "Iap Offer");
    }
}

void StarPassHandler::PurchaseDailyTaskPremiumPass() {
    if (StarPassDataHandler* data = DataHandler()) data->PurchaseDailyTaskPremiumPass();
}

void StarPassHandler::IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType purchaseType) {
    if (StarPassDataHandler* data = DataHandler()) data->IncrementPurchaseLifetime(purchaseType);
}

// Ownership is read first because PurchasePremium sets the flag: read afterwards it would be true
// each time, and no VIP purchase would be counted.
void StarPassHandler::OnChefPassPurchased() {
    const bool owned = IsPassPurchased();
    PurchasePremium(true);
    if (!owned) IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType::VIP);
}

void StarPassHandler::OnSuperPassPurchased() {
    // Judged by the daily-task flag, before the tasks or the record can change it, so a grant that
    // arrives a second time does not raise the lifetime count.
    const bool owned = IsDailyTaskPremiumPurchased();
    if (auto* tasks = DailyTasks()) tasks->PurchasePremiumTask();
    // The flag is the record's: it is set whether or not the daily tasks set it.
    PurchaseDailyTaskPremiumPass();
    PurchasePremium(false);
    if (!owned) IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType::Plus);
}

// Leaves the star pass's own premium flag as it is; of the record, this sets the daily-task flag
// and, on a first purchase, raises the Supplement count.
void StarPassHandler::OnDailyTaskPremiumPurchased() {
    const bool owned = IsDailyTaskPremiumPurchased();
    if (auto* tasks = DailyTasks()) tasks->PurchasePremiumTask();
    PurchaseDailyTaskPremiumPass();
    if (!owned) IncrementPurchaseLifetime(DailyTask::SeasonPassPurchaseType::Supplement);
}

// Ties the product ids to the same methods that Purchase runs, so an order confirmed later, with
// no purchase call waiting for it, has the same effects.
void StarPassHandler::RegisterGrants() {
    const std::pair<std::string, void (StarPassHandler::*)()> grants[] = {
        {GetIAPPurchaseData().PackId(), &StarPassHandler::OnChefPassPurchased},
        {superPassIAPPurchaseData.PackId(), &StarPassHandler::OnSuperPassPurchased},
        {dailyTaskPremiumIAPPurchaseData.PackId(), &StarPassHandler::OnDailyTaskPremiumPurchased},
    };
    for (const auto& [productId, effects] : grants) {
        if (productId.empty()) continue;
        // The daily tasks grant their own premium, and show it to the player.
        const auto* tasks = DailyTasks();
        if (effects == &StarPassHandler::OnDailyTaskPremiumPurchased && tasks && tasks->GrantsPremiumOrders()) continue;
        CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, effects));
    }
}

// A failure found before the store is asked calls onFail before this returns, so callers must be
// ready for their action to run during the call.
void StarPassHandler::Purchase(const CommonPurchaseSystem::IAPPurchaseDataRef& product,
                               void (StarPassHandler::*effects)(), std::function<void()> onSuccess,
                               std::function<void()> onFail) {
    auto* store = FindOne<CoreGame::IStorePurchases>();
    const std::string productId = product.PackId();
    if (!store || productId.empty()) {
        Engine::Log::Error(std::string(kLog) + (store ? "no product to buy" : "no store in the scene"));
        if (onFail) onFail();
        return;
    }
    // The caller's action runs even when this handler is gone by then; the effects only while
    // it lives (an order confirmed later is granted through the registered grant).
    auto granted = Engine::BindTo(this, effects);
    // May be null even though a pack id was found; the location name is then sent empty.
    const CommonPurchaseSystem::IAPPurchaseDataSO* asset = product.get();
    store->Buy({productId, asset ? asset->nsecEventLocationName : std::string(), this},
               CoreGame::IStorePurchases::Either(
                   [granted, onSuccess]() mutable {
                       // The effects come first, so onSuccess finds the purchase already in the
                       // record while the handler lives.
                       granted();
                       if (onSuccess) onSuccess();
                   },
                   std::move(onFail)));
}

// Product and effects have to be paired here as in RegisterGrants; a mismatch would make a direct
// purchase and a later confirmed order grant different things. The same goes for the two methods
// below.
void StarPassHandler::PurchaseChefPass(std::function<void()> onSuccess, std::function<void()> onFail) {
    Purchase(GetIAPPurchaseData(), &StarPassHandler::OnChefPassPurchased, std::move(onSuccess), std::move(onFail));
}

void StarPassHandler::PurchaseSuperPass(std::function<void()> onSuccess, std::function<void()> onFail) {
    Purchase(superPassIAPPurchaseData, &StarPassHandler::OnSuperPassPurchased, std::move(onSuccess), std::move(onFail));
}

void StarPassHandler::PurchaseDailyTaskPremium(std::function<void()> onSuccess, std::function<void()> onFail) {
    Purchase(dailyTaskPremiumIAPPurchaseData, &StarPassHandler::OnDailyTaskPremiumPurchased, std::move(onSuccess),
             std::move(onFail));
}

}  // namespace Orvyn::Feature::StarPass
