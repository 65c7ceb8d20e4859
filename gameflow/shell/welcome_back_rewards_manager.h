#pragma once

#include <cstdint>
#include <vector>

#include "contracts/neighbours/shell_services.h"
#include "engine/core/ref.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "gameflow/shell/welcome_back_reward_data_manager.h"
#include "gameflow/shell/welcome_back_reward_so.h"

namespace Orvyn::CoreGame {

// The one-time gift for a player back after some days: once per start, the whole days since
// the last recorded login (on the game clock) pick a tier, and its rewards are offered in the
// common reward popup through the popup queue and granted on the claim. The login time moves
// to this session's start at every start without a gift and after a claim, so an offer not
// claimed in this run comes back at the next start.
//
// The tiers' switch (isEnable, from remote configuration) is honoured: while it is off no gift
// is offered and the login time moves on as at a start without a gift.
class WelcomeBackRewardsManager : public KestrunFramework::CustomBehaviour, public IWelcomeBackRewardsManager {
public:
    static constexpr const char* kTitleTerm = "Welcome Back!";
    static constexpr const char* kAnalyticsItemType = "Feature";
    static constexpr const char* kAnalyticsItemId = "Welcome Back Reward";

    // Set in the editor; without one the asset at WelcomeBackRewardSO::kAddress is used.
    Engine::Ref<WelcomeBackRewardSO> _welcomeBackRewardsDataSO;

    // Registers its step with the game manager's fan-out.
    void Awake() override;
    // Called once by the game manager when loading completes.
    void Init() override;
    // Whole days from the last login to the game clock's now (fraction dropped).
    std::int32_t GetOfflineDayCount() const;
    void ResetLogin();
    void SetReward();
    void OnRewardClaim();
    void GiveReward();

    const std::vector<Foundation::RewardData>& GetCurrentRewardList() const { return _currentRewardList; }
    bool IsRewardAvailable() const { return !_currentRewardList.empty(); }
    void ResetCurrentRewardList() { _currentRewardList.clear(); }
    void SaveData() { WelcomeBackRewardDataManager::SetData(_playerData); }
    const WelcomeBackRewardsPlayerData& PlayerData() const { return _playerData; }

private:
    const WelcomeBackRewardSO* Tiers() const;
    std::int32_t CurrentLevel() const;
    Engine::DateTime SessionStartTime() const;

    std::vector<Foundation::RewardData> _currentRewardList;
    WelcomeBackRewardsPlayerData _playerData;
    bool _claimed = false;
};

}  // namespace Orvyn::CoreGame
