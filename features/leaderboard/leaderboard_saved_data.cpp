/*
 * Writes the saved leaderboard record as JSON and reads it back, repairing what it can. Reading
 * first parses the text, then fills a default record field by field, and last checks the score and
 * the opponents' profiles. Only text that does not parse to a JSON object fails as a whole; other
 * damage costs a warning and the field or profile concerned.
 */
#include "features/leaderboard/leaderboard_saved_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_engine_profile.h"
#include "engine/json/json_field_reader.h"

namespace Orvyn::Feature::NewLeaderBoard {

std::string LeaderboardSavedData::ToJson() const { return Engine::EngineJson::ToJson(*this); }

std::optional<LeaderboardSavedData> LeaderboardSavedData::Read(const std::string& key, const std::string& text) {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const auto report = [&](const std::string& field, const std::string& repair) {
        Engine::Log::Warning("Leaderboard: the preference " + key + "'s " + field + " " + repair);
    };
    LeaderboardSavedData read;
    // The record starts with its defaults, so one unreadable field does not lose the others.
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, read))
        report(bad.field, "does not read (" + bad.reason + "); it takes a new record's value");
    if (read.lastSubmittedScore < 0) {
        report("lastSubmittedScore", "is " + std::to_string(read.lastSubmittedScore) + "; it is set to 0");
        read.lastSubmittedScore = 0;
    }
    // A profile without an id could never be found again; one of an id met before would hide
    // the later one. Both are left out, the others kept in their order.
    std::vector<PlayerProfileData> kept;
    // Builds a second list, so the first profile of an id wins: "a1", "", "A1", "b2" leaves "a1"
    // and "b2".
    for (auto& profile : read.playerProfiles) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const PlayerProfileData& k) {
            // The four-iterator form also compares lengths, so "ab" does not match "abc". The
            // casts are needed because tolower is undefined for negative char values.
            return std::equal(k.id.begin(), k.id.end(), profile.id.begin(), profile.id.end(),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                              std::tolower(static_cast<unsigned char>(b)); });
        });
        if (profile.id.empty() || seen) {
            report("playerProfiles", "holds a profile without an id or of an id met before; it is left out");
            continue;
        }
        // Opponents' backgrounds start at 1, since element 0 is the player's. The upper end is not
        // checked here, where the number of backgrounds is not known.
        if (profile.profileBgIndex < 1) {
            report("playerProfiles.profileBgIndex", "is " + std::to_string(profile.profileBgIndex) + "; it is set to 1");
            profile.profileBgIndex = 1;
        }
        kept.push_back(std::move(profile));
    }
    read.playerProfiles = std::move(kept);
    return read;
}

}  // namespace Orvyn::Feature::NewLeaderBoard
