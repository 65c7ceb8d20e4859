/*
 * Counts taps against a cyclic table of cooldowns. Init or LoadData supplies the table and has to
 * come before OnItemSpawn, which starts nothing while the table is empty. The counters live in one
 * record, which GetTimerPlayerData writes out as JSON and LoadData takes back only when its
 * version matches.
 */
#include "board/generators/simple_source_timer.h"

#include "engine/core/log.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::CoreGame {

void SimpleSourceTimer::Init(const std::vector<ItemTimerData>& table, std::int32_t version) {
    table_ = table;
    timerPlayerData = TimerPlayerData{};
    timerPlayerData.dataVersion = version;
}

bool SimpleSourceTimer::LoadData(const std::string& json, const std::vector<ItemTimerData>& table,
                                 std::int32_t version) {
    auto saved = Foundation::JsonSerializationService::Service().Deserialize<TimerPlayerData>(json);
    if (!saved || saved->dataVersion != version) {
        Engine::Log::Warning("SimpleSourceTimer: the saved cool-down record (version " +
                             (saved ? std::to_string(saved->dataVersion) : std::string("unreadable")) +
                             ") does not fit the table of version " + std::to_string(version) +
                             "; the table starts again");
        Init(table, version);
        return false;
    }
    timerPlayerData = *saved;
    table_ = table;
    return true;
}

void SimpleSourceTimer::OnItemSpawn() {
    if (table_.empty()) {
        Engine::Log::Error("SimpleSourceTimer: the cool-down table is empty; no cooldown starts");
        return;
    }
    const auto size = static_cast<std::int32_t>(table_.size());
    // A loaded record may name an entry this table does not have, so an index outside 0 to size -
    // 1 falls back to the first entry before it is used.
    if (timerPlayerData.currentTimerIndex < 0 || timerPlayerData.currentTimerIndex >= size)
        timerPlayerData.currentTimerIndex = 0;
    timerPlayerData.itemCount += 1;
    const ItemTimerData& entry = table_[static_cast<std::size_t>(timerPlayerData.currentTimerIndex)];
    // With a spawnCount of 3, the first two taps end here and the third starts the cooldown.
    if (timerPlayerData.itemCount < entry.spawnCount) return;
    timerPlayerData.runningCoolDownTimerData = entry;
    timerPlayerData.itemCount = 0;
    Engine::Log::Info("StartTimer " + std::to_string(entry.seconds));
    // The state moves on before the callback runs, so a listener already sees the next entry
    // awaited. In a table of three, index 2 wraps to 0.
    timerPlayerData.currentTimerIndex = (timerPlayerData.currentTimerIndex + 1) % size;
    if (onStartTimer) onStartTimer(entry.seconds);
}

std::string SimpleSourceTimer::GetTimerPlayerData() const {
    return Foundation::JsonSerializationService::Service().Serialize(timerPlayerData);
}

}  // namespace Orvyn::CoreGame
