#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Engine {
class Object;
}

namespace Orvyn::MetaGame::DogRescue {

// What the bar on the board, the play and end popups and the icon ask of the event: the goal
// set in use, the record's counts, the remaining time and the handler's steps they hand on to
// (the claim of owed goals, the reset when the end popup closes). Found through the component
// library at every use; without one the views show nothing and their taps do nothing.
class IDogRescueViewSource {
public:
    using TimerTick = std::function<void(const std::string& remainingTime)>;

    virtual ~IDogRescueViewSource() = default;

    // The goals of the set in use; 0 without a set.
    virtual std::int32_t NumberOfGoals() const = 0;
    // The goal at the index: the last goal at or past the end; 0 and no rewards without a set.
    virtual std::int32_t GoalCountAt(std::int32_t index) const = 0;
    virtual std::vector<Foundation::RewardData> GoalRewardsAt(std::int32_t index) const = 0;
    // The record's counts: goals whose rewards were granted, goals reached (the index of the
    // goal being filled) and the tokens inside the goal being filled; 0 without a record.
    virtual std::int32_t CurrentRewardIndex() const = 0;
    virtual std::int32_t CurrentLevel() const = 0;
    virtual std::int32_t ActualProgress() const = 0;
    virtual bool IsEventComplete() const = 0;
    // The record is started and its end flow has not run.
    virtual bool IsEventStaredButNotEnded() const = 0;
    // The window is open, the level has unlocked it and the goals are not all reached.
    virtual bool IsEventRunning() const = 0;
    // The time to the window's end as the handler's timer writes it ("1d 3h", "40s").
    virtual std::string EndTimeString() const = 0;
    // The handler's one-second tick with the remaining-time text, heard while the owner lives;
    // the owner removes it again.
    virtual void SubscribeTimerTick(const Engine::Object* owner, TimerTick onTick) = 0;
    virtual void UnSubscribeTimerTick(const Engine::Object* owner) = 0;

    // Claims every owed goal through the common reward popup, then runs the follow-up (at once
    // when nothing is owed).
    virtual void ClaimRemainingReward(std::function<void()> followUp) = 0;
    // Starts over once the window's end has passed; nothing before.
    virtual void ResetEvent() = 0;

    // Rewards are owed while fewer goals were granted than reached.
    bool IsRewardRemaining() const { return CurrentRewardIndex() < CurrentLevel(); }
};

}  // namespace Orvyn::MetaGame::DogRescue
