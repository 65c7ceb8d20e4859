#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Events::BalloonRise {

// One milestone of the road as the views draw it.
struct RoadMilestone {
    // 1-based.
    std::int32_t level = 0;
    // The total points needed to reach it.
    std::int32_t value = 0;
    std::vector<Foundation::RewardData> rewards;
};

// What the popup, the board widget and the event button read of the manager and hand back to
// it. Found through the component library at every use (the scene's balloon rise views part
// answers it over the manager); without one the views show nothing and their chains end, so a
// view never blocks the screen waiting for an answer.
class IBalloonRiseViewSource {
public:
    virtual ~IBalloonRiseViewSource() = default;

    // ---- The current window ----
    // The milestones of the set in use, ascending; empty without a set.
    virtual std::vector<RoadMilestone> Milestones() const = 0;
    // The record's counts (0 without a record): points applied to the road, points collected
    // from balloons and not yet applied, the last paid milestone's level (0 for none).
    virtual std::int32_t ProgressPoint() const = 0;
    virtual std::int32_t RemainingPointToAdd() const = 0;
    virtual std::int32_t LastClaimedMilestoneLevel() const = 0;
    virtual Engine::DateTime EventEndTime() const = 0;

    // ---- The manager's steps the views hand on to ----
    // Grants the milestones' merged rewards and applies the pending points.
    virtual void GiveReward(const std::vector<Foundation::RewardData>& rewards) = 0;
    // Applies the pending points without a payment.
    virtual void UpdatePoint() = 0;
    // Ends the event once the window is over or every milestone is paid.
    virtual void CheckForEndEvent() = 0;

    // ---- Derived ----
    // The milestone of a level; null for none.
    static const RoadMilestone* MilestoneOf(const std::vector<RoadMilestone>& road, std::int32_t level) {
        for (const RoadMilestone& m : road)
            if (m.level == level) return &m;
        return nullptr;
    }
    bool IsAllMileStoneClaimed() const {
        const std::vector<RoadMilestone> road = Milestones();
        return !road.empty() && LastClaimedMilestoneLevel() >= road.back().level;
    }
};

}  // namespace Orvyn::Events::BalloonRise
