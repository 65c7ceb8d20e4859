#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/data/core_game_analytics_data.h"

namespace Orvyn::Analytics {

// Reads and writes the analytics record as one JSON file, "CoreGameAnalyticsData.json" in the
// "Analytics" folder of the game data storage, which answers a parked unsaved text first and
// parks writes while saving is held back.
class CoreGameAnalyticsDataManager {
public:
    CoreGameAnalyticsDataManager() = delete;

    static constexpr const char* DataFolderName = "Analytics";
    static constexpr const char* DataId = "CoreGameAnalyticsData";

    // The stored record; else the legacy entries imported once (their keys deleted only after
    // the imported record reached its file); else a fresh record, saved at once. Never fails.
    static CoreGameAnalyticsData LoadData(std::int32_t currentGems);
    // True only when the text reached its file (false while saving is held back).
    static bool SaveData(CoreGameAnalyticsData& data);
    // nullopt for an absent or blank text and, with the error line, for one that does not read.
    static std::optional<CoreGameAnalyticsData> DeserializeData(const std::optional<std::string>& text);
    static std::string SerializeData(const CoreGameAnalyticsData& data);
};

}  // namespace Orvyn::Analytics
