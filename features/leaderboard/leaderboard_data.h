#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The state of the current leaderboard as the SDK's messages leave it.
enum class LBStatus : std::int32_t { None = 0, Announced = 1, ReadyToStart = 2, Running = 3, Ended = 4, Expired = 5 };

const char* LBStatusName(LBStatus status);

// One competitor of the standings; the local player is "user".
struct PlayerProgressData {
    std::string playerId;
    std::int32_t progress = 0;
    bool operator==(const PlayerProgressData&) const = default;
};

// The current leaderboard, in memory only: the SDK sends it again after every start.
struct LeaderboardData {
    std::int32_t leaderboardId = 0;
    LBStatus status = LBStatus::None;
    // When an announced leaderboard opens; the minimum date-time once it is open.
    Engine::DateTime readyStartTime = Engine::DateTime::MinValue();
    Engine::DateTime endTime = Engine::DateTime::MinValue();
    // Rank order: element 0 holds rank 1.
    std::vector<PlayerProgressData> players;
    // Element r - 1 holds the rewards of rank r.
    std::optional<std::vector<std::vector<Foundation::RewardData>>> rewardsData;
    bool showRewardsAsGifts = false;
    // What the player is handed at the end; absent unless the SDK ended with a reward.
    std::optional<std::vector<Foundation::RewardData>> grantRewards;
    bool autoTriggerLB = false;
};

// The pending move of the local player's bar on the screen.
struct AnimationPlan {
    std::int32_t fromIndex = 0;
    std::int32_t toIndex = 0;
    std::int32_t fromScore = 0;
    std::int32_t toScore = 0;
};

// One row of the leaderboard screen.
struct LBPlayerData {
    std::string playerID;
    std::string playerName;
    std::string profileID;
    std::int32_t profileBgIndex = 0;
    std::int32_t playerScore = 0;

    LBPlayerData() = default;
    LBPlayerData(std::string id, std::string name, std::string profile, std::int32_t bgIndex, std::int32_t score)
        : playerID(std::move(id)), playerName(std::move(name)), profileID(std::move(profile)), profileBgIndex(bgIndex),
          playerScore(score) {}
};

}  // namespace Orvyn::Feature::NewLeaderBoard
