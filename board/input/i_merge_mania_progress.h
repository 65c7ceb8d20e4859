#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

namespace Orvyn::CoreGame {

// What a goal of the merge-mania event counts; the values are the event's.
enum class EventGoalType : std::int32_t {
    MergeItem = 1,
};

// The merge-mania event's progress, which arrives with the weekly events. It counts only while
// the event runs and its goal is the given one. Found in the scene library; without one
// nothing is counted.
class IMergeManiaProgress {
public:
    virtual ~IMergeManiaProgress() = default;
    // `position` is where the event's token toast shows.
    virtual void IncreaseRemainingProgress(const Engine::Vector3& position, EventGoalType goalType,
                                           std::int32_t value) = 0;
};

}  // namespace Orvyn::CoreGame
