#pragma once

#include <optional>
#include <string>

#include "features/daily_tasks/daily_task_player_data.h"

namespace Orvyn::Feature::DailyTask {

// The saved day set, read once per process: the file "DailyTaskDataManager", else (once) the
// legacy preference "DailyTaskplayerData", deleted only after its record was written. No
// record (after a pass end) is saved as the JSON null value.
class DailyTaskDataManager {
public:
    static constexpr const char* kDataId = "DailyTaskDataManager";
    static constexpr const char* kLegacyPrefsKey = "DailyTaskplayerData";

    static const std::optional<DailyTaskSystemPlayerData>& GetData();
    // Replaces the record and saves it; false while saving is deferred (first-time tutorial)
    // or when the write failed. A running set writes into the record it replaces: drop the set
    // first.
    static bool SetData(const std::optional<DailyTaskSystemPlayerData>& data);
    // The cached record, which the running set writes into; Save writes it as it is.
    static std::optional<DailyTaskSystemPlayerData>& MutableData();
    static bool Save();
    // The record as its file text.
    static std::string ToText(const std::optional<DailyTaskSystemPlayerData>& data);
    // A new process (tests).
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static std::optional<DailyTaskSystemPlayerData> Deserialize(const std::string& text);
    static inline bool loaded_ = false;
    static inline std::optional<DailyTaskSystemPlayerData> data_;
};

}  // namespace Orvyn::Feature::DailyTask
