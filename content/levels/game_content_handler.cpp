/*
 * Settles the content variant and hands out level strings and source payloads for it. Init has to
 * run first: it takes the variant from an override, the SDK's main content or a saved SDK level,
 * and leaves the outcome in _cachedCurrentVariant and _isDataFromSdk, which the getters read. When
 * AB1 is served by the SDK, a level is looked up in the one-level cache, the SDK and the saved
 * store, in that order, and the shipped lines answer when none of them has it. OnLevelComplete
 * then discards the cached level once play has moved past it.
 */
#include "content/levels/game_content_handler.h"

#include <algorithm>

#include "content/levels/ab_test_constants.h"
#include "content/levels/level_text.h"
#include "content/levels/saved_sdk_level_store.h"
#include "content/levels/ts_sdk_content.h"
#include "contracts/popups/i_ab_test_handler.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/time/clock.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame {

using KestrunFramework::ComponentId;

std::vector<std::string> GameContentHandler::GetABTestTypes() {
    return {ComponentId::None, AbTestConstants::CONTROL, AbTestConstants::AB1};
}

bool GameContentHandler::IsAb1VariantSelected() const { return _cachedCurrentVariant == AbTestConstants::AB1; }

// Falls back to 1, the lowest number TryGetLevelString accepts, when no level source is found.
std::int32_t GameContentHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 1;
}

void GameContentHandler::Init() {
    auto* abTests = FindOne<IABTestHandler>();
    // The test is registered before its player data is read further down, and only when the key is
    // still unknown, so a repeated Init adds no second entry.
    if (abTests && !abTests->HasABTest(gameContentKey)) {
        ABTest test{gameContentKey, {}};
        for (const auto& name : GetABTestTypes()) test.variants.emplace_back(name);
        abTests->AddABTest(test);
    }

    // Reset before the forced path can return early; otherwise a repeated Init could pair the new
    // variant with the SDK level of the former one.
    _isDataFromSdk = false;
    _cachedSdkLevelNo = -1;
    _cachedSdkLevelString.clear();
    LastInfraOn = false;

    const std::string forced = abTests ? abTests->GetABTestPlayerData(gameContentKey) : ComponentId::None;
    if (forced != ComponentId::None) {
        // Init ends here with _isDataFromSdk still false, so a forced AB1 takes its levels from
        // ab1LevelsJsonFile and its payload from ab1SourceContentData without asking the SDK.
        _cachedCurrentVariant = forced;
        Engine::Log::Info("[GameContentHandler] Variant " + forced + " forced by override.");
        return;
    }

    const std::int32_t current = CurrentLevel();
    SavedSdkLevelStore::RemoveBelow(current);
    // Control holds unless a usable string for the current level turns up, fresh or saved. Main
    // content being switched on is not enough by itself to select AB1.
    _cachedCurrentVariant = AbTestConstants::CONTROL;
    auto* sdk = FindOne<ITsSdkMainContent>();
    LastInfraOn = sdk && sdk->IsMainContentInfraOnFromSDK();
    if (LastInfraOn) {
        if (auto fromSdk = TryGetSdkLevelData(current, current)) {
            _cachedCurrentVariant = AbTestConstants::AB1;
            CacheSdkLevelData(current, *fromSdk, true);
        } else if (auto saved = SavedSdkLevelStore::GetLevel(current)) {
            _cachedCurrentVariant = AbTestConstants::AB1;
            // Not persisted, because the string has just come out of the store.
            CacheSdkLevelData(current, *saved, false);
        }
    }
    Engine::Log::Info("[GameContentHandler] Variant " + _cachedCurrentVariant +
                      (_isDataFromSdk ? " served by the SDK" : " from the shipped content") + " at level " +
                      std::to_string(current) + ".");
}

// Asks the SDK for one level and records the outcome in the public diagnostics. Without an SDK
// object only LastLevelDataReturnedLevel changes; the restart flag and the timestamp keep the
// values of the previous call.
std::optional<std::string> GameContentHandler::TryGetSdkLevelData(std::int32_t levelNo, std::int32_t currentLevelNo) {
    auto* sdk = FindOne<ITsSdkMainContent>();
    if (!sdk) {
        LastLevelDataReturnedLevel = false;
        return std::nullopt;
    }
    const auto record = sdk->GetLevelData(levelNo, currentLevelNo);
    LastLevelRestartNow = record && record->RestartNow;
    LastGetLevelDataCallTimestamp = Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds();
    // A record with blank level data counts as no level, so callers receive either nothing or a
    // non-empty trimmed string.
    std::string trimmed = record ? LevelText::Trim(record->LevelData) : std::string();
    LastLevelDataReturnedLevel = !trimmed.empty();
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

// The cache holds a single level: storing level 8 replaces level 7, and a later request for 7 goes
// back to the SDK. A number below 1 or a blank string leaves the cache and _isDataFromSdk as they
// were.
void GameContentHandler::CacheSdkLevelData(std::int32_t levelNo, const std::string& levelString, bool persist) {
    const std::string trimmed = LevelText::Trim(levelString);
    if (levelNo < 1 || trimmed.empty()) return;
    _cachedSdkLevelNo = levelNo;
    _cachedSdkLevelString = trimmed;
    _isDataFromSdk = true;
    if (persist) SavedSdkLevelStore::SaveLevel(levelNo, trimmed);
}

// Returns a pointer into _levelLines. Map nodes stay put when others are added, so the pointer
// remains good as long as the entry is not erased or replaced.
const std::vector<std::string>* GameContentHandler::LevelLines(const std::string& variant) {
    auto found = _levelLines.find(variant);
    if (found == _levelLines.end()) {
        const std::string* file = variant == AbTestConstants::CONTROL ? &controlLevelsJsonFile
                                  : variant == AbTestConstants::AB1   ? &ab1LevelsJsonFile
                                                                      : nullptr;
        std::optional<std::vector<std::string>> lines;
        if (file && !file->empty()) {
            const auto text = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / *file);
            if (text && !LevelText::Trim(*text).empty()) lines = LevelText::SplitLevelEntries(*text);
        }
        // A failed read is stored too, as an empty optional, so a missing or blank asset is not
        // read again on later calls.
        found = _levelLines.emplace(variant, std::move(lines)).first;
    }
    return found->second ? &*found->second : nullptr;
}

bool GameContentHandler::TryGetLevelString(std::int32_t levelNo, std::string& levelEntry) {
    levelEntry.clear();
    // Also guards CacheSdkLevelData, which ignores numbers below 1 and would leave another level's
    // string in the cache.
    if (levelNo < 1) return false;
    const std::int32_t current = CurrentLevel();
    if (IsAb1VariantSelected() && _isDataFromSdk) {
        SavedSdkLevelStore::RemoveBelow(current);
        std::optional<std::string> found;
        std::string source;
        if (_cachedSdkLevelNo == levelNo && !_cachedSdkLevelString.empty()) {
            found = _cachedSdkLevelString;
            source = "SDK cache";
        } else if (auto fromSdk = TryGetSdkLevelData(levelNo, current)) {
            // Caching first lets the next request for the same level be answered without the SDK,
            // and persisting lets the saved store answer when the SDK no longer does.
            CacheSdkLevelData(levelNo, *fromSdk, true);
            found = _cachedSdkLevelString;
            source = "SDK";
        } else if (auto saved = SavedSdkLevelStore::GetLevel(levelNo)) {
            CacheSdkLevelData(levelNo, *saved, false);
            found = _cachedSdkLevelString;
            source = "saved SDK level";
        }
        if (found) {
            levelEntry = *found;
            Engine::Log::Info("[GameContentHandler] Level string from " + source + " for level " +
                              std::to_string(levelNo) + " (" + _cachedCurrentVariant + "): " + levelEntry);
            return true;
        }
    }

    // Reached by control, by AB1 without SDK data, and by SDK-served AB1 when the cache, the SDK
    // and the store all lack the level. In that last case the AB1 text is used, not the control
    // one.
    const auto* lines = LevelLines(_cachedCurrentVariant);
    if (!lines) {
        Engine::Log::Warning("[GameContentHandler] Level text asset missing for variant " + _cachedCurrentVariant + ".");
        return false;
    }
    const auto line = LevelText::LineForLevel(*lines, levelNo);
    if (!line) return false;
    levelEntry = LevelText::Trim(*line);
    Engine::Log::Info("[GameContentHandler] Level string from level text for level " + std::to_string(levelNo) + " (" +
                      _cachedCurrentVariant + "): " + levelEntry);
    return true;
}

std::string GameContentHandler::GetLevelString(std::int32_t levelNo) {
    std::string entry;
    TryGetLevelString(levelNo, entry);
    return entry;
}

// Counts the shipped entries of the variant, even while the SDK serves the levels; 0 when the text
// is missing.
std::int32_t GameContentHandler::GetLevelCount() {
    const auto* lines = LevelLines(_cachedCurrentVariant);
    return lines ? static_cast<std::int32_t>(lines->size()) : 0;
}

void GameContentHandler::OnLevelComplete(std::int32_t currentLevelNo) {
    const std::int32_t level = std::max(1, currentLevelNo);
    SavedSdkLevelStore::RemoveBelow(level);
    // -1 marks an empty cache. With level 6 in play a cached 5 is dropped and a cached 6 stays.
    // _isDataFromSdk is left alone, so the next request still tries the SDK.
    if (_cachedSdkLevelNo >= 0 && _cachedSdkLevelNo < level) {
        _cachedSdkLevelNo = -1;
        _cachedSdkLevelString.clear();
    }
}

bool GameContentHandler::TryGetSourceContentPayload(std::string& payloadRaw) {
    payloadRaw.clear();
    const std::string& key = gameContentSourceRuntimeKey;
    std::string payload;
    // The variant is empty until Init has run, so an early call fails without a warning.
    if (_cachedCurrentVariant.empty()) return false;
    if (_cachedCurrentVariant == AbTestConstants::CONTROL) {
        payload = controlSourceContentData;
    } else if (_cachedCurrentVariant == AbTestConstants::AB1 && _isDataFromSdk) {
        const auto* runtimes = FindOne<ITsSdkRuntimes>();
        if (!runtimes) {
            Engine::Log::Warning("[GameContentHandler] SDK runtime instance is null for key " + key +
                                 ", falling back to bundled AB1 source payload.");
            payload = ab1SourceContentData;
        } else {
            payload = runtimes->GetRuntimeData(key);
            // A blank runtime value is treated like a missing runtime object: the bundled AB1
            // payload takes its place.
            if (LevelText::Trim(payload).empty()) {
                Engine::Log::Warning("[GameContentHandler] SDK runtime data is empty for key " + key +
                                     ", falling back to bundled AB1 source payload.");
                payload = ab1SourceContentData;
            }
        }
    } else if (_cachedCurrentVariant == AbTestConstants::AB1) {
        payload = ab1SourceContentData;
    } else {
        return false;
    }
    payloadRaw = LevelText::Trim(payload);
    if (payloadRaw.empty()) {
        Engine::Log::Warning("[GameContentHandler] Source payload is empty for variant " + _cachedCurrentVariant +
                             ". Serialized runtime key preserved as " + key + ".");
        return false;
    }
    return true;
}

// Reads the control payload whatever variant is selected, so it also works before Init.
bool GameContentHandler::TryGetControlSourceContentPayload(std::string& payloadRaw) const {
    payloadRaw = LevelText::Trim(controlSourceContentData);
    return !payloadRaw.empty();
}

}  // namespace Orvyn::CoreGame
