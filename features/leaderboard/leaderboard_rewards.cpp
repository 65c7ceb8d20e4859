/*
 * Translates what the SDK sends about a leaderboard into the game's own records. Reward codes go
 * through one fixed table, and the overload for a whole table of rewards calls the one for a
 * single list once per group. The functions keep no state, and the order of the input carries
 * through to the output.
 */
#include "features/leaderboard/leaderboard_rewards.h"

#include <array>
#include <utility>

#include "features/leaderboard/leaderboard_data.h"

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
// Several codes share an id ("1.1" and "3.1" are both "Gem"), so an id does not lead back to one
// code. Keep the array's size equal to its entries: a spare element would hold null pointers,
// which the string comparison must not meet.
constexpr std::array<std::pair<const char*, const char*>, 14> kCodes{{
    {"1.1", "Gem"},
    {"1.2", "Energy"},
    {"1.3", "Coin"},
    {"2.1", "Leaf"},
    {"2.2", "XP Point"},
    {"3.1", "Gem"},
    {"3.2", "Energy"},
    {"3.3", "Coin"},
    {"3.4", "Leaf"},
    {"3.5", "XP Point"},
    {"4.1", "1_Mystery Box_Blue"},
    {"4.2", "1_Mystery Box_Pink"},
    {"4.3", "1_Mystery Box_Source_Medium"},
    {"4.4", "1_Mystery Box_Source_Small"},
}};
}  // namespace

const char* LBStatusName(LBStatus status) {
    switch (status) {
        case LBStatus::None: return "None";
        case LBStatus::Announced: return "Announced";
        case LBStatus::ReadyToStart: return "ReadyToStart";
        case LBStatus::Running: return "Running";
        case LBStatus::Ended: return "Ended";
        case LBStatus::Expired: return "Expired";
    }
    // Reached by a number cast to the enum that matches no case.
    return "None";
}

std::string LeaderboardRewards::ConvertRewardIdToStringId(const std::string& code) {
    for (const auto& [from, to] : kCodes)
        if (code == from) return to;
    // BuildRewardsFromDicts takes this empty id as its sign to pay the fallback.
    return {};
}

std::vector<Foundation::RewardData> LeaderboardRewards::BuildRewardsFromDicts(const TessaraSdk::LeaderboardRewardList& dicts) {
    std::vector<Foundation::RewardData> out;
    for (const auto& dict : dicts) {
        for (const auto& [code, quantity] : dict) {
            // The fallback drops the sent quantity: 200 of an unknown code becomes 5 "Energy",
            // while 200 of "1.3" stays 200 "Coin". Equal ids are not merged.
            const std::string id = ConvertRewardIdToStringId(code);
            // A reward the game does not know still pays something the player can use.
            if (id.empty()) out.emplace_back(std::string("Energy"), 5);
            else out.emplace_back(id, quantity);
        }
    }
    return out;
}

std::vector<std::vector<Foundation::RewardData>> LeaderboardRewards::BuildRewardsFromDicts(
    const TessaraSdk::LeaderboardRewardTable& table) {
    std::vector<std::vector<Foundation::RewardData>> out;
    out.reserve(table.size());
    // An empty group still adds an empty list, so element r - 1 stays the one of rank r.
    for (const auto& group : table) out.push_back(BuildRewardsFromDicts(group));
    return out;
}

std::vector<PlayerProgressData> LeaderboardRewards::BuildPlayerProgressData(const TessaraSdk::LeaderboardStandings& players) {
    std::vector<PlayerProgressData> out;
    out.reserve(players.size());
    for (const auto& player : players) out.push_back({player.playerId, player.progress});
    return out;
}

}  // namespace Orvyn::Feature::NewLeaderBoard
