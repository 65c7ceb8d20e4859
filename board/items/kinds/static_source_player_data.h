#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "persistence/gameplay/item_player_data.h"

namespace Orvyn::CoreGame {

// The saved record of the static generators. A new record has no bag until the generator
// fills it.
struct StaticSourcePlayerData : Persistence::BaseItemPlayerData {
    std::vector<std::string> remainingItemSpawn;
    // The stored timestamp at which the current cool-down began.
    double coolDownStartTime = 0;
    // The number of the current bag, 1 for the first.
    std::int32_t coolDownCount = 0;
    bool canSpawn = false;

    // A uniformly random entry of the bag, taken out (its first occurrence) and returned; an
    // empty bag gives "".
    std::string GetRandomItem(Engine::RandomSource& random = Engine::Random::Source()) {
        if (remainingItemSpawn.empty()) return {};
        const int index = random.Range(0, static_cast<int>(remainingItemSpawn.size()));
        const std::string id = remainingItemSpawn[static_cast<std::size_t>(index)];
        remainingItemSpawn.erase(std::find(remainingItemSpawn.begin(), remainingItemSpawn.end(), id));
        return id;
    }
};
MZ_JSON_RECORD_DERIVED(StaticSourcePlayerData, Persistence::BaseItemPlayerData, remainingItemSpawn, coolDownStartTime,
                       coolDownCount, canSpawn)

}  // namespace Orvyn::CoreGame
