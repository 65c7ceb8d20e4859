#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::Feature::PoolParty {

// One opponent as the race screen draws it.
struct PoolPartyBotState {
    std::string botId;
    std::string botProfileId;
    std::string botframeId;
};

// The race as the race screen keeps it: its own copy, which lags behind the manager's record
// until an animation brings it up to date, so the screen can play the step from the old state.
struct PoolPartyRaceState {
    // Milestones served so far (0 to 7), also the tube the player stands on.
    std::int32_t currentMileStoneIndex = 0;
    // The items the current milestone's order asks for, and its timer.
    std::vector<std::string> itemIds;
    Engine::DateTime startTime;
    Engine::DateTime endTime;
    // Players before the first milestone and after each of the seven; the last is the winners.
    std::vector<std::int32_t> playerRemainingOnMilestone;
    std::vector<PoolPartyBotState> botDataList;
    bool isRaceCompleted = false;
    bool isPayingUser = false;

    // The minutes the current milestone was given (end minus start).
    double TimeGivenMinutes() const { return (endTime - startTime).TotalMinutes(); }
};

// What the event's views read of the manager and hand back to it. Found through the component
// library at every use; without one the views show nothing and their buttons do nothing.
class IPoolPartyViewSource {
public:
    virtual ~IPoolPartyViewSource() = default;

    // The energy the winners share.
    virtual std::int32_t GrandPrize() const = 0;
    virtual bool IsEventRunning() const = 0;
    virtual bool IsEventExpired() const = 0;
    virtual bool CanAnnouncement() const = 0;
    virtual bool CanShowCoreIcon() const = 0;
    // The coming window's start, and the end of the window the record belongs to.
    virtual Engine::DateTime EventStartTime() const = 0;
    virtual Engine::DateTime CurrentEventEndTime() const = 0;
    virtual bool IsRaceStarted() const = 0;
    virtual bool IsCurrentOrderTimedOut() const = 0;
    // The manager's race as it stands now; an empty race without one.
    virtual PoolPartyRaceState RaceState() const = 0;
    // The minutes the current milestone was given.
    virtual double CurrentOrderTimeInMinutes() const = 0;
    // A bot's picture and frame; none for an id nothing answers.
    virtual Engine::Sprite* ProfileSprite(const std::string& profileId) const = 0;
    virtual Engine::Sprite* FrameSprite(const std::string& frameId) const = 0;
    // Whether the merge board is the screen shown.
    virtual bool IsInCoreGame() const = 0;

    // The player joined (the gathering's continue).
    virtual void StartEvent() = 0;
    // Shrinks the manager's bots as if the milestone after `previous` had passed.
    virtual void RemoveBotDataFromList(std::int32_t current, std::int32_t previous) = 0;
    // After a failed race: the spent-energy counter as if the threshold was met, the race
    // dropped and the event evaluated again, so the player may join once more.
    virtual void RestartAfterFailedRace() = 0;
    virtual void EndEvent() = 0;
    // The event evaluated again (the next window at once).
    virtual void Init() = 0;
    // Counts down to the coming window's start, then evaluates the event.
    virtual void StartEventCountdown() = 0;
    // The popups waiting for the energy threshold are dropped: the player opened one by hand.
    virtual void ClearAutoPopups() = 0;
    // The window's countdown on a button ran out.
    virtual void OnEventTimeExpired() = 0;
};

}  // namespace Orvyn::Feature::PoolParty
