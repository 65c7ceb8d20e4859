#pragma once

#include <cstdint>
#include <string_view>

namespace Orvyn::Foundation {

// The player actions published on the task bus. The numbers are stored in save files and
// remote configuration: never renumber. 15 and 16 are unused.
enum class TaskID : std::int32_t {
    None = 0,
    CoinSpend = 1,
    CoinEarn = 2,
    GemSpend = 3,
    GemEarn = 4,
    EnergyEarn = 5,
    EnergySpend = 6,
    ServeOrder = 7,
    ServeItems = 8,  // never published
    Merge = 9,
    WatchAds = 10,
    BurstBubbles = 11,
    LeafEarn = 12,
    LeafSpend = 13,
    ItemSpawnByEnergy = 14,
    MergeManiaProgression = 17,
};

// The enumerator's name, for log lines; "None" for a number that names no action.
std::string_view TaskIDName(TaskID id);

// Progress of one task; saved as its number.
enum class TaskState : std::int32_t {
    None = 0,
    Running = 1,
    Claimed = 2,
    Unclaimed = 3,  // target reached, reward not taken yet
};

}  // namespace Orvyn::Foundation
