/*
 * Turns remote configuration text into rows and settles which row applies. Init falls back to the
 * built-in text when parsing fails, then passes the rows' variant names to ChooseVariantRow. The
 * index it returns is kept for SelectedConfig, through which the tracker reads its unlock rules.
 */
#include "gameflow/popups/popup_last_open_tracker_config.h"

#include "engine/core/log.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::CoreGame {

namespace {
constexpr const char* kLogPrefix = "[PopupLastOpenTrackerConfig] ";
}

std::optional<std::vector<PopupLastOpenTrackerConfigData>> PopupLastOpenTrackerConfig::Parse(const std::string& text) {
    return Foundation::JsonSerializationService::Service().Deserialize<std::vector<PopupLastOpenTrackerConfigData>>(text);
}

void PopupLastOpenTrackerConfig::Init(const std::string& configString) {
    std::optional<std::vector<PopupLastOpenTrackerConfigData>> rows = Parse(configString);
    if (!rows) {
        // A configuration that cannot be read must not stop the remote configurations after
        // it: the built-in rows apply.
        Engine::Log::Warning(std::string(kLogPrefix) + "configuration text could not be read; using the default");
        rows = Parse(defaultConfigString);
    }
    // If the default text fails as well, the list is empty, no row is selected and the tracker's
    // IsSystemUnlocked reports locked.
    configList = rows ? std::move(*rows) : std::vector<PopupLastOpenTrackerConfigData>{};
    selected_.reset();

    std::vector<std::string> rowVariants;
    for (const auto& row : configList) rowVariants.push_back(row.ABTestType);
    const std::size_t row = ChooseVariantRow(rowVariants);
    if (!configList.empty()) selected_ = row;
}

void PopupLastOpenTrackerConfig::GenerateJSON() {
    defaultConfigString = Foundation::JsonSerializationService::Service().Serialize(configList);
}

void PopupLastOpenTrackerConfig::LoadFromJSON() {
    if (auto rows = Parse(defaultConfigString)) {
        configList = std::move(*rows);
        // SelectedConfig indexes without a range check, so an index beyond the new list is
        // dropped. One still in range is kept by position; the variant is not chosen again.
        if (selected_ && *selected_ >= configList.size()) selected_.reset();
    } else {
        Engine::Log::Warning(std::string(kLogPrefix) + "default configuration text could not be read");
    }
}

}  // namespace Orvyn::CoreGame
