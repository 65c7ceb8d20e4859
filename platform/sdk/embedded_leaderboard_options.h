#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Platform::Sdk {

// The "leaderboard" entry of platform.json's "sdk" section: how the embedded SDK runs its
// leaderboards. The shipped values open one for joining from the first start.
//
//   "leaderboard": {"enabled": true, "firstId": 1, "announceSeconds": 0, "runningSeconds": 259200,
//                   "opponents": "8812_6#4410_4", "opponentStepSeconds": 20, "opponentStepPoints": 2,
//                   "rewards": "3.1_50^3.3_500&3.1_30", "showRewardsAsGifts": true,
//                   "autoTrigger": true, "endGivesReward": true, "forceShowAtEnd": true,
//                   "expirySeconds": 0, "nextSeconds": 120}
//
// A value of the wrong kind, or a text in neither format, keeps its default, with a warning.
struct EmbeddedLeaderboardOptions {
    bool enabled = true;
    // The first leaderboard's id; each following one takes the next.
    std::int32_t firstId = 1;
    // Announced this long before it opens for joining; 0 opens it at once.
    double announceSeconds = 0.0;
    // From the join to the end.
    double runningSeconds = 3.0 * 24 * 3600;
    // The opponents and their scores at the join, "id_score#id_score" (no "0": that is the player).
    std::string opponents = "8812_6#4410_5#2207_4#5150_3#7731_2#3390_1#6604_1#1188_0#9021_0";
    // Every step one opponent, in turn, gains 1 to opponentStepPoints points; 0 seconds: never.
    double opponentStepSeconds = 20.0;
    std::int32_t opponentStepPoints = 2;
    // The rewards of each rank from rank 1, "code_qty^code_qty&code_qty".
    std::string rewards = "3.1_50^3.3_500^4.1_1&3.1_30^3.3_300&3.1_20^3.3_200&3.3_150&3.3_100";
    // The ranks' gift boxes open on a tap to show what they hold.
    bool showRewardsAsGifts = true;
    // The running message that answers the join opens the screen by itself.
    bool autoTrigger = true;
    // The end pays the player's rank's rewards (when the rank has any) and shows the board.
    bool endGivesReward = true;
    bool forceShowAtEnd = true;
    // An end whose flow the game does not finish within this long lapses; 0: never.
    double expirySeconds = 0.0;
    // After a finished end flow or reset, the next leaderboard opens this long later; 0: never.
    double nextSeconds = 120.0;

    // `path` names the entry in the warning lines ("leaderboard.").
    static EmbeddedLeaderboardOptions FromJson(const nlohmann::json& section);
};

}  // namespace Platform::Sdk
