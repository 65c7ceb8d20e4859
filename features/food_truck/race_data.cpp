/*
 * Finds a race's rewards and bots by linear scan and hands out pointers into the race's own lists,
 * valid only while those lists stay unchanged.
 */
#include "features/food_truck/race_data.h"

namespace Orvyn::Events::FoodTruckEvent {

const std::vector<Foundation::RewardData>* RaceData::GetRewardsByRank(std::int32_t rank) const {
    for (const RaceRewardData& entry : raceRewardDataList)
        if (entry.rank == rank) return &entry.rewards;
    return nullptr;
}

const FoodTruckBotData* RaceData::GetFoodTruckBotDataByPlayerName(PlayerID playerID) const {
    for (const FoodTruckBotData& bot : foodTruckBotDataList)
        if (bot.botID == playerID) return &bot;
    return nullptr;
}

}  // namespace Orvyn::Events::FoodTruckEvent
