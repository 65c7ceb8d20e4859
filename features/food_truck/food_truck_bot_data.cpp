#include "features/food_truck/food_truck_bot_data.h"

#include <algorithm>

#include "engine/random/random.h"

namespace Orvyn::Events::FoodTruckEvent {

std::int32_t FoodTruckBotData::GetNextUpdateSecond(std::int32_t currentSec, std::int32_t lastUpdatedSecond) const {
    for (const BotBehaviour& step : botBehaviour)
        if (lastUpdatedSecond < step.updateTimeInSec && step.updateTimeInSec <= currentSec) return step.updateTimeInSec;
    return lastUpdatedSecond;
}

std::int32_t FoodTruckBotData::GetExpectedScore(std::int32_t currentSec, std::int32_t currentScore,
                                                std::int32_t lastUpdatedSecond, Engine::RandomSource& random) const {
    if (lastUpdatedSecond >= GetNextUpdateSecond(currentSec, lastUpdatedSecond)) return currentScore;
    std::int32_t expected = currentScore;
    for (const BotBehaviour& step : botBehaviour) {
        if (step.updateTimeInSec > currentSec) break;
        // Every due step draws, the last one's draw stands; the range starts at the bot's own
        // score so a draw never lies below it.
        const std::int32_t low = std::max(currentScore, step.minExpectedScore);
        expected = random.Range(low, step.maxExpectedScore);
    }
    return expected;
}

}  // namespace Orvyn::Events::FoodTruckEvent
