#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The identity given to one opponent; it stays for the leaderboard because it is saved.
struct PlayerProfileData {
    std::string id;
    std::string name;
    std::string imageID;
    std::int32_t profileBgIndex = 1;
};
MZ_JSON_RECORD(PlayerProfileData, id, name, imageID, profileBgIndex)

// Saved once per leaderboard under "LB_Saved_" + id in the preferences store (not in the save
// file nor the cloud save): the opponents' identities in the order they were first shown, and
// the player's score as the game last knew it.
struct LeaderboardSavedData {
    static constexpr const char* kKeyPrefix = "LB_Saved_";

    std::int32_t leaderboardId = 0;
    std::string playerId = "user";
    std::int32_t lastSubmittedScore = 0;
    std::vector<PlayerProfileData> playerProfiles;

    static std::string Key(std::int32_t leaderboardId) { return kKeyPrefix + std::to_string(leaderboardId); }
    std::string ToJson() const;
    // The stored text of the key: nullopt when it does not read as a record. A field out of
    // range gets one log line naming the key and the field, and a sound value for that field.
    static std::optional<LeaderboardSavedData> Read(const std::string& key, const std::string& text);
};
MZ_JSON_RECORD(LeaderboardSavedData, leaderboardId, playerId, lastSubmittedScore, playerProfiles)

}  // namespace Orvyn::Feature::NewLeaderBoard
