#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "features/food_truck/food_truck_event_player_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::FoodTruckEvent {

// What the race view, its lanes, the popups, the event button and the board widget read of the
// race manager and hand back to it. Found through the component library at every use; without
// one the views show nothing and their chains end, so a view never blocks the screen waiting
// for an answer.
class IFoodTruckViewSource {
public:
    virtual ~IFoodTruckViewSource() = default;

    // ---- The current race ----
    // 0-based; past the last race once every race has closed.
    virtual std::int32_t CurrentRaceIndex() const = 0;
    // The score at which a racer finishes; 0 without a current race.
    virtual std::int32_t CurrentRaceGoal() const = 0;
    // The rewards of a place (1 to 3) of the current race; empty for another place.
    virtual std::vector<Foundation::RewardData> RewardsOfRank(std::int32_t rank) const = 0;
    // The score and place of a racer (0 and 1 when not in a race, -1 for a place not racing).
    virtual std::int32_t GetScoreAccordingToPlayerName(PlayerID playerID) const = 0;
    virtual std::int32_t GetRankAccordingToPlayerName(PlayerID playerID) const = 0;
    // The player's pending energy, not yet in the score (the board widget shows both).
    virtual std::int32_t PendingScore() const = 0;
    virtual bool IsEventEnd() const = 0;
    virtual Engine::DateTime EventEndTime() const = 0;
    // The sprite id of a racer's picture (the bot profiles' image at its index; 0 is the player's).
    virtual std::string AvatarOf(const PlayerRaceData& racer) const = 0;

    // ---- The manager's steps the views hand on to ----
    // Brings the player's pending score and the bots' scripted pace up to date.
    virtual void UpdatePlayersScore() = 0;
    virtual void OnPlayerReachedGoal(PlayerID playerID) = 0;
    virtual void CheckForEndRace() = 0;
    // The rank view's claim once its flights have gone: the manager grants and closes the race.
    virtual void ClaimRankReward() = 0;
    virtual void StartRace() = 0;
    virtual void ShowEventPopup() = 0;
    virtual void ShowEventEndPopup() = 0;
    virtual void ResetEvent() = 0;
};

}  // namespace Orvyn::Events::FoodTruckEvent
