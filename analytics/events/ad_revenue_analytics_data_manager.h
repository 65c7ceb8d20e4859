#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Analytics {

// The revenue of one advert format since its last batch event.
struct AdRevenueAnalyticsPlayerData {
    std::string adType = "None";
    std::int32_t adCount = 0;
    double value = 0;

    void Reset() {
        adCount = 0;
        value = 0;
    }
};
MZ_JSON_RECORD(AdRevenueAnalyticsPlayerData, adType, adCount, value)

// The per-format accumulators, kept in "AdRevenueAnalyticsDataManager.json" so that a batch
// survives restarts. An older install kept them in the preferences; they move to the file
// once, and the preferences key goes only after the file holds them. Main thread only.
class AdRevenueAnalyticsDataManager {
public:
    static constexpr const char* DataId = "AdRevenueAnalyticsDataManager";
    static constexpr const char* LegacyPrefsKey = "AdRevenueAnalyticsPlayerData";

    // Loads on first use; the same list object until ResetState.
    static std::vector<AdRevenueAnalyticsPlayerData>& GetData();
    // Replaces the held list (an absent one becomes empty) and saves; whether the file was written.
    static bool SetData(const std::optional<std::vector<AdRevenueAnalyticsPlayerData>>& data);
    static bool SaveData();

    // A new process: forget what was loaded.
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static std::optional<std::vector<AdRevenueAnalyticsPlayerData>> DeserializeData(const std::optional<std::string>& text);
};

}  // namespace Orvyn::Analytics
