/*
 * Keeps level strings as one JSON record in the preferences, with at most one entry per level
 * number. Reads go through Load, which repairs and rewrites what it finds, so even a lookup can
 * change the preferences. Changes follow one path: load the record, edit its list, and hand it to
 * Write, which cleans it again before storing it.
 */
#include "content/levels/saved_sdk_level_store.h"

#include <algorithm>
#include <set>

#include "content/levels/level_text.h"
#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "engine/prefs/preferences.h"

namespace Orvyn::CoreGame {

using Engine::PlayerPrefs;

bool SavedSdkLevelStore::Sanitise(SavedSdkLevelData& data) {
    bool changed = false;
    std::vector<SavedSdkLevelEntry> kept;
    for (auto& entry : data.levels) {
        std::string trimmed = LevelText::Trim(entry.levelString);
        if (entry.levelNo < 1 || trimmed.empty()) {
            changed = true;
            continue;
        }
        // This comparison has to come before the next line moves the trimmed string away.
        if (trimmed != entry.levelString) changed = true;
        kept.push_back({entry.levelNo, std::move(trimmed)});
    }
    // Of entries sharing a level number the last in the list stays, in its own place.
    std::set<std::int32_t> seen;
    std::vector<SavedSdkLevelEntry> unique;
    // Walking backwards makes the last duplicate the first one seen. From 5:a, 7:b, 5:c this
    // collects 5:c and 7:b, and the reversal below restores the order to 7:b, 5:c.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (seen.insert(it->levelNo).second) {
            unique.push_back(std::move(*it));
        } else {
            changed = true;
        }
    }
    std::reverse(unique.begin(), unique.end());
    data.levels = std::move(unique);
    return changed;
}

std::optional<SavedSdkLevelData> SavedSdkLevelStore::Load() {
    if (!PlayerPrefs::HasKey(SavedSdkLevelDataPrefsKey)) return std::nullopt;
    const std::string raw = PlayerPrefs::GetString(SavedSdkLevelDataPrefsKey);
    std::optional<SavedSdkLevelData> data;
    // A blank value is not parsed at all; it takes the same path as JSON that cannot be read.
    if (!LevelText::Trim(raw).empty()) data = Engine::EngineJson::FromJson<SavedSdkLevelData>(raw);
    if (!data) {
        Engine::Log::Warning("[GameContentHandler] Saved SDK level data could not be read and was discarded.");
        PlayerPrefs::DeleteKey(SavedSdkLevelDataPrefsKey);
        PlayerPrefs::Save();
        return std::nullopt;
    }
    bool changed = false;
    if (data->levels.empty() && data->levelNo >= 1 && !LevelText::Trim(data->levelString).empty()) {
        // The single-entry form becomes an ordinary list entry before the clean-up, so the rest of
        // the class deals only with the list.
        data->levels.push_back({data->levelNo, data->levelString});
        changed = true;
    }
    if (Sanitise(*data)) changed = true;
    // Write gets a copy, so the record returned here keeps its single-entry fields even though the
    // stored one has them reset.
    if (changed) Write(*data);
    if (data->levels.empty()) return std::nullopt;
    return data;
}

std::optional<std::string> SavedSdkLevelStore::GetLevel(std::int32_t levelNo) {
    const auto data = Load();
    if (!data) return std::nullopt;
    // Load leaves each level number at most once, so the first match is the only one.
    for (const auto& entry : data->levels)
        if (entry.levelNo == levelNo) return entry.levelString;
    return std::nullopt;
}

void SavedSdkLevelStore::SaveLevel(std::int32_t levelNo, const std::string& levelString) {
    const std::string trimmed = LevelText::Trim(levelString);
    // Unusable input leaves an entry already stored for that level as it was.
    if (levelNo < 1 || trimmed.empty()) return;
    SavedSdkLevelData data = Load().value_or(SavedSdkLevelData{});
    auto found = std::find_if(data.levels.begin(), data.levels.end(),
                              [levelNo](const SavedSdkLevelEntry& entry) { return entry.levelNo == levelNo; });
    if (found != data.levels.end()) {
        found->levelString = trimmed;
    } else {
        data.levels.push_back({levelNo, trimmed});
    }
    Write(std::move(data));
}

void SavedSdkLevelStore::RemoveBelow(std::int32_t currentLevel) {
    auto data = Load();
    if (!data) return;
    const auto before = data->levels.size();
    // The current level itself stays: with currentLevel 12, entries 10 and 11 go and 12 is kept.
    std::erase_if(data->levels, [currentLevel](const SavedSdkLevelEntry& entry) { return entry.levelNo < currentLevel; });
    if (data->levels.size() != before) Write(std::move(*data));
}

void SavedSdkLevelStore::Write(SavedSdkLevelData data) {
    Sanitise(data);
    // An empty list removes the key instead of storing an empty record, so the next Load stops at
    // its HasKey check.
    if (data.levels.empty()) {
        PlayerPrefs::DeleteKey(SavedSdkLevelDataPrefsKey);
    } else {
        data.levelNo = -1;
        data.levelString.clear();
        PlayerPrefs::SetString(SavedSdkLevelDataPrefsKey, Engine::EngineJson::ToJson(data));
    }
    PlayerPrefs::Save();
}

}  // namespace Orvyn::CoreGame
