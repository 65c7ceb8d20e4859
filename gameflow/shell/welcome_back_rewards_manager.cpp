/*
 * Decides at each start whether a returning player gets a gift, and pays it on the claim. The
 * fan-out step runs Init, which loads the record and either stamps the login or fills the reward
 * list and queues the popup. When the queue reaches the entry, the popup opens with that list, and
 * its claim action pays the rewards and then stamps the login.
 */
#include "gameflow/shell/welcome_back_rewards_manager.h"

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame {

void WelcomeBackRewardsManager::Awake() {
    RegisterFanOutStep(*this, FanOutOrder::kWelcomeBackRewardsManagerInit, [this](const FanOutContext&) { Init(); });
}

void WelcomeBackRewardsManager::Init() {
    _playerData = WelcomeBackRewardDataManager::GetData();
    // Without this stamp the days would be counted from tick 0, far beyond any ordinary tier.
    if (!_playerData.IsLastLoginRecorded()) ResetLogin();  // a first start never rewards
    const WelcomeBackRewardSO* tiers = Tiers();
    if (!tiers || !tiers->isEnable || CurrentLevel() < tiers->unlockLevel ||
        !tiers->HasAvailableReward(GetOfflineDayCount())) {
        ResetLogin();
        return;
    }
    ResetCurrentRewardList();
    SetReward();
}

std::int32_t WelcomeBackRewardsManager::GetOfflineDayCount() const {
    // A login on Monday at 10:00 and a start on Thursday at 09:00 give 2, not 3. A clock set back
    // before the login gives zero or less, which stays below a first tier of one day or more.
    return (Foundation::CustomeTimer::GetCurrentTime() - _playerData.LastLoginTime).Days();
}

void WelcomeBackRewardsManager::ResetLogin() {
    _playerData.LastLoginTime = SessionStartTime();
    WelcomeBackRewardDataManager::SetData(_playerData);
}

void WelcomeBackRewardsManager::SetReward() {
    const WelcomeBackRewardSO* tiers = Tiers();
    if (!tiers) return;
    const auto& eligible = tiers->GetEligibleRewards(GetOfflineDayCount());
    // Appends copies, so a later change to the tiers does not alter the gift on offer. Init clears
    // the list beforehand; a second call without that would double the gift.
    _currentRewardList.insert(_currentRewardList.end(), eligible.begin(), eligible.end());
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup || !queue) {
        // The login time stays, so the gift is offered again at the next start.
        Engine::Log::Warning("WelcomeBackRewardsManager: no reward popup or popup queue in the scene; the gift waits");
        return;
    }
    _claimed = false;
    Engine::Ref<UI::RewardCollectionPopup> view(popup);
    queue->AddInAutoPopupList(
        Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, view] {
            UI::RewardCollectionPopup* shown = view.get();
            if (!shown) return;
            shown->RegisterTapToClaimAction(Engine::BindTo(this, &WelcomeBackRewardsManager::OnRewardClaim));
            shown->ShowPopup(kTitleTerm, GetCurrentRewardList());
        }));
}

void WelcomeBackRewardsManager::OnRewardClaim() {
    // The gift of a run is paid once, however often the claim reaches here.
    if (_claimed) return;
    // Set before paying, so a claim that arrives while the rewards are being given returns at
    // once.
    _claimed = true;
    // Paid before the login is stamped: if the run ends between the two, the old login time still
    // stands and the gift is offered again instead of being lost.
    GiveReward();
    ResetLogin();
}

void WelcomeBackRewardsManager::GiveReward() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    if (!rewards) Engine::Log::Error("WelcomeBackRewardsManager: no reward data manager; the gift is not stored");
    for (const Foundation::RewardData& reward : _currentRewardList) {
        if (rewards) rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
        if (analytics) analytics->ResourceEvent_Source(reward, kAnalyticsItemType, kAnalyticsItemId);
    }
}

const WelcomeBackRewardSO* WelcomeBackRewardsManager::Tiers() const {
    if (const WelcomeBackRewardSO* asset = _welcomeBackRewardsDataSO.get()) return asset;
    return Engine::DataAssets::Load<WelcomeBackRewardSO>(WelcomeBackRewardSO::kAddress).get();
}

std::int32_t WelcomeBackRewardsManager::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, so a gift then needs an unlockLevel of 0 or
    // below.
    return level ? level->CurrentCoreGameLevel() : 0;
}

Engine::DateTime WelcomeBackRewardsManager::SessionStartTime() const {
    if (const auto* time = FindOne<Foundation::TimeHandler>()) return time->GetSessionStartTime();
    Engine::Log::Warning("WelcomeBackRewardsManager: no time handler; the login is stamped with today");
    // Midnight stands in for the session start, so a login at 22:00 counts as one at 00:00 and
    // each whole day is reached 22 hours sooner.
    return Foundation::CustomeTimer::GetCurrentTime().Date();
}

}  // namespace Orvyn::CoreGame
