#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/analytics/i_ad_pass_snapshot_source.h"
#include "contracts/neighbours/purchase_services.h"
#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/ad_pass_player_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::AdPass {

class AdPassSdkRuntimeConfig;
class IAdPassAnalyticsHandler;

// The advert pass: a daily road of rewards claimed one at a time by rewarded adverts, with a
// cooldown after each, or all that is left of the day by one store purchase; beside it a weekly
// road of points (one an advert, one a reward bought) with milestones. Both roads reset from the
// data asset's reference date on the game clock's local time.
//
// Owns the record "AD_PASS_PLAYER_DATA", the one-second timer and the grants. Its runtime
// configuration (AdPassSdkRuntimeConfig, on the same object) rewrites the data asset at Init
// and at every map start. The views (the window, the home button, the reward popup) are found
// on use through the interfaces of this folder and only read the manager, ask it to claim and
// redraw on onDataUpdate.
//
// A claim is recorded, granted and saved in one step before any animation runs, so an end of
// the game during the token flight or the reward popup neither loses it nor pays it twice. A
// purchase is refused before the store is asked while the pass is not running or nothing of the
// day is left (IsPurchaseOffered); the product's grant sits in the purchase road's table, so an
// order confirmed with no tap waiting is granted the same way.
class AdPassManager : public KestrunFramework::CustomBehaviour,
                      public CoreGame::IAdPassManager,
                      public Analytics::IAdPassSnapshotSource {
public:
    static constexpr const char* kPrefsKey = "AD_PASS_PLAYER_DATA";
    static constexpr const char* kViewName = "AdPass";
    static constexpr const char* kRunningEventName = "AdPass";
    static constexpr const char* kRewardTitleTerm = "Reward Road";
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Ad Pass";

    // Registers its fan-out rows.
    void Awake() override;

    // Set by the scene builder.
    Engine::Ref<AdPassDataSO> adPassRewardDataSO;

    void OnApplicationPause(bool paused) override;

    // ---- The game flow (IAdPassManager) ----
    // Once, when a run that begins on the map has loaded: configuration, unlock, auto-open.
    void Init() override;
    // Every map start: configuration again, unlock, the home button, auto-open.
    void OnMetaGameplayStart() override;

    // ---- State ----
    // Switched on and unlocked by core level and calendar day.
    bool IsSystemInitialized() const;
    bool IsEventRunningRightNow() const { return IsSystemInitialized(); }
    std::int32_t DailyRewardCount() const;
    // Clamped to 0 .. DailyRewardCount; 0 before the record is loaded.
    std::int32_t LatestClaimRewardIndex() const;
    bool HasDailyRewardRemaining() const;
    std::int32_t TotalAdsWatched() const;
    std::int32_t TotalAdsProgress() const;
    std::int32_t PurchaseCountTotal() const;
    std::int32_t PurchaseCount() const;
    std::int32_t DailyAdsWatched() const;
    std::int32_t FinalWeeklyRewardMilestone() const;
    // Milestone values paid this week.
    std::vector<std::int32_t> ClaimedWeeklyRewardMilestones() const;
    // The game clock's local time.
    Engine::DateTime CurrentTime() const;
    // The loaded record; none before the first load.
    const std::optional<AdPassPlayerData>& PlayerData() const { return data_; }
    const AdPassDataSO* Data() const { return adPassRewardDataSO.get(); }

    // Checks the resets first: running, a reward left, and the cooldown over.
    bool CanClaimAnyReward();
    // The next reward of the day's road, or none.
    std::optional<Foundation::RewardData> GetLatestReward() const;
    // The selected store product, or none (then no purchase is offered).
    const CommonPurchaseSystem::IAPPurchaseDataRef* GetIapData() const;
    // The store product id in effect; empty without one.
    std::string GetIapProductId() const;
    // The purchase may be started: running, a product selected and a reward left today.
    bool IsPurchaseOffered() const;
    // The weekly fill, progress / final milestone, twice (the bar's old and new value); 0 when
    // the final milestone is below 1.
    std::pair<float, float> GetFill() const;

    // ---- Claims ----
    // The advert claim: ignored while a request runs or nothing may be claimed; a missing
    // advert opens the no-advert popup. onClaimComplete runs when the reward popup was tapped
    // away or the advert failed.
    void RequestRewardAd(std::function<void()> onClaimComplete = {});
    // The purchase of the rest of the day through the store purchase road. Refused (a log
    // line, onFail) before the store is asked unless IsPurchaseOffered.
    void PurchaseRemainingRewards(std::function<void()> onSuccess = {}, std::function<void()> onFail = {});
    // The grant of a paid purchase: the rest of the day's road and the weekly points. A seller
    // whose own store button bought the product calls it from its success action; the grant
    // table calls it for an order no tap waits for (registered once the configuration has
    // given the day its road), which is honoured even where the pass no longer runs.
    void OnIAPPurchase();
    // The view: counted for the snapshot, the advert offer counted when one can be claimed.
    void ShowAdPassView(bool isAuto);
    // The weekly road's fill animation ended.
    void OnWeeklyRewardRoadProgressDone();
    // The periodic snapshot's refresh.
    void RefreshNsecTrackingData() { CheckForResets(); }
    // Daily and weekly resets due on the game clock; saves and raises onDataUpdate when one ran.
    void CheckForResets();

    // ---- Timers ----
    // Seconds to nextClaimTime, resetTime and weeklyResetTime; never below 0, 0 without record.
    double GetClaimCooldownRemainingSeconds() const;
    double GetDailyResetRemainingSeconds() const;
    double GetDailyTimerRemainingSeconds() const { return GetDailyResetRemainingSeconds(); }
    double GetWeeklyTimerRemainingSeconds() const;
    // The one-second ticks of each timer. A registration replaces the owner's earlier one under
    // the same key and calls the tick at once; it lasts while the owner lives or until the key
    // is deregistered.
    using Tick = std::function<void(double)>;
    void RegisterOnTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key);
    void DeRegisterFromTimer(Engine::SignalKey key);
    void RegisterOnClaimCooldownTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key);
    void DeRegisterFromClaimCooldownTimer(Engine::SignalKey key);
    void RegisterOnWeekTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key);
    void DeRegisterFromWeekTimer(Engine::SignalKey key);
    bool IsTimerRunning() const { return timer_.IsRunning(); }
    // An advert request waits for its advert or its reward popup.
    bool IsRewardAdRequestInProgress() const { return _isRewardAdRequestInProgress; }

    // Raised after every change the views draw (claims, resets, configuration).
    Engine::OwnedSignal<AdPassManager> onDataUpdate;
    void RaiseOnDataUpdate() { onDataUpdate.Invoke(); }

    // ---- The snapshot (IAdPassSnapshotSource) ----
    std::optional<Analytics::AdPassSnapshotState> GetAdPassSnapshotState() override;

private:
    void TryInitializeUnlockedSystem();
    void TryAutoOpenOnSessionStart();
    void ApplyRuntimeConfig();
    void LoadPlayerData();
    void SavePlayerData();
    Engine::Routine Timer();
    // One tick at `now`; the timer passes the local time from the UTC clock and the run's zone
    // offset, so an idle second allocates nothing.
    void TickTimers(const Engine::DateTime& now);
    void CheckForResets(const Engine::DateTime& now);
    void GiveLatestReward(std::function<void()> onClaimComplete);
    void CompleteRewardAdRequest(const std::function<void()>& onClaimComplete);
    std::vector<Foundation::RewardData> GetUnlockedWeeklyRewards();
    // Grants (merged by id) at once; the caller saves. Returns the merged list.
    std::vector<Foundation::RewardData> GrantRewards(const std::vector<Foundation::RewardData>& rewards,
                                                     bool paidByPurchase);
    void ShowRewardPopup(const std::vector<Foundation::RewardData>& merged, std::function<void()> onComplete);
    void PlayTokenAnimation(std::int32_t tokens, std::function<void()> onComplete);
    void RegisterGrants();
    void SetButton() const;
    void ShowBuffering(bool shown) const;
    static double SecondsUntil(const Engine::DateTime& now, const Engine::DateTime& until);
    AdPassSdkRuntimeConfig* RuntimeConfig() const;
    IAdPassAnalyticsHandler* Events() const;

    // The full JSON form: the engine's utility leaves the three dates out.
    Foundation::PersistantVariable<AdPassPlayerData> record_{kPrefsKey, AdPassPlayerData{},
                                                             Foundation::JsonSerializationService::Service()};
    std::optional<AdPassPlayerData> data_;
    Engine::Coroutine timer_;
    // Raised on the map's idle seconds, which allocate nothing: a signal raises in place.
    Engine::OwnedSignal<AdPassManager, double> dailyTick_;
    Engine::OwnedSignal<AdPassManager, double> cooldownTick_;
    Engine::OwnedSignal<AdPassManager, double> weeklyTick_;
    // The local time's offset from UTC, taken at the first reading of the run.
    mutable std::optional<Engine::TimeSpan> zoneOffset_;
    bool _autoOpenCheckedThisSession = false;
    bool _isRewardAdRequestInProgress = false;
    // Whether the advert of the request in progress has answered (watched or failed); one
    // closed before its end answers nothing, and its hiding ends the request.
    bool adAnswered_ = false;
    Engine::ScopedConnection adHidden_;
    bool grantsRegistered_ = false;
};

}  // namespace Orvyn::Feature::AdPass
