#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/time/date_time.h"
#include "features/merge_mania/event_goal_data_so.h"
#include "foundation/values/reward_records.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::MetaGame::MergeMania {

// What the bar, the play view and the end view ask of the event as it runs: the goal being
// filled, the record's progress, the window's end, and the handler's steps the views hand on
// to (a fill chain's next step, the end check, the reset at the end view's close). Found
// through the component library at every use; without one the views show nothing and their
// chain ends.
class IMergeManiaViewSource {
public:
    virtual ~IMergeManiaViewSource() = default;
    // The goal at the record's current index of the list in use; none past the last goal.
    virtual const EventGoalData* CurrentGoal() const = 0;
    // The reward of the last goal of the list in use; none without a list.
    virtual std::optional<Foundation::RewardData> LastReward() const = 0;
    // The record's points inside the goal being filled, and those still waiting for the bar.
    virtual std::int32_t ActualProgress() const = 0;
    virtual std::int32_t RemainToAddProgress() const = 0;
    virtual bool IsEventComplete() const = 0;
    // The window's end on the game clock's local time.
    virtual Engine::DateTime EventEndTime() const = 0;
    // The event point's picture (the data asset's goal sprite).
    virtual Engine::Sprite* GoalSprite() const = 0;

    // The handler's single wait routine: the bar hands on to it after each fill.
    virtual void WaitAndAddProgress(bool isTokenCollectAnimation, std::function<void()> onDone) = 0;
    virtual void CheckForEventEnd() = 0;
    virtual void ResetEvent() = 0;
};

}  // namespace Orvyn::MetaGame::MergeMania
