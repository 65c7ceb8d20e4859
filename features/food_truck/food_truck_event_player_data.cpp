/*
 * Looks up racers and finishers by id with plain linear scans, so the first match wins, and keeps
 * a finisher from being listed twice.
 */
#include "features/food_truck/food_truck_event_player_data.h"

#include <algorithm>

namespace Orvyn::Events::FoodTruckEvent {

void FoodTruckEventPlayerData::AddPlayerNameByRank(PlayerID playerID) {
    if (!HasRanked(playerID)) playerNamesByRank.push_back(playerID);
}

bool FoodTruckEventPlayerData::HasRanked(PlayerID playerID) const {
    return std::find(playerNamesByRank.begin(), playerNamesByRank.end(), playerID) != playerNamesByRank.end();
}

// An id with no racer is ignored. The score is written as given, without the goal cap or the rise
// second.
void FoodTruckEventPlayerData::UpdateScore(PlayerID playerID, std::int32_t score) {
    if (PlayerRaceData* racer = Racer(playerID)) racer->playerScore = score;
}

// The pointer reaches into playerRaceDataList, so adding racers or clearing the list invalidates
// it.
PlayerRaceData* FoodTruckEventPlayerData::Racer(PlayerID playerID) {
    for (PlayerRaceData& racer : playerRaceDataList)
        if (racer.playerID == playerID) return &racer;
    return nullptr;
}

const PlayerRaceData* FoodTruckEventPlayerData::Racer(PlayerID playerID) const {
    for (const PlayerRaceData& racer : playerRaceDataList)
        if (racer.playerID == playerID) return &racer;
    return nullptr;
}

}  // namespace Orvyn::Events::FoodTruckEvent
