#pragma once

// Records shared by the JSON tests: one of nearly every field kind, as the game declares them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Engine::JsonTestRecords {

enum class Kind { First = 0, Fifth = 5 };

struct Reward {
    std::string rewardId;
    int quantity = 1;
    friend bool operator==(const Reward&, const Reward&) = default;
};
MZ_JSON_RECORD(Reward, rewardId, quantity)

struct Sample {
    int count = 0;
    std::string name = "none";
    float ratio = 0.1f;
    double exact = 0.5;
    bool on = false;
    Kind kind = Kind::Fifth;
    Reward reward;
    std::vector<Reward> rewards;
    std::vector<int> numbers;
    std::vector<std::vector<int>> grid{{1}};
    std::map<std::string, int> table{{"a", 1}};
    std::optional<std::string> note;
    std::optional<int> maybe = 3;
    long long big = 0;
    int intorduced = 2;  // misspelt as the saved data has it
    friend bool operator==(const Sample&, const Sample&) = default;
};
MZ_JSON_RECORD(Sample, count, name, ratio, exact, on, kind, reward, rewards, numbers, grid, table, note, maybe, big,
               intorduced)

}  // namespace Engine::JsonTestRecords
