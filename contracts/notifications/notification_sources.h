#pragma once

#include <cstdint>
#include <string>

#include "engine/time/time_span.h"

namespace Orvyn::CoreGame {

// What the notification generators read from the features whose reminders they schedule.
// Each feature's component implements its interface and is found through the scene
// library when the game goes to the background; a generator whose feature is not in the
// scene schedules nothing.

// The energy handler.
class IEnergyRefillSource {
public:
    virtual ~IEnergyRefillSource() = default;
    // Seconds until the energy storage is full again; 0 or less when it is full.
    virtual double GetTotalSecondsToRefillEnergyStorage() const = 0;
};

// The daily deals.
class IDailyDealsRefresh {
public:
    virtual ~IDailyDealsRefresh() = default;
    // From the game clock's now to the deals' next refresh.
    virtual Engine::TimeSpan GetRemainingRefreshTime() const = 0;
};

// The daily reward.
class IDailyRewardReadiness {
public:
    virtual ~IDailyRewardReadiness() = default;
    // A reward waits to be collected and the player's level has unlocked the daily reward.
    virtual bool IsRewardReady() const = 0;
};

// The daily tasks.
class IDailyTaskProgress {
public:
    virtual ~IDailyTaskProgress() = default;
    // Tasks still running.
    virtual std::int32_t GetNumberOfRemainingTask() const = 0;
    // Tasks finished but not claimed (premium ones only once the premium pass is bought).
    virtual std::int32_t GetNumberOfUnclaimedTask() const = 0;
    // From the game clock's now to the tasks' next refresh.
    virtual Engine::TimeSpan GetRemainingRefreshTime() const = 0;
    virtual bool IsFinalRewardCollected() const = 0;
};

// The dog rescue event.
class IDogRescueEventWindow {
public:
    virtual ~IDogRescueEventWindow() = default;
    // The event is active and the player's level has unlocked it.
    virtual bool IsEventUnlocked() const = 0;
    // Whole seconds from the game clock's now to the event's start and end (negative when past).
    virtual std::int64_t GetEventStartTimeInSecond() const = 0;
    virtual std::int64_t GetEventEndTimeInSecond() const = 0;
};

// The hot plate event.
class IHotPlateAvailability {
public:
    virtual ~IHotPlateAvailability() = default;
    // Enabled and unlocked by the player's level.
    virtual bool IsEventAvailable() const = 0;
    // The free plate's cool-down is over.
    virtual bool IsFreeHotPlateAvailable() const = 0;
};

// The order handler of the merge board.
class IOrderReadiness {
public:
    virtual ~IOrderReadiness() = default;
    // At least one order can be served with what is on the board.
    virtual bool IsAnyOrderReady() const = 0;
};

// A board generator item with a cool-down, as its reminder knows it.
class ICoolDownSourceItem {
public:
    virtual ~ICoolDownSourceItem() = default;
    // The display name from the item's data asset.
    virtual std::string GetItemName() const = 0;
};

}  // namespace Orvyn::CoreGame
