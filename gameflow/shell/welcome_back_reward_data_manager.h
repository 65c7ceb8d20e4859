#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::CoreGame {

// The saved welcome-back record: when the player last counted as logged in. The minimum date
// means never recorded.
struct WelcomeBackRewardsPlayerData {
    Engine::DateTime LastLoginTime;

    bool IsLastLoginRecorded() const { return LastLoginTime.Ticks() != 0; }
};
MZ_JSON_RECORD(WelcomeBackRewardsPlayerData, LastLoginTime)

// The process-wide state of the welcome-back data manager, in one object so tests can reset it.
struct WelcomeBackRewardDataManagerState {
    bool loaded = false;
    std::optional<WelcomeBackRewardsPlayerData> data;
};

// Keeps the welcome-back record as the JSON file "WelcomeBackRewardDataManager", loaded once;
// on that first load a record of the older preferences key is imported, and the key is
// deleted only once the record has reached the file.
class WelcomeBackRewardDataManager {
    static inline WelcomeBackRewardDataManagerState state_{};

public:
    WelcomeBackRewardDataManager() = delete;

    static constexpr const char* DataId = "WelcomeBackRewardDataManager";
    static constexpr const char* LegacyKey = "WelcomeBackRewardPlayerData";
    static constexpr std::string_view DeserializeErrorFormat = "Failed to deserialize WelcomeBackReward data: {0}";

    // The record; a new empty one (not kept) when there is none.
    static WelcomeBackRewardsPlayerData GetData();
    // Keeps the record and saves it; whether the file was written.
    static bool SetData(const WelcomeBackRewardsPlayerData& data);
    static bool SaveData();

    static std::string SerializeData(const WelcomeBackRewardsPlayerData& data);
    // None for an empty text; none, logged, for a text that cannot be read.
    static std::optional<WelcomeBackRewardsPlayerData> DeserializeData(const std::string& text);

    static void EnsureDataLoaded();

    static WelcomeBackRewardDataManagerState& State() { return state_; }
    // As a new process finds it: nothing loaded.
    static void ResetState() { state_ = WelcomeBackRewardDataManagerState{}; }
};

}  // namespace Orvyn::CoreGame
