/*
 * Keeps one leaderboard's saved record in memory and writes it to the preferences on each change.
 * Load chooses the record, and the score and profile methods then work on whichever one is held.
 * With none held, AddSubmitted does nothing and the lookups find nothing, so Load comes first;
 * GetOrCreateProfileData instead starts a blank record itself. An opponent's look is drawn at
 * random once, then found again by id.
 */
#include "features/leaderboard/leaderboard_saved_store.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/preferences.h"
#include "engine/random/random.h"

namespace Orvyn::Feature::NewLeaderBoard {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Both ranges have an end, so strings of different lengths are unequal rather than read past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

void LeaderboardSavedStore::NewRecord(std::int32_t leaderboardId) {
    // Assigning a whole new record drops the earlier leaderboard's score and profiles from memory
    // before the id is set.
    held_ = LeaderboardSavedData{};
    held_->leaderboardId = leaderboardId;
    Save();
}

void LeaderboardSavedStore::Load(std::int32_t leaderboardId) {
    if (leaderboardId < 1) return;
    // The record already held wins over the stored text, so repeated calls do not parse it again.
    if (held_ && held_->leaderboardId == leaderboardId && held_->playerId == "user") return;
    const std::string key = LeaderboardSavedData::Key(leaderboardId);
    const std::string text = Engine::PlayerPrefs::HasKey(key) ? Engine::PlayerPrefs::GetString(key) : std::string();
    // A missing key and an empty stored text take the same path to a new record.
    if (text.empty()) {
        NewRecord(leaderboardId);
        return;
    }
    std::optional<LeaderboardSavedData> read = LeaderboardSavedData::Read(key, text);
    // Text that cannot be read is replaced in the store at once, because NewRecord saves under the
    // same key.
    if (!read) {
        NewRecord(leaderboardId);
        return;
    }
    // The key names the leaderboard; a record that says otherwise was copied or hand-edited.
    read->leaderboardId = leaderboardId;
    read->playerId = "user";
    // Repairs made while reading reach the store with the next Save, not here.
    held_ = std::move(read);
}

void LeaderboardSavedStore::Save() {
    if (!held_) return;
    Engine::PlayerPrefs::SetString(LeaderboardSavedData::Key(held_->leaderboardId), held_->ToJson());
    Engine::PlayerPrefs::Save();
}

void LeaderboardSavedStore::Delete(std::int32_t leaderboardId) {
    const std::string key = LeaderboardSavedData::Key(leaderboardId);
    if (!Engine::PlayerPrefs::HasKey(key)) return;
    Engine::PlayerPrefs::DeleteKey(key);
    Engine::PlayerPrefs::Save();
}

void LeaderboardSavedStore::SyncScoreIfAhead(std::int32_t leaderboardId, std::int32_t score) {
    Load(leaderboardId);
    // The score only moves up here: with 40 held, 55 is stored and 30 changes nothing.
    if (!held_ || held_->lastSubmittedScore >= score) return;
    held_->lastSubmittedScore = score;
    Save();
}

void LeaderboardSavedStore::AddSubmitted(std::int32_t increment) {
    if (!held_) return;
    // Takes the points gained, not a total, unlike SyncScoreIfAhead.
    held_->lastSubmittedScore += increment;
    Save();
}

const PlayerProfileData* LeaderboardSavedStore::FindProfileData(const std::string& playerId) const {
    if (!held_) return nullptr;
    // The result points into the held record's vector, so adding a profile or replacing the record
    // can leave it dangling. Copy what must last.
    for (const auto& profile : held_->playerProfiles)
        if (SameIgnoringCase(profile.id, playerId)) return &profile;
    return nullptr;
}

bool LeaderboardSavedStore::IsNameTaken(const std::string& name) const {
    if (!held_) return false;
    return std::any_of(held_->playerProfiles.begin(), held_->playerProfiles.end(),
                       [&](const PlayerProfileData& p) { return SameIgnoringCase(p.name, name); });
}

std::string LeaderboardSavedStore::GenerateUniqueBotName(const std::vector<std::string>& botNames) const {
    for (const auto& name : botNames) {
        // An empty name counts as blank too, since all_of is true for an empty range.
        const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        // "Bot" is skipped because it is the fallback. The first free name in list order wins:
        // with "Ann" taken, "Ann", "Bob" gives "Bob".
        if (blank || SameIgnoringCase(name, "Bot") || IsNameTaken(name)) continue;
        return name;
    }
    // Not unique: once the names run out, several opponents can share it.
    return "Bot";
}

PlayerProfileData LeaderboardSavedStore::GetOrCreateProfileData(const std::string& playerId, std::int32_t currentId,
                                                                const OpponentLooks& looks) {
    if (!held_) {
        held_ = LeaderboardSavedData{};
        held_->leaderboardId = currentId;
    }
    // Returned as a copy, so it outlives later growth of the list.
    if (const PlayerProfileData* found = FindProfileData(playerId)) return *found;
    PlayerProfileData made;
    made.id = playerId;
    made.name = GenerateUniqueBotName(looks.botNames);
    made.imageID = looks.avatarIds.empty()
                       ? std::string()
                       : looks.avatarIds[static_cast<std::size_t>(
                             Engine::Random::Range(0, static_cast<int>(looks.avatarIds.size())))];
    // Background 0 is the player's own; a list of fewer than three leaves 1 for every opponent.
    made.profileBgIndex = looks.backgroundCount >= 3 ? Engine::Random::Range(1, looks.backgroundCount - 1) : 1;
    // Saved at once, so the random picks stay with this id after a restart.
    held_->playerProfiles.push_back(made);
    Save();
    return made;
}

}  // namespace Orvyn::Feature::NewLeaderBoard
