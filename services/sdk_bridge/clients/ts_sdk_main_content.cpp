/*
 * Keeps a bounded cache of level records sent by the SDK and answers the game's level requests
 * from it. Records come in as text through AddLevels, which merges them by level number and can
 * save the cache to the preferences; LoadData feeds the saved text back through the same method.
 * GetLevelData reads the cache and on a miss asks the SDK and returns nothing, so a later call
 * finds the level once it has been delivered. The cache and the asset folder path have separate
 * locks, which are not held together.
 */
#include "services/sdk_bridge/clients/ts_sdk_main_content.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/client_text.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/string_parse_to_data_type.h"
#include "services/sdk_bridge/track/shared_tracker.h"
#include "services/sdk_bridge/track/track_text.h"

namespace Orvyn::TessaraSdk {

namespace {

namespace fs = std::filesystem;
using Track::TrackText::SplitKeepEmpty;

constexpr const char* kPrefix = "TessaraSDK: Kivra: MainContent: ";

std::unique_ptr<TsSdkMainContent>& Slot() {
    static std::unique_ptr<TsSdkMainContent> slot;
    return slot;
}

std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

// A name the SDK gives for a file of its asset folder stays inside it: relative, and no
// part of it steps up.
bool StaysInside(std::string_view name) {
    const fs::path path{std::string(name)};
    // Joining a folder with an absolute or rooted name discards the folder, so such a name would
    // point wherever it likes.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole path parts: "a/../b.png" is refused even though it would resolve inside the
    // folder, while "a..b.png" passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

// ---- The SDK's class ----

TsSdkMainContentAndroid& TsSdkMainContentAndroid::Instance() {
    static TsSdkMainContentAndroid instance;
    return instance;
}

TsSdkMainContentAndroid::TsSdkMainContentAndroid() : native_(Platform::Sdk::SdkClasses::kMainContent) {}

void TsSdkMainContentAndroid::FetchLevelData(std::int32_t levelNumber, std::int32_t currentLevelNumber) {
    GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling fetchLevelData: ",
                      "TessaraSDK: Kivra: Exception while calling FetchLevelData: ",
                      [&] { native_.Call("fetchLevelData", {levelNumber, currentLevelNumber}); });
}

std::string TsSdkMainContentAndroid::GetDownloadedPathForAssets() {
    return GuardedNativeCall("TessaraSDK: Kivra: Android Exception while calling getDownloadedPathForAssets: ",
                             "TessaraSDK: Kivra: Exception while calling GetDownloadedPathForAssets: ", std::string(),
                             [&] { return native_.Call<std::string>("getDownloadedPathForAssets"); });
}

// ---- The client ----

TsSdkMainContent& TsSdkMainContent::Instance() {
    // The first use may come from the SDK's thread as well as the main thread.
    std::lock_guard lock(SlotLock());
    auto& slot = Slot();
    if (!slot) slot.reset(new TsSdkMainContent());
    return *slot;
}

void TsSdkMainContent::ResetForTesting() {
    std::lock_guard lock(SlotLock());
    Slot().reset(new TsSdkMainContent());
}

void TsSdkMainContent::Initialize() {
    // The saved path is loaded first and the SDK asked second, so a fresh answer replaces the
    // saved one and an empty answer leaves it in place.
    LoadData();
    GetDownloadedPathForAssets();
}

void TsSdkMainContent::HandleMainContentVariantUserStatus(bool fireTracking) {
    SetToMainContentVariantUserStatus();
    SetFireTrackingState(fireTracking);
}

void TsSdkMainContent::HandleMainContentLevelAsString(const std::string& levels) {
    SetToMainContentVariantUserStatus();
    AddLevels(levels, true);
}

std::string TsSdkMainContent::DirectoryPath() const {
    std::lock_guard lock(_pathLock);
    return _directoryPath;
}

void TsSdkMainContent::GetDownloadedPathForAssets() {
    // The SDK is called before the lock is taken, so readers of the path do not wait for a native
    // call.
    std::string path = TsSdkMainContentAndroid::Instance().GetDownloadedPathForAssets();
    if (path.empty()) return;
    std::lock_guard lock(_pathLock);
    _directoryPath = std::move(path);
}

void TsSdkMainContent::FetchLevelData(std::int32_t levelNumber, std::int32_t currentLevelNumber) {
    TsSdkMainContentAndroid::Instance().FetchLevelData(levelNumber, currentLevelNumber);
}

void TsSdkMainContent::AddLevels(std::string_view levels, bool save) {
    if (levels.empty()) return;
    try {
        std::lock_guard lock(_levelsLock);
        for (const auto& entry : SplitKeepEmpty(levels, '^')) {
            const auto fields = SplitKeepEmpty(entry, '|');
            // A record that is too short is skipped alone; the others in the same text are still
            // merged.
            if (fields.size() < 3) continue;
            TsSdkMainContentData record;
            record.LevelNumber = StringParseToDataType::ParseToInt(fields[0]);
            record.LevelData = fields[1];
            record.LevelAssets = fields[2];
            // The fourth field is optional: "12|data|a.png:b.png" is level 12 with two assets and
            // no restart, and so is a flag that does not parse.
            record.RestartNow = fields.size() > 3 && ClientText::ParseBool(fields[3]).value_or(false);
            auto cached = std::find_if(_levels.begin(), _levels.end(),
                                       [&](const auto& level) { return level.LevelNumber == record.LevelNumber; });
            if (cached == _levels.end()) {
                _levels.push_back(std::move(record));
                continue;
            }
            // Content that changed under a level in play has to be restarted, whatever the SDK says.
            if (cached->LevelData != record.LevelData || cached->LevelAssets != record.LevelAssets)
                record.RestartNow = true;
            *cached = std::move(record);
        }
        try {
            // At most one record goes per call, the one with the lowest level number, which can be
            // the one just added.
            if (_levels.size() > kCacheLevels) {
                auto lowest = std::min_element(_levels.begin(), _levels.end(), [](const auto& a, const auto& b) {
                    return a.LevelNumber < b.LevelNumber;
                });
                _levels.erase(lowest);
            }
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string(kPrefix) + "RemoveLevel: exception: " + e.what());
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(kPrefix) + "AddLevels: exception: " + e.what());
        // Records merged before the exception stay in memory, but neither the path request nor the
        // save below is reached.
        return;
    }
    // The cache lock ended with the try block; SaveData takes it again itself.
    if (DirectoryPath().empty()) GetDownloadedPathForAssets();
    if (save) SaveData();
}

std::vector<std::string> TsSdkMainContent::AssetPaths(std::string_view assets, std::int32_t levelNumber) const {
    // Read once, so the paths of one answer share a folder even if the SDK reports a new one
    // meanwhile.
    const fs::path folder{DirectoryPath()};
    std::vector<std::string> paths;
    for (const auto& name : SplitKeepEmpty(assets, ':')) {
        // An empty name, as in "a.png::b.png", would otherwise yield the folder itself as an
        // asset.
        if (name.empty()) continue;
        if (!StaysInside(name)) {
            Engine::Log::Error(std::string(kPrefix) + "GetLevelData: asset '" + name + "' of level " +
                               std::to_string(levelNumber) + " leaves the asset folder; dropped");
            continue;
        }
        paths.push_back((folder / name).string());
    }
    return paths;
}

std::optional<TsSdkGameMainContentData> TsSdkMainContent::GetLevelData(std::int32_t levelNumber,
                                                                       std::int32_t currentLevelNumber) {
    if (!_mainContentOnFromSdk.load()) return std::nullopt;
    const bool fireTracking = _fireTracking.load();
    std::optional<TsSdkMainContentData> found;
    {
        std::lock_guard lock(_levelsLock);
        auto cached = std::find_if(_levels.begin(), _levels.end(),
                                   [&](const auto& level) { return level.LevelNumber == levelNumber; });
        if (cached != _levels.end()) {
            // Copied before the flag is cleared, so a restart is reported to one caller only; the
            // next request for the same level gets false unless a new record sets it again.
            found = *cached;
            cached->RestartNow = false;
        }
    }
    if (!found) {
        // Called after the cache lock is released, so an answer that reaches AddLevels from
        // another thread does not have to wait for this call to return.
        FetchLevelData(levelNumber, currentLevelNumber);
        return std::nullopt;
    }
    TsSdkGameMainContentData answer;
    answer.LevelData = found->LevelData;
    answer.LevelAssets = AssetPaths(found->LevelAssets, levelNumber);
    answer.RestartNow = found->RestartNow;
    if (fireTracking) {
        Track::SharedTracker tracker;
        tracker.Parent = "feature";
        tracker.S(1) = "main_content";
        tracker.S(2) = "main_content_game_fetch";
        // The requested level comes first: level 12 asked for while level 10 is current gives
        // "12_10".
        tracker.S(3) = std::to_string(levelNumber) + "_" + std::to_string(currentLevelNumber);
        tracker.S(4) = found->LevelData;
        // Tracks the asset text as the SDK sent it, not the resolved paths, so names dropped by
        // AssetPaths still show up here.
        tracker.S(5) = found->LevelAssets;
        tracker.S(6) = ClientText::Flag(found->RestartNow);
        tracker.SendTracking();
    }
    return answer;
}

void TsSdkMainContent::SaveData() {
    std::string text;
    {
        std::lock_guard lock(_levelsLock);
        for (const auto& level : _levels) {
            if (!text.empty()) text += '^';
            // Writes the same four fields that AddLevels reads, with '^' between records, so a
            // change to either side has to be made in both.
            text += std::to_string(level.LevelNumber) + "|" + level.LevelData + "|" + level.LevelAssets + "|" +
                    ClientText::Flag(level.RestartNow);
        }
    }
    // The text and the path are taken on the calling thread and travel by value; later changes to
    // the cache do not alter what this task writes.
    MainThreadExecutor::RunOnMainThread([text, path = DirectoryPath()] {
        Engine::PlayerPrefs::SetString(kDataKey, text);
        Engine::PlayerPrefs::SetString(kPathKey, path);
        Engine::PlayerPrefs::Save();
        Engine::Log::Info(std::string(kPrefix) + kDataKey + " saved: " + text);
        Engine::Log::Info(std::string(kPrefix) + kPathKey + " saved: " + path);
    });
}

void TsSdkMainContent::LoadData() {
    const std::string data = Engine::PlayerPrefs::GetString(kDataKey, "");
    // One record at a time, so the cache's bound holds after each, as it did when they came.
    for (const auto& record : SplitKeepEmpty(data, '^'))
        if (!record.empty()) AddLevels(record, false);
    // Applied after the records, because AddLevels may already have asked the SDK for a path while
    // none was known; a saved path replaces that answer.
    const std::string path = Engine::PlayerPrefs::GetString(kPathKey, "");
    if (!path.empty()) {
        std::lock_guard lock(_pathLock);
        _directoryPath = path;
    }
    Engine::Log::Info(std::string(kPrefix) + kDataKey + " loaded: " + data);
    Engine::Log::Info(std::string(kPrefix) + kPathKey + " loaded: " + path);
}

std::vector<TsSdkMainContentData> TsSdkMainContent::CachedLevels() const {
    std::lock_guard lock(_levelsLock);
    // Sorts a copy, so the cache itself keeps the order in which the levels came.
    auto levels = _levels;
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.LevelNumber < b.LevelNumber; });
    return levels;
}

}  // namespace Orvyn::TessaraSdk
