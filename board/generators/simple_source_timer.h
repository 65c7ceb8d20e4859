#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/generators/new_simple_source_item_data_so.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// Where the weighted generator stands in its cool-down table.
struct TimerPlayerData {
    std::int32_t dataVersion = 0;
    // Taps since the last cooldown.
    std::int32_t itemCount = 0;
    // The entry whose spawnCount is awaited.
    std::int32_t currentTimerIndex = 0;
    // The entry of the cooldown that runs or ran last.
    ItemTimerData runningCoolDownTimerData;
};
MZ_JSON_RECORD(TimerPlayerData, dataVersion, itemCount, currentTimerIndex, runningCoolDownTimerData)

// Counts the weighted generator's taps against its cyclic cool-down table and says when a
// cooldown starts and how long it lasts.
class SimpleSourceTimer {
public:
    // The seconds of a cooldown that starts.
    std::function<void(std::int32_t)> onStartTimer;

    // The table from its first entry, every counter at 0.
    void Init(const std::vector<ItemTimerData>& table, std::int32_t version);
    // The saved counters against the asset's table. A record of another version, or one that
    // does not read, cannot be counted against this table: the timer starts again from the
    // asset (logged), and false is returned.
    bool LoadData(const std::string& json, const std::vector<ItemTimerData>& table, std::int32_t version);
    // One tap; the tap that completes the awaited entry starts its cooldown.
    void OnItemSpawn();
    std::string GetTimerPlayerData() const;

    std::int32_t RunningCoolDownTime() const { return timerPlayerData.runningCoolDownTimerData.seconds; }
    const Foundation::RewardData& RunningCoolDownCost() const {
        return timerPlayerData.runningCoolDownTimerData.rechargeCost;
    }
    const TimerPlayerData& PlayerData() const { return timerPlayerData; }

private:
    std::vector<ItemTimerData> table_;
    TimerPlayerData timerPlayerData;
};

}  // namespace Orvyn::CoreGame
