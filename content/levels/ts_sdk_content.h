#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvyn::CoreGame {

// One level as the in-house SDK's main content service hands it out.
struct TsSdkLevelData {
    std::string LevelData;
    std::vector<std::string> LevelAssets;
    bool RestartNow = false;
};

// The SDK's main content service. The SDK bridge implements it as a component of the scene
// library; without one, remote content counts as off and the shipped texts serve.
class ITsSdkMainContent {
public:
    virtual ~ITsSdkMainContent() = default;
    virtual bool IsMainContentInfraOnFromSDK() const = 0;
    // None when remote content is off or no level string is held for the level.
    virtual std::optional<TsSdkLevelData> GetLevelData(int levelNo, int currentLevelNo) = 0;
};

// The SDK's runtime data: named texts the SDK delivers at run time.
class ITsSdkRuntimes {
public:
    virtual ~ITsSdkRuntimes() = default;
    // "" when the SDK holds nothing under the key.
    virtual std::string GetRuntimeData(const std::string& key) const = 0;
};

}  // namespace Orvyn::CoreGame
