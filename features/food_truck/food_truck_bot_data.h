#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "features/food_truck/player_id.h"

namespace Engine {
class RandomSource;
}

namespace Orvyn::Events::FoodTruckEvent {

// One step of a bot's scripted pace: from updateTimeInSec seconds after the player joined the
// race, the bot's score is drawn between the two expected scores.
struct BotBehaviour {
    std::int32_t updateTimeInSec = 0;
    std::int32_t minExpectedScore = 0;
    std::int32_t maxExpectedScore = 0;
};
MZ_JSON_RECORD(BotBehaviour, updateTimeInSec, minExpectedScore, maxExpectedScore)

// A bot of one race (Bot1 to Bot4) and its pace, the steps in ascending updateTimeInSec.
struct FoodTruckBotData {
    PlayerID botID = PlayerID::Bot1;
    std::vector<BotBehaviour> botBehaviour;

    // The first step due since the last rise (lastUpdatedSecond < updateTimeInSec <=
    // currentSec), else lastUpdatedSecond itself.
    std::int32_t GetNextUpdateSecond(std::int32_t currentSec, std::int32_t lastUpdatedSecond) const;
    // currentScore when no step has become due since the last rise; otherwise one draw for
    // every step already due (from max(currentScore, minExpectedScore) inclusive to
    // maxExpectedScore exclusive, the lower bound when that range is empty), the last one
    // kept. The caller keeps it only when it rises, so a bot never falls back.
    std::int32_t GetExpectedScore(std::int32_t currentSec, std::int32_t currentScore, std::int32_t lastUpdatedSecond,
                                  Engine::RandomSource& random) const;
};
MZ_JSON_RECORD(FoodTruckBotData, botID, botBehaviour)

}  // namespace Orvyn::Events::FoodTruckEvent
