#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// The level strings the SDK handed out, kept in the preferences so that a level in play
// survives a restart even when the SDK no longer serves it.
struct SavedSdkLevelEntry {
    std::int32_t levelNo = -1;
    std::string levelString;
};
MZ_JSON_RECORD(SavedSdkLevelEntry, levelNo, levelString)

struct SavedSdkLevelData {
    // The older single-entry form, read only when levels is empty.
    std::int32_t levelNo = -1;
    std::string levelString;
    std::vector<SavedSdkLevelEntry> levels;
};
MZ_JSON_RECORD(SavedSdkLevelData, levelNo, levelString, levels)

class SavedSdkLevelStore {
public:
    static constexpr const char* SavedSdkLevelDataPrefsKey = "GameContentHandler_SavedSdkLevelData";

    // None without a key or entries; an unreadable value is deleted (logged).
    static std::optional<SavedSdkLevelData> Load();
    static std::optional<std::string> GetLevel(std::int32_t levelNo);
    static void SaveLevel(std::int32_t levelNo, const std::string& levelString);
    static void RemoveBelow(std::int32_t currentLevel);

    // Drops empty, blank and sub-1 entries, trims the strings, and of entries sharing a level
    // keeps the last; true when anything changed.
    static bool Sanitise(SavedSdkLevelData& data);

private:
    static void Write(SavedSdkLevelData data);
};

}  // namespace Orvyn::CoreGame
