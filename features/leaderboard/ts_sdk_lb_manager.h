#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/slot_machine_services.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "features/leaderboard/leaderboard_data.h"
#include "features/leaderboard/leaderboard_event_data_so.h"
#include "features/leaderboard/leaderboard_saved_store.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"

namespace Orvyn::MetaGame::EventKit {
class SdkMessageGate;
}

namespace Orvyn::Feature::NewLeaderBoard {

class ILeaderboardScene;
class ILeaderBoardViews;

// The game's side of the SDK's leaderboards: the SDK decides when one is announced, opens,
// runs and ends, who the opponents are and what each rank pays; this manager turns its six
// status messages into the current LeaderboardData, counts the player's served orders as score
// increments while one runs, shows the icons, queues the board, the end popup and the lapse's
// reward popup, and pays the final reward once.
//
// The SDK talks from its first moment: its messages wait in the event kit's gate until every
// manager of the scene is initialised, and of each kind only the latest waits. Nothing of the
// leaderboard is in the save file: the SDK resends its status at every start, the opponents'
// identities live in the preference "LB_Saved_" + id, and a granted final reward in
// "LB_Granted_" + id until the SDK has heard of it, so that a restart between the grant and the
// end of the flow finishes the flow instead of paying again.
class TsSdkLBManager : public KestrunFramework::CustomBehaviour, public CoreGame::ITsSdkLBManager {
public:
    static constexpr const char* PlayerId = "user";
    static constexpr const char* kRunningEventName = "Leaderboard";
    static constexpr const char* kGrantedKeyPrefix = "LB_Granted_";
    static constexpr const char* kResourceItemType = "Feature";
    static constexpr const char* kResourceItemId = "Leaderboard";

    Engine::Ref<Foundation::BotProfileDataSO> botProfileDataSO;
    Engine::Ref<LeaderBoardEventDataSO> leaderBoardEventDataSO;

    TsSdkLBManager();
    ~TsSdkLBManager() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- Called from outside ----
    void OnCoreGamePlayStart() override;
    void OnCoreGamePlayExit() override;
    // The join popup's join.
    void StartLeaderboard();
    void OnLeaderboardScreenViewed();
    // The screen's opening animation is over.
    void OnAnimationComplete();
    void ShowRewardPreviewForRank();
    void OnLeaderboardEndFlowCompletedInGame(bool rewardGranted);
    void OnLeaderboardResetDoneByGame();
    // Developer tools: handled as an increment of that many points.
    void SetCurrentPoints(std::int32_t points);
    void SetEvenIcons(bool active);
    void ShowLeaderboardEndPopup(bool rewardGranted);
    void ResetLeaderboard();

    // ---- Message handlers (main thread; applied through the gate) ----
    void HandleAskToStartLeaderboard(std::int32_t id);
    void HandleReadyToStart(std::int32_t id, std::int64_t remainingTimeToStart);
    void HandleRunning(std::int32_t id, std::int64_t timeRemaining, const TessaraSdk::LeaderboardStandings& players,
                       const TessaraSdk::LeaderboardRewardTable& rewards, bool showRewardsAsGifts, bool autoTrigger);
    void HandleRewardReceived(std::int32_t id, const TessaraSdk::LeaderboardStandings& players,
                              const TessaraSdk::LeaderboardRewardTable& rewards, bool showRewardsAsGifts,
                              const TessaraSdk::LeaderboardRewardList& toGrant, bool forceShow);
    void HandleEndStatus(std::int32_t id);
    void HandleExpiryStatus(std::int32_t id, const std::optional<TessaraSdk::LeaderboardRewardList>& toGrant);

    // ---- Queries ----
    bool IsEventRunningRightNow() const { return isEventRunningRightNow_; }
    const LeaderboardData& GetLeaderboardData() const { return data_; }
    LBStatus GetLeaderboardStatus() const { return data_.status; }
    Engine::DateTime GetLeaderboardEndTime() const { return data_.endTime; }
    Engine::DateTime GetLeaderboardReadyStartTime() const { return data_.readyStartTime; }
    const std::vector<PlayerProgressData>& GetLeaderboardPlayers() const { return data_.players; }
    std::vector<LBPlayerData> GetDisplayPlayers();
    LBPlayerData BuildDisplayPlayerData(const std::string& playerId, std::int32_t progress);
    std::int32_t GetUserRankOrDefault(std::int32_t defaultRank) const;
    static std::int32_t GetCurrentUserRankZeroBased(const std::vector<PlayerProgressData>& players);
    static std::int32_t GetCurrentUserScore(const std::vector<PlayerProgressData>& players);
    const std::vector<Foundation::RewardData>* GetRewardsForRank(std::int32_t rank) const;
    bool CanGrantReward() const { return data_.grantRewards && !data_.grantRewards->empty(); }
    bool CanShowGiftReward() const { return data_.showRewardsAsGifts; }
    // Whether a bar move is pending, with where it starts (-1 and 0 when none).
    bool TryGetAnimationPlan(std::int32_t& fromIndex, std::int32_t& fromScore) const;
    const std::optional<AnimationPlan>& PendingPlan() const { return pendingPlan_; }
    std::pair<std::int32_t, std::int32_t> UserLastUpdatedData() const { return userLastUpdatedData_; }
    LeaderboardSavedStore& SavedStore() { return saved_; }
    // The messages not applied yet (tests).
    MetaGame::EventKit::SdkMessageGate& Gate() { return *gate_; }

    // Raised after every change the views show.
    Engine::OwnedSignal<TsSdkLBManager> onStateChanged;

private:
    ILeaderboardScene* Scene() const;
    ILeaderBoardViews* Views() const;
    OpponentLooks Looks() const;
    bool AllManagersInitialized() const;
    void Subscribe();
    void Unsubscribe();
    void RegisterServeHook();
    void UnregisterServeHook();
    void HandleScoreIncrement(std::int32_t increment);
    void SubmitScoreIncrement(std::int32_t increment);
    void UpdateAnimationState(std::int32_t position, std::int32_t score);
    void QueueScreen();
    void GrantRewards(const std::vector<Foundation::RewardData>& rewards);
    bool WasGranted(std::int32_t id) const;
    void MarkGranted(std::int32_t id);
    void ClearGranted(std::int32_t id);
    void ShowExpiryEndPopup();
    void Changed();

    LeaderboardData data_;
    LeaderboardSavedStore saved_;
    std::unique_ptr<MetaGame::EventKit::SdkMessageGate> gate_;
    bool isEventRunningRightNow_ = false;
    bool initialized_ = false;
    bool leaderboardDataReceived_ = false;
    std::pair<std::int32_t, std::int32_t> userLastUpdatedData_{0, 0};
    std::optional<AnimationPlan> pendingPlan_;
    bool serveHooksRegistered_ = false;
    Engine::SignalKey serveKey_{};
    std::vector<std::uint64_t> tokens_;
    // Alive while this manager is; the SDK's listeners hold it weakly, as they may outlive it.
    std::shared_ptr<TsSdkLBManager*> self_;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
