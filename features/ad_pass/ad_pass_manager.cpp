/*
 * Runs the advert pass: a daily road of rewards, claimed one at a time by watching adverts or all
 * at once by a purchase, with weekly milestones fed by both. Two fan-out steps apply the
 * configuration, load the record and start a timer that checks for resets each second. Both claims
 * follow one order: check for resets, change the record, collect weekly rewards, grant, save, and
 * only then animate and show the popup. The record in data_ is shared by all of this and has to be
 * loaded before a claim can change it.
 */
#include "features/ad_pass/ad_pass_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "contracts/ads/reward_ad_place_type.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/shop/i_store_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"
#include "features/ad_pass/i_ad_pass_analytics_handler.h"
#include "features/ad_pass/i_ad_pass_button.h"
#include "features/ad_pass/i_ad_pass_reward_popup.h"
#include "features/ad_pass/i_ad_pass_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/animation/yield_cache.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/persistence/preference_record.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/i_no_ad_available_popup.h"
#include "purchases/iap/seller_grant.h"
#include "ui/guards/buffering_screen.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::AdPass {

namespace {

using Foundation::RewardData;

constexpr const char* kLog = "AdPassManager: ";

// Deregistering a key removes every listener filed under it, all those added without one too.
template <class Signal>
void RemoveEvery(Signal& signal, Engine::SignalKey key) {
    while (signal.RemoveFirst(key)) continue;
}

}  // namespace

// Both steps run the configuration and unlock work, so a pass still locked at the first one can
// start at the second, once the level or day is reached.
void AdPassManager::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAdPassManagerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAdPassManagerOnMetaGameplayStart,
                                 [this](const CoreGame::FanOutContext&) { OnMetaGameplayStart(); });
}

void AdPassManager::OnApplicationPause(bool paused) {
    // An advert that never reported back must not lock the claim for the rest of the run.
    _isRewardAdRequestInProgress = false;
    // The request flag above drops on leaving as well as on returning, while the buffering screen
    // is taken down only on return.
    if (!paused) ShowBuffering(false);
}

// ---- The game flow ----

void AdPassManager::Init() {
    // The configuration goes first: the switch, the unlock values and the road it fills in are
    // what the next two calls read.
    ApplyRuntimeConfig();
    TryInitializeUnlockedSystem();
    TryAutoOpenOnSessionStart();
}

void AdPassManager::OnMetaGameplayStart() {
    ApplyRuntimeConfig();
    TryInitializeUnlockedSystem();
    SetButton();
    RaiseOnDataUpdate();
    TryAutoOpenOnSessionStart();
}

void AdPassManager::ApplyRuntimeConfig() {
    // Without a runtime configuration in the scene, the asset keeps the values it has.
    if (AdPassSdkRuntimeConfig* config = RuntimeConfig()) config->ApplyConfig(adPassRewardDataSO.get());
    // The grant table hands an owed order to a grant as soon as it is registered: only once
    // the configuration has given the day its road is there anything to grant it with.
    const AdPassDataSO* asset = Data();
    // This runs at the start and at every map start, so the flag keeps the grants from being
    // registered again.
    if (!grantsRegistered_ && asset && !asset->rewards.empty()) RegisterGrants();
}

void AdPassManager::TryInitializeUnlockedSystem() {
    const AdPassDataSO* asset = Data();
    // A pass that is switched off hides its button and window and stops ticking, but its record
    // stays as it is. A pass that is on but still locked takes the other path below and only
    // refreshes its button.
    if (!asset || !asset->isEnable) {
        if (auto* button = FindOne<IAdPassButton>()) button->HideButton();
        if (auto* view = FindOne<IAdPassView>()) view->HideView();
        if (timer_.IsRunning()) StopCoroutine(timer_);
        timer_ = {};
        RaiseOnDataUpdate();
        return;
    }
    if (IsSystemInitialized()) {
        // This replaces data_ with the saved record, so a change not yet saved would be lost here.
        // The reset check has to follow, so that a day or week that ended while the game was
        // closed is cleared before the button is set.
        LoadPlayerData();
        CheckForResets();
        SetButton();
        // The guard keeps a second coroutine from starting at a later map start, which would tick
        // every listener twice a second.
        if (!timer_.IsRunning()) timer_ = StartCoroutine(Timer());
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    } else {
        SetButton();
    }
    RaiseOnDataUpdate();
}

void AdPassManager::TryAutoOpenOnSessionStart() {
    if (_autoOpenCheckedThisSession) return;
    // Set before the other conditions are looked at, so the check is used up even when the pass
    // turns out to be locked.
    _autoOpenCheckedThisSession = true;
    const AdPassDataSO* asset = Data();
    if (!IsSystemInitialized() || !asset || asset->autoOpenCounter < 1) return;
    if (!data_) LoadPlayerData();
    // With a counter of 1, the first automatic opening brings the count to 1, and further ones are
    // refused until the daily reset sets it back to 0.
    if (data_->autoOpenCount >= asset->autoOpenCounter) return;
    auto open = Engine::BindTo(this, [this] {
        // The queue may run this action later, so the play mode and the record are looked at again
        // here. An opening skipped because a core game is running is not counted.
        const auto* mode = FindOne<UI::IGameManagerPlayMode>();
        if (mode && mode->IsInCoreGame()) return;
        if (!data_) LoadPlayerData();
        ++data_->autoOpenCount;
        SavePlayerData();
        ShowAdPassView(true);
    });
    // The queue takes a Behaviour, so the interface is cast across to it. A missing window and one
    // that is not a Behaviour both give null and end in the message below.
    auto* view = dynamic_cast<Engine::Behaviour*>(FindOne<IAdPassView>());
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) {
        Engine::Log::Info(std::string(kLog) + "no window or popup queue to open the pass by itself");
        return;
    }
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), std::move(open));
}

// ---- State ----

bool AdPassManager::IsSystemInitialized() const {
    const AdPassDataSO* asset = Data();
    if (!asset || !asset->isEnable) return false;
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // A missing level source or calendar counts as 0, which keeps the pass locked unless the
    // matching unlock value is 0 or lower.
    const std::int32_t level = levels ? levels->CurrentCoreGameLevel() : 0;
    const auto* calendar = FindOne<Foundation::TimeHandler>();
    const std::int32_t day = calendar ? calendar->CalendarDayCount : 0;
    return level >= asset->unlockLevel && day >= asset->unlockDay;
}

std::int32_t AdPassManager::DailyRewardCount() const {
    const AdPassDataSO* asset = Data();
    return asset ? static_cast<std::int32_t>(asset->rewards.size()) : 0;
}

std::int32_t AdPassManager::LatestClaimRewardIndex() const {
    // The stored value counts the claimed rewards, so it is also the index of the next one: on a
    // road of 5 it runs from 0 to 5, and 5 means the day is done. It is clamped on each read
    // because the configuration can shorten the road after the record was loaded.
    return data_ ? std::clamp(data_->claimedRewardIndex, 0, DailyRewardCount()) : 0;
}

bool AdPassManager::HasDailyRewardRemaining() const { return LatestClaimRewardIndex() < DailyRewardCount(); }

std::int32_t AdPassManager::TotalAdsWatched() const { return data_ ? data_->totalAdsWatched : 0; }
std::int32_t AdPassManager::TotalAdsProgress() const { return data_ ? data_->totalAdsProgress : 0; }
std::int32_t AdPassManager::PurchaseCountTotal() const { return data_ ? data_->purchaseCountTotal : 0; }
std::int32_t AdPassManager::PurchaseCount() const { return data_ ? data_->purchaseCount : 0; }
std::int32_t AdPassManager::DailyAdsWatched() const { return data_ ? data_->dailyAdsWatched : 0; }

std::int32_t AdPassManager::FinalWeeklyRewardMilestone() const {
    const AdPassDataSO* asset = Data();
    // The last entry is the highest milestone only because the list is kept ascending.
    return asset && !asset->weeklyRewardData.empty() ? asset->weeklyRewardData.back().milestone : 0;
}

std::vector<std::int32_t> AdPassManager::ClaimedWeeklyRewardMilestones() const {
    return data_ ? data_->claimedWeeklyRewardMilestones : std::vector<std::int32_t>{};
}

Engine::DateTime AdPassManager::CurrentTime() const {
    // The game clock's zone offset is fixed for the run: the UTC clock moved by it reads the
    // local time without asking the preferences each time, so the views' ticks cost an idle
    // frame nothing. It keeps the UTC clock's kind, so the record's dates read back as the same
    // moment (a local kind would be written with its offset and read back moved to UTC).
    if (!zoneOffset_)
        zoneOffset_ = Foundation::CustomeTimer::GetCurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    return Engine::DateTime::SpecifyKind(Foundation::CustomeTimer::GetCurrentUtcTime() + *zoneOffset_,
                                         Engine::DateTimeKind::Utc);
}

bool AdPassManager::CanClaimAnyReward() {
    // The check may save the record and notify listeners, so asking this question can change
    // state. Without it, a day that has just ended would still be judged by its old road.
    CheckForResets();
    return IsSystemInitialized() && HasDailyRewardRemaining() && GetClaimCooldownRemainingSeconds() <= 0.0;
}

std::optional<RewardData> AdPassManager::GetLatestReward() const {
    if (!HasDailyRewardRemaining()) return std::nullopt;
    // The asset needs no test here: without one the road has length 0, and the line above has
    // already returned.
    return Data()->rewards[static_cast<std::size_t>(LatestClaimRewardIndex())];
}

const CommonPurchaseSystem::IAPPurchaseDataRef* AdPassManager::GetIapData() const {
    const AdPassDataSO* asset = Data();
    return asset ? asset->SelectedIAPPurchaseDataSO() : nullptr;
}

std::string AdPassManager::GetIapProductId() const {
    const CommonPurchaseSystem::IAPPurchaseDataRef* product = GetIapData();
    return product ? product->PackId() : std::string();
}

bool AdPassManager::IsPurchaseOffered() const {
    return IsSystemInitialized() && HasDailyRewardRemaining() && !GetIapProductId().empty();
}

std::pair<float, float> AdPassManager::GetFill() const {
    const std::int32_t last = FinalWeeklyRewardMilestone();
    if (last < 1) return {0.0f, 0.0f};
    // The fill is not capped: 12 points towards a last milestone of 10 give 1.2.
    const float fill = static_cast<float>(TotalAdsProgress()) / static_cast<float>(last);
    return {fill, fill};
}

// ---- The record and the resets ----

void AdPassManager::LoadPlayerData() {
    bool repaired = false;
    // A record repaired while being read or by one of the clamps below is written back once, at
    // the end.
    data_ = Foundation::ReadPreferenceRecord<AdPassPlayerData>(kPrefsKey, &repaired);
    // Out of range, the index would skip today's rewards or claim past the road; a count below
    // 0 would give back claims, purchases or weekly points.
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    const auto clamp = [this](const char* field, std::int32_t& value, std::int32_t high) {
        return Foundation::ClampPreferenceField(kPrefsKey, field, value, 0, high);
    };
    AdPassPlayerData& record = *data_;
    // Until the road's rewards are known its length is not: only the floor holds.
    const std::int32_t roadLength = DailyRewardCount();
    // The |= form runs each clamp; a short-circuiting || would skip the remaining fields after the
    // first repair. With the road unknown, the limit of kMost - 1 leaves room to add one without
    // overflow.
    repaired |= clamp("claimedRewardIndex", record.claimedRewardIndex, roadLength > 0 ? roadLength : kMost - 1);
    repaired |= clamp("totalAdsWatched", record.totalAdsWatched, kMost);
    repaired |= clamp("totalAdsProgress", record.totalAdsProgress, kMost);
    repaired |= clamp("purchaseCountTotal", record.purchaseCountTotal, kMost);
    repaired |= clamp("purchaseCount", record.purchaseCount, kMost);
    repaired |= clamp("dailyAdsWatched", record.dailyAdsWatched, kMost);
    repaired |= clamp("autoOpenCount", record.autoOpenCount, kMost);
    if (repaired) SavePlayerData();
}

void AdPassManager::SavePlayerData() {
    if (!data_) return;
    record_.SetValue(*data_);
    Engine::PlayerPrefs::Save();
}

void AdPassManager::CheckForResets() {
    if (Data()) CheckForResets(CurrentTime());
}

// Starts a new day and a new week independently, each when its stored end is reached. The timer
// passes in its own reading of the clock, so one tick measures everything against the same moment.
void AdPassManager::CheckForResets(const Engine::DateTime& now) {
    const AdPassDataSO* asset = Data();
    if (!asset) return;
    if (!data_) LoadPlayerData();
    bool changed = false;
    // MinValue marks a record whose reset was never scheduled. After a long absence one pass is
    // enough, because the next reset is computed from now and not from the stored time.
    if (data_->resetTime == Engine::DateTime::MinValue() || data_->resetTime <= now) {
        // purchaseCountTotal is cleared neither here nor in the weekly block, which makes it the
        // lifetime count.
        data_->purchaseCount = 0;
        data_->dailyAdsWatched = 0;
        data_->claimedRewardIndex = 0;
        data_->autoOpenCount = 0;
        // A cooldown, or the wait set by a purchase, ends with the day that caused it.
        data_->nextClaimTime = now;
        data_->resetTime = asset->GetNextDailyResetTime(now);
        changed = true;
    }
    if (data_->weeklyResetTime == Engine::DateTime::MinValue() || data_->weeklyResetTime <= now) {
        data_->totalAdsWatched = 0;
        data_->totalAdsProgress = 0;
        data_->claimedWeeklyRewardMilestones.clear();
        // The weekly end derives from the parsed reference date or the local clock, so it is given
        // the kind of the game clock's reading before it is stored.
        data_->weeklyResetTime = Engine::DateTime::SpecifyKind(asset->GetNextWeeklyResetTime(now), now.Kind());
        changed = true;
    }
    // This runs on every tick, so saving and notifying are kept for a real change.
    if (!changed) return;
    SavePlayerData();
    RaiseOnDataUpdate();
}

// ---- Timers ----

double AdPassManager::SecondsUntil(const Engine::DateTime& now, const Engine::DateTime& until) {
    // A moment already past reads as 0 instead of a negative time.
    return std::max(0.0, (until - now).TotalSeconds());
}

double AdPassManager::GetClaimCooldownRemainingSeconds() const {
    // Before the record is loaded this reads 0, the same as no cooldown. CanClaimAnyReward avoids
    // mistaking one for the other by running the reset check first, which loads the record.
    return data_ ? SecondsUntil(CurrentTime(), data_->nextClaimTime) : 0.0;
}

double AdPassManager::GetDailyResetRemainingSeconds() const {
    return data_ ? SecondsUntil(CurrentTime(), data_->resetTime) : 0.0;
}

double AdPassManager::GetWeeklyTimerRemainingSeconds() const {
    return data_ ? SecondsUntil(CurrentTime(), data_->weeklyResetTime) : 0.0;
}

void AdPassManager::RegisterOnTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key) {
    // Earlier listeners under the same key go first, so registering again replaces a listener
    // instead of having it called twice per tick.
    DeRegisterFromTimer(key);
    // The first value is delivered at once, so a display does not have to wait for the next tick.
    if (tick) tick(GetDailyResetRemainingSeconds());
    if (tick) dailyTick_.Add(owner, std::move(tick), key);
}

void AdPassManager::DeRegisterFromTimer(Engine::SignalKey key) { RemoveEvery(dailyTick_, key); }

void AdPassManager::RegisterOnClaimCooldownTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key) {
    DeRegisterFromClaimCooldownTimer(key);
    // The direct call has to come before the move on the next line, after which tick can no longer
    // be relied on.
    if (tick) tick(GetClaimCooldownRemainingSeconds());
    if (tick) cooldownTick_.Add(owner, std::move(tick), key);
}

void AdPassManager::DeRegisterFromClaimCooldownTimer(Engine::SignalKey key) { RemoveEvery(cooldownTick_, key); }

void AdPassManager::RegisterOnWeekTimer(const Engine::Object* owner, Tick tick, Engine::SignalKey key) {
    DeRegisterFromWeekTimer(key);
    if (tick) tick(GetWeeklyTimerRemainingSeconds());
    if (tick) weeklyTick_.Add(owner, std::move(tick), key);
}

void AdPassManager::DeRegisterFromWeekTimer(Engine::SignalKey key) { RemoveEvery(weeklyTick_, key); }

Engine::Routine AdPassManager::Timer() {
    // The manager can be destroyed while the coroutine waits. This reference is tested after each
    // wait, before the loop touches a member again.
    const Engine::Ref<AdPassManager> alive(this);
    // The game clock's local reading asks the preferences each time; its zone offset is fixed
    // for the run, so the ticks read the UTC clock moved by it.
    const Engine::TimeSpan offset = CurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    while (true) {
        TickTimers(Foundation::CustomeTimer::GetCurrentUtcTime() + offset);
        co_await Foundation::YieldCache::WaitSeconds(1.0f);
        if (!alive) co_return;
    }
}

void AdPassManager::TickTimers(const Engine::DateTime& now) {
    // Resets come before the listeners, so at the end of a day they receive the time to the next
    // reset and not a 0 for the old one.
    CheckForResets(now);
    if (!data_) return;
    if (!dailyTick_.Empty()) dailyTick_.Invoke(SecondsUntil(now, data_->resetTime));
    if (!cooldownTick_.Empty()) cooldownTick_.Invoke(SecondsUntil(now, data_->nextClaimTime));
    if (!weeklyTick_.Empty()) weeklyTick_.Invoke(SecondsUntil(now, data_->weeklyResetTime));
}

// ---- The advert claim ----

void AdPassManager::RequestRewardAd(std::function<void()> onClaimComplete) {
    // A press during a running request, or when nothing can be claimed, is dropped. Neither this
    // return nor the one for a missing advert calls onClaimComplete.
    if (_isRewardAdRequestInProgress || !CanClaimAnyReward()) return;
    if (IAdPassAnalyticsHandler* analytics = Events()) analytics->OnAdButtonClickCount(kViewName);
    auto* adverts = FindOne<CoreGame::IEconomyAdverts>();
    if (!adverts || !adverts->IsRewardedAdAvailable()) {
        if (auto* popup = FindOne<CoreGame::Plugin::Ad::INoAdAvailablePopup>())
            popup->ShowNoAdAvailable();
        else
            Engine::Log::Info(std::string(kLog) + "no rewarded advert is ready, and no popup to say so");
        return;
    }
    // Raised before the connection check, whose answer may come later, so a second press in
    // between is refused.
    _isRewardAdRequestInProgress = true;
    ShowBuffering(true);
    // The caller's completion runs even when the manager is gone by then; the claim only while
    // it lives.
    auto show = Engine::BindTo(this, [this, onClaimComplete] {
        // Looked up again because the scene may have changed while the connection was being
        // checked. If the service is gone, the request still has to be completed, or the flag
        // would keep blocking new ones.
        auto* ads = FindOne<CoreGame::IEconomyAdverts>();
        if (!ads) {
            ShowBuffering(false);
            CompleteRewardAdRequest(onClaimComplete);
            return;
        }
        // Tells an advert that was closed early from one that answered. Both callbacks below set
        // it, so a hidden signal arriving after either does nothing, while one arriving first ends
        // the request without a reward.
        adAnswered_ = false;
        adHidden_ = ads->ConnectRewardedAdHidden(Engine::BindTo(this, [this, onClaimComplete] {
            adHidden_.Disconnect();
            if (adAnswered_ || !_isRewardAdRequestInProgress) return;
            Engine::Log::Info(std::string(kLog) + "the advert closed before its end; nothing granted");
            ShowBuffering(false);
            CompleteRewardAdRequest(onClaimComplete);
        }));
        ads->ShowRewardAd(CoreGame::RewardAdPlaceType::AD_PASS,
                          Engine::BindTo(this,
                                         [this, onClaimComplete] {
                                             // Set before the reward is given, so that a hidden
                                             // signal arriving during the claim cannot complete
                                             // the request as well.
                                             adAnswered_ = true;
                                             ShowBuffering(false);
                                             // The request stays in progress through the animation
                                             // and the popup, so no second advert can be requested
                                             // while the reward is being shown.
                                             GiveLatestReward(onClaimComplete);
                                         }),
                          Engine::BindTo(this, [this, onClaimComplete] {
                              adAnswered_ = true;
                              ShowBuffering(false);
                              CompleteRewardAdRequest(onClaimComplete);
                          }));
    });
    if (auto* internet = FindOne<Persistence::InternetChecker>())
        internet->IsInternetAvailable(std::move(show));
    else
        show();
}

void AdPassManager::GiveLatestReward(std::function<void()> onClaimComplete) {
    // The day may have ended while the advert played. The claim then pays the first reward of the
    // new day, and the cooldown is not tested again.
    CheckForResets();
    if (!HasDailyRewardRemaining() || !data_) {
        CompleteRewardAdRequest(onClaimComplete);
        return;
    }
    const std::int32_t index = LatestClaimRewardIndex();
    // The index has to be read before the record moves on. With index 2 on a road of 5, reward 2
    // is paid, the claimed count becomes 3, and the cooldown comes from entry 2.
    std::vector<RewardData> granted{Data()->rewards[static_cast<std::size_t>(index)]};
    data_->claimedRewardIndex = index + 1;
    ++data_->dailyAdsWatched;
    ++data_->totalAdsWatched;
    ++data_->totalAdsProgress;
    data_->nextClaimTime = CurrentTime().AddSeconds(Data()->GetAdCooldownSeconds(index));
    if (IAdPassAnalyticsHandler* analytics = Events()) {
        analytics->OnAdPassAdWatchedNsec();
        analytics->Ad_Claimed(index + 1);
    }
    // Collected after the progress was raised, so a milestone reached by this very claim is paid
    // together with it.
    for (RewardData& reward : GetUnlockedWeeklyRewards()) granted.push_back(std::move(reward));
    // Recorded, granted and saved before anything is drawn: an end of the game during the
    // flight or the popup neither loses the claim nor offers it again.
    std::vector<RewardData> merged = GrantRewards(granted, false);
    SavePlayerData();
    // From here on there is only display: listeners hear of the change after the animation, and
    // the request completes when the popup is done.
    PlayTokenAnimation(1, Engine::BindTo(this, [this, merged, onClaimComplete] {
                           RaiseOnDataUpdate();
                           ShowRewardPopup(merged, Engine::BindTo(this, [this, onClaimComplete] {
                                               CompleteRewardAdRequest(onClaimComplete);
                                           }));
                       }));
}

void AdPassManager::CompleteRewardAdRequest(const std::function<void()>& onClaimComplete) {
    // Lowered before the callback runs, so the callback may start a new request itself.
    _isRewardAdRequestInProgress = false;
    if (onClaimComplete) onClaimComplete();
}

// ---- The purchase claim ----

void AdPassManager::PurchaseRemainingRewards(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Checked first so that the offer is judged by today's road and not by one that has already
    // ended.
    CheckForResets();
    auto* store = FindOne<CoreGame::IStorePurchases>();
    if (!IsPurchaseOffered() || !store) {
        Engine::Log::Warning(std::string(kLog) +
                             (store ? "the purchase is not offered now (the pass does not run, no product, or "
                                      "nothing is left of the day); the store is not asked"
                                    : "no store in the scene"));
        if (onFail) onFail();
        return;
    }
    // The caller's action runs even when the manager is gone by then; the grant only while it
    // lives (an order confirmed later is granted through the registered grant).
    auto granted = Engine::BindTo(this, &AdPassManager::OnIAPPurchase);
    const CommonPurchaseSystem::IAPPurchaseDataRef* product = GetIapData();
    // The product reference can be set without a loaded asset behind it; the event location is
    // then left empty.
    const CommonPurchaseSystem::IAPPurchaseDataSO* asset = product ? product->get() : nullptr;
    store->Buy({GetIapProductId(), asset ? asset->nsecEventLocationName : std::string(), this},
               CoreGame::IStorePurchases::Either(
                   [granted, onSuccess]() mutable {
                       // The grant runs before the caller's action, so that action already sees
                       // the updated record.
                       granted();
                       if (onSuccess) onSuccess();
                   },
                   std::move(onFail)));
}

void AdPassManager::OnIAPPurchase() {
    const AdPassDataSO* asset = Data();
    if (!asset) return;
    CheckForResets();
    if (!data_ || asset->rewards.empty()) {
        Engine::Log::Error(std::string(kLog) + "a paid order of the pass found no road to grant");
        return;
    }
    // A paid order is honoured even where the pass no longer runs (one handed over again at a
    // start); a new purchase is only offered while it runs (IsPurchaseOffered).
    if (!IsSystemInitialized())
        Engine::Log::Info(std::string(kLog) + "a paid order of the pass is granted though the pass does not run now");
    // With 2 of 5 rewards claimed, first is 2 and tokens is 3: rewards 2, 3 and 4 are granted and
    // the weekly progress rises by 3. On a finished road first equals count and the range below is
    // empty, though the purchase is still counted.
    const std::int32_t first = LatestClaimRewardIndex();
    const std::int32_t count = DailyRewardCount();
    const std::int32_t tokens = std::max(0, count - first);
    if (tokens == 0)
        Engine::Log::Warning(std::string(kLog) + "a paid order of the pass found nothing left of the day's road");
    std::vector<RewardData> granted(asset->rewards.begin() + first, asset->rewards.end());
    data_->claimedRewardIndex = count;
    ++data_->purchaseCount;
    ++data_->purchaseCountTotal;
    // The skipped rewards give weekly points as adverts would, but the counts of watched adverts
    // stay untouched.
    data_->totalAdsProgress += tokens;
    // The whole road is now claimed, so the next claim waits for the daily reset.
    data_->nextClaimTime = data_->resetTime;
    if (IAdPassAnalyticsHandler* analytics = Events()) {
        analytics->OnAdPassPurchaseNsec();
        if (const std::string productId = GetIapProductId(); !productId.empty())
            analytics->IAP_Success(productId, first + 1);
    }
    for (RewardData& reward : GetUnlockedWeeklyRewards()) granted.push_back(std::move(reward));
    std::vector<RewardData> merged = GrantRewards(granted, true);
    SavePlayerData();
    PlayTokenAnimation(tokens, Engine::BindTo(this, [this, first, merged] {
                           // The record already stands at the end of the road, so the index from
                           // before the purchase is handed over separately, ahead of the update
                           // that makes the listeners redraw.
                           if (auto* view = FindOne<IAdPassView>()) view->SetLastDisplayedClaimIndex(first);
                           RaiseOnDataUpdate();
                           ShowRewardPopup(merged, nullptr);
                       }));
}

// Marks each milestone as claimed while collecting it, so the caller has to grant what is returned
// and save the record; rewards it dropped would not be offered again that week.
std::vector<RewardData> AdPassManager::GetUnlockedWeeklyRewards() {
    std::vector<RewardData> unlocked;
    const AdPassDataSO* asset = Data();
    if (!asset || !data_) return unlocked;
    std::vector<std::int32_t>& paid = data_->claimedWeeklyRewardMilestones;
    for (const AdPassWeeklyRewardData& entry : asset->weeklyRewardData) {
        // Reaching a milestone exactly is enough, and one claim can pass several: progress going
        // from 4 to 7 unlocks both 5 and 7. An entry without a reward id is skipped without being
        // marked.
        if (entry.reward.rewardId.stringId.empty() || data_->totalAdsProgress < entry.milestone) continue;
        if (std::find(paid.begin(), paid.end(), entry.milestone) != paid.end()) continue;
        paid.push_back(entry.milestone);
        unlocked.push_back(entry.reward);
    }
    return unlocked;
}

std::vector<RewardData> AdPassManager::GrantRewards(const std::vector<RewardData>& rewards, bool paidByPurchase) {
    if (rewards.empty()) return {};
    // Equal rewards are merged before paying, so the store, the analytics and the popup all work
    // from the same list.
    std::vector<RewardData> merged = Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
    auto* store = FindOne<Persistence::RewardDataManager>();
    if (!store) {
        Engine::Log::Error(std::string(kLog) + "no reward store in the scene; the claim is recorded but not paid");
        return merged;
    }
    // Weekly rewards that come along with a claim carry the earn type of that claim.
    const Persistence::CurrencyEarnType earnType =
        paidByPurchase ? Persistence::CurrencyEarnType::IapEarn : Persistence::CurrencyEarnType::PaidEarn;
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const RewardData& reward : merged) {
        store->AddRewardValue(reward, false, earnType);
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
    }
    if (IAdPassAnalyticsHandler* events = Events()) events->OnAdPassRewardsEarnedNsec(merged);
    return merged;
}

// Tries the pass's own popup, then the shared one, then none. Each path has to call onComplete or
// hand it on, because the advert claim lowers its in-progress flag there; a path that dropped it
// would block further requests until the next pause.
void AdPassManager::ShowRewardPopup(const std::vector<RewardData>& merged, std::function<void()> onComplete) {
    if (merged.empty()) {
        if (onComplete) onComplete();
        return;
    }
    if (auto* popup = FindOne<IAdPassRewardPopup>()) {
        popup->ShowRewards(kRewardTitleTerm, merged, std::move(onComplete));
        return;
    }
    if (auto* common = FindOne<UI::RewardCollectionPopup>()) {
        // Registered before the popup is shown, so the action is in place by the time the player
        // can tap.
        common->RegisterTapToClaimAction(std::move(onComplete));
        common->ShowPopup(kRewardTitleTerm, merged);
        return;
    }
    // Already paid: nothing to show them with, so the claim ends here.
    if (onComplete) onComplete();
}

void AdPassManager::PlayTokenAnimation(std::int32_t tokens, std::function<void()> onComplete) {
    if (auto* view = FindOne<IAdPassView>()) {
        view->PlayAdTokenRedirectAnimation(tokens, std::move(onComplete));
        return;
    }
    // Called without a test, so onComplete must not be empty here: an empty std::function throws
    // when called.
    onComplete();
}

// ---- The view ----

void AdPassManager::ShowAdPassView(bool isAuto) {
    IAdPassAnalyticsHandler* analytics = Events();
    if (analytics) analytics->OnAdPassPopupOpenedNsec(isAuto);
    // Asked even without analytics, because the question also runs the reset check, and the window
    // should open on today's state.
    if (CanClaimAnyReward()) {
        const auto* adverts = FindOne<CoreGame::IEconomyAdverts>();
        if (analytics && adverts && adverts->IsRewardedAdAvailable()) analytics->OnAdViewShown(kViewName);
    }
    if (auto* view = FindOne<IAdPassView>())
        view->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no advert pass window in the scene");
}

void AdPassManager::OnWeeklyRewardRoadProgressDone() {
    SavePlayerData();
    RaiseOnDataUpdate();
}

// ---- The snapshot ----

std::optional<Analytics::AdPassSnapshotState> AdPassManager::GetAdPassSnapshotState() {
    if (!IsSystemInitialized()) return std::nullopt;
    RefreshNsecTrackingData();
    Analytics::AdPassSnapshotState state;
    // The cast drops the fraction: 59.9 seconds are reported as 59.
    state.secondsToDailyReset = static_cast<std::int64_t>(GetDailyResetRemainingSeconds());
    state.secondsToWeeklyEnd = static_cast<std::int64_t>(GetWeeklyTimerRemainingSeconds());
    state.lifetimePurchases = PurchaseCountTotal();
    state.latestClaimedRewardIndex = LatestClaimRewardIndex();
    state.adsWatchedToday = DailyAdsWatched();
    // This count returns to 0 with the weekly reset, unlike lifetimePurchases above.
    state.totalAdsWatched = TotalAdsWatched();
    return state;
}

// ---- Helpers ----

void AdPassManager::RegisterGrants() {
    const AdPassDataSO* asset = Data();
    if (!asset) return;
    // Set before the loop because registering can run a grant at once, while the remaining
    // products are still waiting their turn.
    grantsRegistered_ = true;
    // Each bound product gets a grant, not just the selected one, so an order for a product that
    // the configuration has since replaced can still be honoured.
    for (const AdPassIAPPurchaseConfigBinding& binding : asset->iapPurchaseConfigBindings) {
        const std::string productId = binding.iapPurchaseDataSO.PackId();
        if (productId.empty()) continue;
        CoreGame::IAP::RegisterSellerGrant(*this, productId, Engine::BindTo(this, &AdPassManager::OnIAPPurchase));
    }
}

void AdPassManager::SetButton() const {
    if (auto* button = FindOne<IAdPassButton>()) button->SetButton();
}

void AdPassManager::ShowBuffering(bool shown) const {
    auto* buffering = FindOne<UI::BufferingScreen>();
    if (!buffering) return;
    if (shown)
        buffering->ShowView();
    else
        buffering->HideView();
}

// Looked up on each call instead of being stored, so no pointer outlives an object that has left
// the scene.
AdPassSdkRuntimeConfig* AdPassManager::RuntimeConfig() const { return FindOne<AdPassSdkRuntimeConfig>(); }

IAdPassAnalyticsHandler* AdPassManager::Events() const { return FindOne<IAdPassAnalyticsHandler>(); }

}  // namespace Orvyn::Feature::AdPass
