#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk_bridge/native_singleton.h"
#include "services/sdk_bridge/sdk_event.h"

namespace Orvyn::TessaraSdk {

// One row of the standings; "user" is the local player.
struct LeaderBoardPlayerData {
    std::string playerId;
    std::int32_t progress = 0;
    bool operator==(const LeaderBoardPlayerData&) const = default;
};

// Rewards as the SDK sends them: each map holds one (type, quantity) entry, so a list keeps
// the order and may name a type twice. The table holds one list per rank, first rank first.
using LeaderboardRewardList = std::vector<std::map<std::string, std::int32_t>>;
using LeaderboardRewardTable = std::vector<LeaderboardRewardList>;
using LeaderboardStandings = std::vector<LeaderBoardPlayerData>;

// The SDK's leaderboard class.
class TsSdkLeaderboardAndroid {
public:
    static TsSdkLeaderboardAndroid& Instance();  // Static: native calls, no component.
    void OnLeaderboardScreenViewed();
    void CallToStartLeaderboardFromGame();
    void OnLeaderboardScoreUpdate(std::int32_t increment);
    void OnLeaderboardEndFlowCompletedInGame(bool rewardGranted);
    void OnLeaderboardResetDoneByGame();
    void ForceFetchLeaderboardStatus();

private:
    TsSdkLeaderboardAndroid();
    NativeSingleton native_;
};

// The game's side of the SDK's leaderboard events: the SDK's status messages arrive on its
// thread, are parsed there whole and raised as events on the main thread; a message that does
// not parse raises nothing (its status change stays). The game's actions go to the SDK.
class TsSdkLeaderBoard {
public:
    static TsSdkLeaderBoard& Instance();  // Static: the SDK clients are plain code.
    // A fresh client (tests; a process has one).
    static void ResetForTesting();

    // Game to SDK.
    void OnLeaderboardScreenViewed() { TsSdkLeaderboardAndroid::Instance().OnLeaderboardScreenViewed(); }
    void StartLeaderboard() { TsSdkLeaderboardAndroid::Instance().CallToStartLeaderboardFromGame(); }
    // The increment, not a total.
    void OnLeaderboardScoreUpdate(std::int32_t increment) {
        TsSdkLeaderboardAndroid::Instance().OnLeaderboardScoreUpdate(increment);
    }
    void OnLeaderboardEndFlowCompletedInGame(bool rewardGranted) {
        TsSdkLeaderboardAndroid::Instance().OnLeaderboardEndFlowCompletedInGame(rewardGranted);
    }
    void OnLeaderboardResetDoneByGame() { TsSdkLeaderboardAndroid::Instance().OnLeaderboardResetDoneByGame(); }
    // The answer comes later, through the status messages.
    void ForceFetchLeaderboardStatus() { TsSdkLeaderboardAndroid::Instance().ForceFetchLeaderboardStatus(); }

    bool isLeaderboardOnFromSDK() const { return _leaderboardOnFromSdk.load(); }
    std::int32_t LeaderboardStatus() const { return _leaderboardStatus.load(); }

    // SDK to game, on the SDK's thread.
    void SetToLeaderboardVariantUserStatus();
    void HandleAskToStartLeaderboard(std::int32_t leaderboardId);
    void HandleLeaderboardReadyToStartStatus(std::int32_t leaderboardId, std::int64_t timeToStart);
    void HandleLeaderboardRunningStatus(std::int32_t leaderboardId, std::int64_t timeRemaining,
                                        const std::string& playerScores, const std::string& rewardsData,
                                        bool showRewardsAsGifts, bool autoTriggerLB);
    void HandleLeaderboardEndStatus(std::int32_t leaderboardId, const std::string& playerScores,
                                    const std::string& rewardsData, bool showRewardsAsGifts, bool giveReward,
                                    bool forceShowLB, const std::string& toGrantRewardValue);
    void HandleLeaderboardExpiryStatus(std::int32_t leaderboardId, bool giveReward, const std::string& toGrantRewardValue);

    // The message formats. Standings "id_score#id_score" (id "0" is the local player, a score
    // that is no number is 0); table "type_qty^type_qty&type_qty" (one group per rank);
    // rewards "type_qty#type_qty". An entry without '_' or a quantity that is no whole number
    // throws std::invalid_argument.
    static LeaderboardStandings ParseStandings(std::string_view text);
    static LeaderboardRewardTable ParseRewardTable(std::string_view text);
    static LeaderboardRewardList ParseRewardList(std::string_view text);

    // Raised on the main thread.
    SdkEvent<std::int32_t> OnAskToStartLeaderboard;
    SdkEvent<std::int32_t, std::int64_t> OnLeaderboardReadyToStartStatusReceived;
    SdkEvent<std::int32_t, std::int64_t, const LeaderboardStandings&, const LeaderboardRewardTable&, bool, bool>
        OnLeaderboardRunningStatusReceived;
    SdkEvent<std::int32_t, const LeaderboardStandings&, const LeaderboardRewardTable&, bool, const LeaderboardRewardList&,
             bool>
        OnLeaderboardRewardReceived;
    SdkEvent<std::int32_t> OnLeaderboardEndStatusReceived;
    SdkEvent<std::int32_t, const LeaderboardStandings&, const LeaderboardRewardTable&, bool>
        OnLeaderboardEndStatusWithDataReceived;
    SdkEvent<std::int32_t, const std::optional<LeaderboardRewardList>&> OnLeaderboardExpiryStatusReceived;

private:
    TsSdkLeaderBoard() = default;

    std::atomic<std::int32_t> _leaderboardStatus{0};
    std::atomic<bool> _leaderboardOnFromSdk{false};
};

}  // namespace Orvyn::TessaraSdk
