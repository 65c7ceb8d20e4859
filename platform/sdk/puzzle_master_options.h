#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform::Sdk {

// The "puzzleMaster" entry of the "sdk" section of platform.json: the SDK's daily goal ladder.
//
//   "puzzleMaster": {
//     "enabled": true,            (false: the SDK never starts a day, the game shows nothing)
//     "goals": [{"target": 5, "reward": "3.3_50#3.2_10", "reveal": 1}, ...],
//     "showFtue": true,           (the first-time explanation, until the game reports it seen)
//     "autoTrigger": false,       (asks the game once a day to open its goals popup by itself)
//     "tickSeconds": 1            (how often the SDK looks at the device clock for midnight)
//   }
//
// The shipped defaults start a day from the first start. A day ends at the device's local
// midnight; the reached goals left unclaimed are then handed back as expiry rewards.
struct PuzzleMasterGoalOptions {
    std::int32_t target = 0;
    // Reward tokens joined by '#', as the game parses them.
    std::string reward;
    // 0: the rewards stay in a closed gift box until claimed.
    std::int32_t reveal = 1;
};

struct PuzzleMasterOptions {
    bool enabled = true;
    std::vector<PuzzleMasterGoalOptions> goals{
        {5, "3.3_50#3.2_10", 1},
        {10, "3.1_5#3.6_900_2", 1},
        {15, "3.3_150#3.7_1800_2", 0},
        {25, "3.1_15#3.3_300", 1},
    };
    bool showFtue = true;
    bool autoTrigger = false;
    double tickSeconds = 1.0;

    // An entry of the wrong kind keeps its default, with a warning naming it; a goal with a
    // negative or missing target is dropped with a warning.
    static PuzzleMasterOptions FromJson(const nlohmann::json& section);
};

}  // namespace Platform::Sdk
