#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

// One cached level as the SDK pushed it.
struct TsSdkMainContentData {
    std::int32_t LevelNumber = -1;
    std::string LevelData;
    // File names separated by ':'.
    std::string LevelAssets;
    bool RestartNow = false;
    bool operator==(const TsSdkMainContentData&) const = default;
};

// What the game receives for a level.
struct TsSdkGameMainContentData {
    std::string LevelData;
    // Full paths inside the SDK's asset folder.
    std::vector<std::string> LevelAssets;
    bool RestartNow = false;
};

// The SDK's main content class.
class TsSdkMainContentAndroid {
public:
    static TsSdkMainContentAndroid& Instance();  // Static: native calls, no component.
    void FetchLevelData(std::int32_t levelNumber, std::int32_t currentLevelNumber);
    // "" when the SDK cannot answer.
    std::string GetDownloadedPathForAssets();

private:
    TsSdkMainContentAndroid();
    NativeSingleton native_;
};

// The game's side of the SDK's remote levels: a cache of at most a few pushed levels, kept in
// the preferences store, handed out while the SDK has remote content on for this user, and a
// request to the SDK for a level it does not hold. Pushes arrive on the SDK's thread; the
// cache is guarded by its lock, and the preferences are written on the main thread only.
class TsSdkMainContent {
public:
    static constexpr const char* kDataKey = "TSSdk_MainContentData";
    static constexpr const char* kPathKey = "TSSdk_MainContentPath";
    // After a batch, one level (the lowest) goes when the cache holds more than this.
    static constexpr size_t kCacheLevels = 3;

    static TsSdkMainContent& Instance();  // Static: the SDK clients and the boot, no component.
    static void ResetForTesting();

    // Once, at the SDK's start: the saved cache, then the asset folder.
    void Initialize();
    bool isMainContentInfraOnFromSDK() const { return _mainContentOnFromSdk.load(); }
    // None while remote content is off, and for a level not cached (which is then asked of
    // the SDK). A cached level's restart flag is handed out once.
    std::optional<TsSdkGameMainContentData> GetLevelData(std::int32_t levelNumber, std::int32_t currentLevelNumber);
    void FetchLevelData(std::int32_t levelNumber, std::int32_t currentLevelNumber);
    void GetDownloadedPathForAssets();
    // Writes the cache and the folder in the next frame, on the main thread.
    void SaveData();
    void LoadData();
    void SetToMainContentVariantUserStatus() { _mainContentOnFromSdk = true; }
    void SetFireTrackingState(bool fire) { _fireTracking = fire; }

    // SDK to game, on the SDK's thread.
    void HandleMainContentVariantUserStatus(bool fireTracking);
    void HandleMainContentLevelAsString(const std::string& levels);

    // "number|level|assets|restart" records joined by '^'.
    void AddLevels(std::string_view levels, bool save);

    // What the cache holds, in level order (tests, developer tools).
    std::vector<TsSdkMainContentData> CachedLevels() const;
    std::string DirectoryPath() const;
    bool FireTracking() const { return _fireTracking.load(); }

private:
    TsSdkMainContent() = default;
    // The folder joined with each name that stays inside it; a name that would leave it
    // (absolute, "..") is dropped with an error line.
    std::vector<std::string> AssetPaths(std::string_view assets, std::int32_t levelNumber) const;

    std::atomic<bool> _mainContentOnFromSdk{false};
    std::atomic<bool> _fireTracking{false};
    mutable std::mutex _pathLock;
    std::string _directoryPath;
    mutable std::mutex _levelsLock;
    // Kept in arrival order: the saved text lists them as the cache holds them.
    std::vector<TsSdkMainContentData> _levels;
};

}  // namespace Orvyn::TessaraSdk
