#pragma once

// What the tests of damaged saved records do to the data folder, as an editor of the files or a
// crash would: read and write one text entry of the preferences file, and find the copies the
// game kept aside of a file it repaired.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/data_path.h"
#include "engine/prefs/preferences.h"

namespace SavedFilesEdits {

inline std::filesystem::path PrefsFile() {
    return Engine::DataPath::Persistent() / Engine::Preferences::kFileName;
}

// The text a preference entry of the file holds; none when the entry (or a readable file) is not there.
inline std::optional<std::string> PrefText(const std::string& key) {
    std::ifstream in(PrefsFile());
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    for (const auto& entry : document["entries"])
        if (entry["key"] == key && entry.contains("value") && entry["value"].is_string())
            return entry["value"].get<std::string>();
    return std::nullopt;
}

// Writes the text entry into the preferences file, adding it when it is not there.
inline void WritePrefText(const std::string& key, const std::string& text) {
    std::ifstream in(PrefsFile());
    nlohmann::json document = nlohmann::json::parse(in);
    in.close();
    bool found = false;
    for (auto& entry : document["entries"])
        if (entry["key"] == key) entry["type"] = "string", entry["value"] = text, found = true;
    if (!found) document["entries"].push_back({{"key", key}, {"type", "string"}, {"value", text}});
    std::ofstream(PrefsFile()) << document.dump(2);
}

// The copies kept beside the file ("<name>.<stamp>[-n].corrupt").
inline std::vector<std::filesystem::path> CopiesBeside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(file.filename().string()) && name.ends_with(".corrupt")) copies.push_back(entry.path());
    }
    return copies;
}

}  // namespace SavedFilesEdits
