#pragma once

#include <optional>
#include <string>

#include "features/daily_reward/daily_reward_player_data.h"

namespace Orvyn::Feature::DailyReward {

// The saved calendar, read once per process: the file "DailyRewardDataManager", else (once)
// the legacy preference "DailyRewardPlayerData", deleted only after its record was written.
// The record stays on the device; it is no part of the cloud copy.
class DailyRewardDataManager {
public:
    static constexpr const char* kDataId = "DailyRewardDataManager";
    static constexpr const char* kLegacyPrefsKey = "DailyRewardPlayerData";

    // The record, or none before the first start of the feature (or after a text that did not read).
    static const std::optional<DailyRewardPlayerData>& GetData();
    // Replaces the record and saves it; false while saving is deferred (first-time tutorial)
    // or when the write failed.
    static bool SetData(const DailyRewardPlayerData& data);
    static bool SaveData(const DailyRewardPlayerData& data);
    // Empty text gives none; text that does not read is logged and gives none.
    static std::optional<DailyRewardPlayerData> DeserializeData(const std::string& data);
    static std::string SerializeData(const DailyRewardPlayerData& data);
    // A new process (tests).
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static inline bool _isLoaded = false;
    static inline std::optional<DailyRewardPlayerData> _data;
};

}  // namespace Orvyn::Feature::DailyReward
