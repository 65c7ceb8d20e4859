#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "features/food_truck/player_id.h"

namespace Orvyn::Events::FoodTruckEvent {

// One racer of the current race, kept in the record.
struct PlayerRaceData {
    PlayerID playerID = PlayerID::You;
    // "You" for the player; a bot's name from the bot profiles.
    std::string playerName;
    // Index into the bot profiles' images (0, the player's own picture, for the player).
    std::int32_t avatarIndex = 0;
    // The race second at which a bot's score last rose; -1 before its first rise.
    std::int32_t LastUpdatedTimeInSec = -1;
    // Never above the race goal.
    std::int32_t playerScore = 0;

    PlayerRaceData() = default;
    PlayerRaceData(PlayerID id, std::string name, std::int32_t avatar, std::int32_t score)
        : playerID(id), playerName(std::move(name)), avatarIndex(avatar), playerScore(score) {}

    // A higher score is taken with the second it rose at; a lower or equal one changes nothing.
    void UpdatePlayerScoreWithTime(std::int32_t score, std::int32_t seconds) {
        if (score <= playerScore) return;
        playerScore = score;
        LastUpdatedTimeInSec = seconds;
    }
};
MZ_JSON_RECORD(PlayerRaceData, playerID, playerName, avatarIndex, LastUpdatedTimeInSec, playerScore)

// The saved record of one event window ("FoodTruckDataManager"); the keys are the field names,
// in this order, and are the file's format.
struct FoodTruckEventPlayerData {
    // Start of the window this record belongs to.
    Engine::DateTime eventStartTime = Engine::DateTime::MinValue();
    // The current race's index in the event's race list.
    std::int32_t CurrentRaceIndex = 0;
    // When the player joined the current race; the minimum date while the player is in none.
    Engine::DateTime RaceStartTime = Engine::DateTime::MinValue();
    // Energy spent since the player's score was last brought up to date.
    std::int32_t remainToAddScore = 0;
    // The announcement popup was queued in this announcement period.
    bool IsEventAnnounced = false;
    // The window was entered and its start reported.
    bool isEventStart = false;
    // The event is over for this window.
    bool isEventEnd = false;
    // The racers that reached the goal, in finishing order; at most 3.
    std::vector<PlayerID> playerNamesByRank;
    // The racers of the current race: the player first, then the bots in the race's order.
    std::vector<PlayerRaceData> playerRaceDataList;

    static constexpr std::size_t kRankedPlaces = 3;

    // Appends the id unless it is there already.
    void AddPlayerNameByRank(PlayerID playerID);
    bool HasRanked(PlayerID playerID) const;
    // Sets the score of the first racer of that id.
    void UpdateScore(PlayerID playerID, std::int32_t score);
    // The first racer of that id; none when absent.
    PlayerRaceData* Racer(PlayerID playerID);
    const PlayerRaceData* Racer(PlayerID playerID) const;
};
MZ_JSON_RECORD(FoodTruckEventPlayerData, eventStartTime, CurrentRaceIndex, RaceStartTime, remainToAddScore,
               IsEventAnnounced, isEventStart, isEventEnd, playerNamesByRank, playerRaceDataList)

}  // namespace Orvyn::Events::FoodTruckEvent
