/*
 * Brings a loaded food truck record back to a state the race code can work with. The race's start
 * time decides which racer data may exist: a race needs a sound racer list, and no race means no
 * racers and no places. Scores and places are looked at only after that question is settled,
 * because a dropped race leaves none to mend.
 */
#include "features/food_truck/food_truck_data_manager.h"

#include <set>
#include <string>
#include <vector>

namespace Orvyn::Events::FoodTruckEvent {

namespace {

// A number read from the disk can lie outside the enum, so the id is compared as an integer.
bool IsPlayerId(PlayerID id) {
    const auto value = static_cast<std::int32_t>(id);
    return value >= static_cast<std::int32_t>(PlayerID::You) && value <= static_cast<std::int32_t>(PlayerID::Bot4);
}

// The player first, then bots, each id once and a known one.
bool IsSoundRacerList(const std::vector<PlayerRaceData>& racers) {
    // The test for an empty list has to come first, as front() needs an element.
    if (racers.empty() || racers.front().playerID != PlayerID::You) return false;
    std::set<PlayerID> seen;
    for (const PlayerRaceData& racer : racers)
        if (!IsPlayerId(racer.playerID) || !seen.insert(racer.playerID).second) return false;
    return true;
}

}  // namespace

void FoodTruckDataManager::Repair(FoodTruckEventPlayerData& record) {
    Clamp("CurrentRaceIndex", record.CurrentRaceIndex, 0, kMaxCount);
    Clamp("remainToAddScore", record.remainToAddScore, 0, kMaxCount);

    const bool inRace = record.RaceStartTime != Engine::DateTime::MinValue();
    if (inRace && !IsSoundRacerList(record.playerRaceDataList)) {
        ReportRepaired("playerRaceDataList",
                       "is not the player followed by distinct bots; the race is dropped and the player is between races");
        // The start time and both lists are reset together, otherwise the record would still claim
        // a race without racers. CurrentRaceIndex and remainToAddScore keep their clamped values.
        record.RaceStartTime = Engine::DateTime::MinValue();
        record.playerRaceDataList.clear();
        record.playerNamesByRank.clear();
        return;
    }
    if (!inRace && (!record.playerRaceDataList.empty() || !record.playerNamesByRank.empty())) {
        ReportRepaired("playerRaceDataList", "holds racers while the player is in no race; they are dropped");
        record.playerRaceDataList.clear();
        record.playerNamesByRank.clear();
        return;
    }
    for (std::size_t i = 0; i < record.playerRaceDataList.size(); ++i)
        Clamp("playerRaceDataList[" + std::to_string(i) + "].playerScore", record.playerRaceDataList[i].playerScore, 0,
              kMaxCount);

    // The first sound entries are kept in their order: with all five racing, Bot2, Bot2, You,
    // Bot1, Bot3 becomes Bot2, You, Bot1.
    std::vector<PlayerID> places;
    for (PlayerID id : record.playerNamesByRank) {
        const bool known = record.Racer(id) != nullptr;
        bool repeated = false;
        for (PlayerID kept : places) repeated = repeated || kept == id;
        if (known && !repeated && places.size() < FoodTruckEventPlayerData::kRankedPlaces) places.push_back(id);
    }
    // Entries are only ever left out, so equal sizes mean an unchanged list and nothing to report.
    if (places.size() != record.playerNamesByRank.size()) {
        ReportRepaired("playerNamesByRank", "holds " + std::to_string(record.playerNamesByRank.size()) +
                                                " places, some repeated, past the third or of no racer; " +
                                                std::to_string(places.size()) + " are kept");
        record.playerNamesByRank = std::move(places);
    }
}

}  // namespace Orvyn::Events::FoodTruckEvent
