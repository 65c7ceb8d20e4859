/*
 * Connects the SDK's client messages to the leaderboard, puzzle master and main content clients.
 * Install registers one forwarding object for incoming messages and fills the hooks through which
 * the SDK root starts and saves clients. The forwarder and the hooks keep no client of their own
 * but ask for Instance() on each call, so they reach the current client even after a reset.
 */
#include "services/sdk_bridge/clients/sdk_clients.h"

#include <memory>

#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"
#include "services/sdk_bridge/clients/ts_sdk_main_content.h"
#include "services/sdk_bridge/clients/ts_sdk_puzzle_master.h"
#include "services/sdk_bridge/sdk_client_callbacks.h"
#include "services/sdk_bridge/sdk_seams.h"

namespace Orvyn::TessaraSdk::SdkClients {

namespace {

// On the SDK's thread: each client takes its messages there.
class ClientCallbacks final : public ISdkClientCallbacks {
public:
    // These overrides neither queue nor change anything; moving work to another thread, where
    // needed, is up to the client called.
    void SendLeaderboardVariantUserStatus() override { TsSdkLeaderBoard::Instance().SetToLeaderboardVariantUserStatus(); }
    void AskToStartLeaderboard(std::int32_t id) override { TsSdkLeaderBoard::Instance().HandleAskToStartLeaderboard(id); }
    void SendLeaderboardReadyToStartStatus(std::int32_t id, std::int64_t timeToStart) override {
        TsSdkLeaderBoard::Instance().HandleLeaderboardReadyToStartStatus(id, timeToStart);
    }
    // The two strings and the two flags sit next to each other and share types, so a swapped pair
    // would compile unnoticed. Keep the order equal to the client handler's.
    void SendLeaderboardRunningStatus(std::int32_t id, std::int64_t timeRemaining, const std::string& playerScores,
                                      const std::string& rewardsData, bool showRewardsAsGifts,
                                      bool autoTriggerUI) override {
        TsSdkLeaderBoard::Instance().HandleLeaderboardRunningStatus(id, timeRemaining, playerScores, rewardsData,
                                                                    showRewardsAsGifts, autoTriggerUI);
    }
    // Here giveReward comes between the two flags that the running status also has, so the
    // argument lists of the two cannot be copied from one to the other.
    void SendLeaderboardEndStatus(std::int32_t id, const std::string& playerScores, const std::string& rewardsData,
                                  bool showRewardsAsGifts, bool giveReward, bool autoTriggerUI,
                                  const std::string& toGrantRewardValue) override {
        TsSdkLeaderBoard::Instance().HandleLeaderboardEndStatus(id, playerScores, rewardsData, showRewardsAsGifts,
                                                                giveReward, autoTriggerUI, toGrantRewardValue);
    }
    // Expiry carries no scores or reward table, only whether to give a reward and its value.
    void SendLeaderboardExpiryStatus(std::int32_t id, bool giveReward, const std::string& toGrantRewardValue) override {
        TsSdkLeaderBoard::Instance().HandleLeaderboardExpiryStatus(id, giveReward, toGrantRewardValue);
    }
    void SendPuzzleMasterData(std::int64_t midnightTime, bool showFtue, std::int32_t totalProg, std::int32_t curGoalProg,
                              std::int32_t curGoalId, const std::string& goalsData) override {
        TsSdkPuzzleMaster::Instance().HandlePuzzleMasterData(midnightTime, showFtue, totalProg, curGoalProg, curGoalId,
                                                             goalsData);
    }
    void SendPuzzleMasterExpiryRewards(const std::string& data) override {
        TsSdkPuzzleMaster::Instance().HandlePuzzleMasterRewardsOnExpiry(data);
    }
    void SendPuzzleMasterAutoTrigger() override { TsSdkPuzzleMaster::Instance().HandlePuzzleMasterAutoTrigger(); }
    void SendMainContentVariantUserStatus(bool fireTracking) override {
        TsSdkMainContent::Instance().HandleMainContentVariantUserStatus(fireTracking);
    }
    void SendMainContentLevelAsString(const std::string& data) override {
        TsSdkMainContent::Instance().HandleMainContentLevelAsString(data);
    }
};

}  // namespace

void Install() {
    // The forwarder has no state, so replacing it with a new one on a second call loses nothing.
    ISdkClientCallbacks::Set(std::make_shared<ClientCallbacks>());
    // Taken by reference, because the assignments below must change the shared hooks and not a
    // copy.
    auto& hooks = SdkNeighbours::Current();
    // The lambdas only run when the root calls them, so installing does not itself start or save a
    // client.
    hooks.initialiseMainContent = [] { TsSdkMainContent::Instance().Initialize(); };
    hooks.saveMainContent = [] { TsSdkMainContent::Instance().SaveData(); };
    hooks.savePuzzleMaster = [] { TsSdkPuzzleMaster::Instance().SaveData(); };
}

// The forwarder is taken out before the clients are replaced, and a test that needs SDK messages
// again has to call Install afterwards.
void ResetForTesting() {
    ISdkClientCallbacks::Set(nullptr);
    TsSdkLeaderBoard::ResetForTesting();
    TsSdkPuzzleMaster::ResetForTesting();
    TsSdkMainContent::ResetForTesting();
}

}  // namespace Orvyn::TessaraSdk::SdkClients
