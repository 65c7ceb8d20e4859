#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Chooses the content variant once per run and answers the level string of a level: from the
// SDK's main content when it serves the AB1 variant (kept in the preferences so that a level
// in play survives a restart), else from the variant's shipped level text. Hands the variant's
// content-source payload to the source parser.
class GameContentHandler : public KestrunFramework::CustomBehaviour, public IGameContentHandler {
public:
    // ---- Set by the scene builder ----
    std::string gameContentSourceRuntimeKey = "game_content_source_var1";
    std::string gameContentKey = "game_content";
    std::string controlSourceContentData;
    std::string ab1SourceContentData;
    // Level texts, relative to the data folder; empty for none.
    std::string controlLevelsJsonFile;
    std::string ab1LevelsJsonFile;

    // ---- Diagnostics for the content tracking record ----
    bool LastInfraOn = false;
    bool LastLevelDataReturnedLevel = false;
    bool LastLevelRestartNow = false;
    std::int64_t LastGetLevelDataCallTimestamp = 0;

    // IGameContentHandler
    void Init() override;
    void OnLevelComplete(std::int32_t currentLevelNo) override;

    bool TryGetLevelString(std::int32_t levelNo, std::string& levelEntry);
    std::string GetLevelString(std::int32_t levelNo);
    std::int32_t GetLevelCount();

    bool TryGetSourceContentPayload(std::string& payloadRaw);
    bool TryGetControlSourceContentPayload(std::string& payloadRaw) const;

    static std::vector<std::string> GetABTestTypes();

    const std::string& CurrentVariant() const { return _cachedCurrentVariant; }
    bool IsAb1VariantSelected() const;
    bool IsDataFromSdk() const { return _isDataFromSdk; }

private:
    std::int32_t CurrentLevel() const;
    std::optional<std::string> TryGetSdkLevelData(std::int32_t levelNo, std::int32_t currentLevelNo);
    void CacheSdkLevelData(std::int32_t levelNo, const std::string& levelString, bool persist);
    // The lines of the variant's text, read once; none when the asset is missing or blank.
    const std::vector<std::string>* LevelLines(const std::string& variant);

    std::string _cachedCurrentVariant;
    bool _isDataFromSdk = false;
    std::int32_t _cachedSdkLevelNo = -1;
    std::string _cachedSdkLevelString;
    std::map<std::string, std::optional<std::vector<std::string>>> _levelLines;
};

}  // namespace Orvyn::CoreGame
