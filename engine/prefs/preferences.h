#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "engine/json/ordered_map.h"

namespace Engine {

// The key-value preferences store: each key holds one slot at a time, an integer (32-bit),
// a float or a text. Setting a key replaces whatever slot it held; reading it as another
// kind gives the default.
//
// Kept in one JSON file ("PlayerPrefs.json") in the given folder, read once at construction
// and written, atomically, only by Save and only when something changed. Each entry records
// its kind, so a restart gives back exactly the slots that were saved (floats bit for bit).
// A file that cannot be read is logged, moved aside as "PlayerPrefs.json.corrupt" (nothing is
// lost) and the store starts empty. Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";

    explicit Preferences(std::filesystem::path folder);

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Whatever slot the key holds.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last load or save. False when the
    // write failed; the changes then stay pending for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Slot = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Put(std::string_view key, Slot slot);
    void SetAside(std::string_view reason);
    const Slot* Find(std::string_view key) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    OrderedMap<std::string, Slot> entries_;
    bool dirty_ = false;
};

// The process-wide store in the persistent data folder (DataPath::Persistent()), made on first
// use. When the persistent folder changes, the next call opens the store of the new folder
// (unsaved changes of the old one are dropped).
struct PlayerPrefs {
    static void SetInt(std::string_view key, std::int32_t value) { Instance().SetInt(key, value); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Instance().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Instance().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Instance().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Instance().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Instance().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Instance().HasKey(key); }
    static void DeleteKey(std::string_view key) { Instance().DeleteKey(key); }
    static void DeleteAll() { Instance().DeleteAll(); }
    // With the save writer started the store is only marked for saving: it is written once, at
    // the end of the frame (or at a flush), however often the frame saves it; true then.
    static bool Save();
    // Saves the store if one was opened; never opens (or creates) a data folder. The frame
    // loop calls it when the application pauses or quits.
    static bool SaveIfOpen();

    // Drops the current store without saving; the next call reads the file again, as after a
    // restart.
    static void Reload();
    static Preferences& Instance();
};

}  // namespace Engine
