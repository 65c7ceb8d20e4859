#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "features/food_truck/food_truck_bot_data.h"
#include "features/food_truck/player_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::FoodTruckEvent {

// What a finishing place pays (ranks 1 to 3 are the rewarded places).
struct RaceRewardData {
    std::int32_t rank = 0;
    std::vector<Foundation::RewardData> rewards;
};
MZ_JSON_RECORD(RaceRewardData, rank, rewards)

// One race of the event: the score at which a racer finishes, what the places pay and the
// bots in the order they join it.
struct RaceData {
    std::int32_t raceGoal = 0;
    std::vector<RaceRewardData> raceRewardDataList;
    std::vector<FoodTruckBotData> foodTruckBotDataList;

    // The rewards of the first entry of that rank; none when no entry has it.
    const std::vector<Foundation::RewardData>* GetRewardsByRank(std::int32_t rank) const;
    // The first bot of that id; none when the race has no such bot.
    const FoodTruckBotData* GetFoodTruckBotDataByPlayerName(PlayerID playerID) const;
};
MZ_JSON_RECORD(RaceData, raceGoal, raceRewardDataList, foodTruckBotDataList)

}  // namespace Orvyn::Events::FoodTruckEvent
