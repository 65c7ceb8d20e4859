/*
 * Reads the leaderboard's options from a JSON settings section. It starts from the defaults and
 * replaces a value when the setting has the right kind and range. A missing key keeps the default
 * silently; an unfit one keeps it with a warning, so one bad setting does not spoil the others.
 */
#include "platform/sdk/embedded_leaderboard_options.h"

#include "engine/core/log.h"

namespace Platform::Sdk {

namespace {
using Json = nlohmann::json;

void Warn(const std::string& key) {
    Engine::Log::Warning("platform settings: sdk.leaderboard." + key + " has the wrong kind of value; ignored");
}

// "id_n#id_n" or "code_n^code_n&code_n": every entry holds a '_' followed by a whole number.
bool IsEntryList(const std::string& text, const std::string& separators) {
    // An empty text counts as unfit, so it cannot be used to clear a default list.
    if (text.empty()) return false;
    size_t from = 0;
    // The <= gives a trailing separator an empty last entry, so "7_12#" is refused.
    while (from <= text.size()) {
        size_t to = text.find_first_of(separators, from);
        if (to == std::string::npos) to = text.size();
        const std::string entry = text.substr(from, to - from);
        const auto underscore = entry.find('_');
        if (underscore == std::string::npos || underscore + 1 >= entry.size()) return false;
        // Digits are checked from the first '_' on, so "a_b_3" fails at the 'b'.
        for (size_t i = underscore + 1; i < entry.size(); ++i)
            if (entry[i] < '0' || entry[i] > '9') return false;
        from = to + 1;
    }
    return true;
}

void Flag(const Json& s, const char* key, bool& target) {
    auto it = s.find(key);
    if (it == s.end()) return;
    if (it->is_boolean()) target = it->get<bool>();
    else Warn(key);
}

void Seconds(const Json& s, const char* key, double& target) {
    auto it = s.find(key);
    if (it == s.end()) return;
    // Zero is allowed; for several of these times it switches the timer off.
    if (it->is_number() && it->get<double>() >= 0) target = it->get<double>();
    else Warn(key);
}

void Whole(const Json& s, const char* key, std::int32_t& target, std::int32_t least) {
    auto it = s.find(key);
    if (it == s.end()) return;
    // The range is checked on 64 bits before the value is narrowed to 32.
    if (it->is_number_integer() && it->get<std::int64_t>() >= least && it->get<std::int64_t>() <= 1'000'000)
        target = it->get<std::int32_t>();
    else Warn(key);
}

void Entries(const Json& s, const char* key, std::string& target, const std::string& separators) {
    auto it = s.find(key);
    if (it == s.end()) return;
    if (it->is_string() && IsEntryList(it->get<std::string>(), separators)) target = it->get<std::string>();
    else Warn(key);
}
}  // namespace

EmbeddedLeaderboardOptions EmbeddedLeaderboardOptions::FromJson(const Json& section) {
    EmbeddedLeaderboardOptions o;
    if (!section.is_object()) return o;
    Flag(section, "enabled", o.enabled);
    // At least 1, because the leaderboard takes id 0 to mean none yet.
    Whole(section, "firstId", o.firstId, 1);
    Seconds(section, "announceSeconds", o.announceSeconds);
    Seconds(section, "runningSeconds", o.runningSeconds);
    Entries(section, "opponents", o.opponents, "#");
    Seconds(section, "opponentStepSeconds", o.opponentStepSeconds);
    // At least 1, because the opponents' gain is a remainder of division by this number.
    Whole(section, "opponentStepPoints", o.opponentStepPoints, 1);
    Entries(section, "rewards", o.rewards, "^&");
    Flag(section, "showRewardsAsGifts", o.showRewardsAsGifts);
    Flag(section, "autoTrigger", o.autoTrigger);
    Flag(section, "endGivesReward", o.endGivesReward);
    Flag(section, "forceShowAtEnd", o.forceShowAtEnd);
    Seconds(section, "expirySeconds", o.expirySeconds);
    Seconds(section, "nextSeconds", o.nextSeconds);
    return o;
}

}  // namespace Platform::Sdk
