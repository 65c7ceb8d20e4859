#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Orvyn::TessaraSdk {

// Where the SDK's callbacks for the leaderboard, puzzle master and main content clients go.
// They arrive on the SDK's thread: an implementation updates its own flags there and posts
// what touches the game to the main thread. Until those clients are built, the placeholder
// takes every callback and does nothing, so the SDK never meets an unknown method.
class ISdkClientCallbacks {
public:
    virtual ~ISdkClientCallbacks() = default;

    virtual void SendLeaderboardVariantUserStatus() {}
    virtual void AskToStartLeaderboard(std::int32_t /*leaderboardId*/) {}
    virtual void SendLeaderboardReadyToStartStatus(std::int32_t /*leaderboardId*/, std::int64_t /*timeToStart*/) {}
    virtual void SendLeaderboardRunningStatus(std::int32_t /*leaderboardId*/, std::int64_t /*timeRemaining*/,
                                              const std::string& /*playerScores*/, const std::string& /*rewardsData*/,
                                              bool /*showRewardsAsGifts*/, bool /*autoTriggerUI*/) {}
    virtual void SendLeaderboardEndStatus(std::int32_t /*leaderboardId*/, const std::string& /*playerScores*/,
                                          const std::string& /*rewardsData*/, bool /*showRewardsAsGifts*/,
                                          bool /*giveReward*/, bool /*autoTriggerUI*/,
                                          const std::string& /*toGrantRewardValue*/) {}
    virtual void SendLeaderboardExpiryStatus(std::int32_t /*leaderboardId*/, bool /*giveReward*/,
                                             const std::string& /*toGrantRewardValue*/) {}
    virtual void SendPuzzleMasterData(std::int64_t /*midnightTime*/, bool /*showFtue*/, std::int32_t /*totalProg*/,
                                      std::int32_t /*curGoalProg*/, std::int32_t /*curGoalId*/,
                                      const std::string& /*goalsData*/) {}
    virtual void SendPuzzleMasterExpiryRewards(const std::string& /*expiryRewardsData*/) {}
    virtual void SendPuzzleMasterAutoTrigger() {}
    virtual void SendMainContentVariantUserStatus(bool /*fireTracking*/) {}
    virtual void SendMainContentLevelAsString(const std::string& /*data*/) {}

    // The clients' implementation, or the placeholder. Safe from any thread.
    static std::shared_ptr<ISdkClientCallbacks> Current();
    // nullptr puts the placeholder back.
    static void Set(std::shared_ptr<ISdkClientCallbacks> callbacks);
};

}  // namespace Orvyn::TessaraSdk
