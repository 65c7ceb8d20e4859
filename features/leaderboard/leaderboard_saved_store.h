#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/leaderboard/leaderboard_saved_data.h"

namespace Orvyn::Feature::NewLeaderBoard {

// Where opponents get their faces: the bot names in list order, a random avatar of the
// catalogue, a random background.
struct OpponentLooks {
    std::vector<std::string> botNames;
    std::vector<std::string> avatarIds;
    // The number of profile backgrounds; element 0 is the player's, opponents get 1 to count - 2.
    std::int32_t backgroundCount = 0;
};

// The held per-leaderboard record and its preference key ("LB_Saved_" + id). Every write and
// delete is flushed to the store at once.
class LeaderboardSavedStore {
public:
    // Holds the record of the id: the one held already, the stored one, or a new one (stored at
    // once) when nothing reads under the key. Nothing for an id below 1.
    void Load(std::int32_t leaderboardId);
    void Save();
    void Delete(std::int32_t leaderboardId);
    // Raises the saved score to the SDK's figure when it is ahead.
    void SyncScoreIfAhead(std::int32_t leaderboardId, std::int32_t score);
    void AddSubmitted(std::int32_t increment);
    void Drop() { held_.reset(); }

    // The opponent's identity, made and saved the first time the id is met (ids compared
    // ignoring case). `currentId` is the leaderboard a record is made for when none is held.
    PlayerProfileData GetOrCreateProfileData(const std::string& playerId, std::int32_t currentId, const OpponentLooks& looks);
    const PlayerProfileData* FindProfileData(const std::string& playerId) const;
    bool IsNameTaken(const std::string& name) const;
    std::string GenerateUniqueBotName(const std::vector<std::string>& botNames) const;

    const std::optional<LeaderboardSavedData>& Held() const { return held_; }

private:
    void NewRecord(std::int32_t leaderboardId);
    std::optional<LeaderboardSavedData> held_;
};

// ASCII case-insensitive equality, as the ids and names are compared.
bool SameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace Orvyn::Feature::NewLeaderBoard
