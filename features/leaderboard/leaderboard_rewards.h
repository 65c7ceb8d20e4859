#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"

namespace Orvyn::Feature::NewLeaderBoard {

struct PlayerProgressData;

// The SDK's codes of rewards ("1.1") and its lists of them, turned into the game's rewards.
class LeaderboardRewards {
public:
    LeaderboardRewards() = delete;

    // The game's reward id of a code, or "" for a code outside the table (exact match).
    static std::string ConvertRewardIdToStringId(const std::string& code);
    // Each entry of each map in order; a code outside the table gives 5 "Energy".
    static std::vector<Foundation::RewardData> BuildRewardsFromDicts(const TessaraSdk::LeaderboardRewardList& dicts);
    static std::vector<std::vector<Foundation::RewardData>> BuildRewardsFromDicts(
        const TessaraSdk::LeaderboardRewardTable& table);
    static std::vector<PlayerProgressData> BuildPlayerProgressData(const TessaraSdk::LeaderboardStandings& players);
};

}  // namespace Orvyn::Feature::NewLeaderBoard
