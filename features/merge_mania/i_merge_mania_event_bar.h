#pragma once

#include <cstdint>
#include <functional>

namespace Orvyn::MetaGame::MergeMania {

struct EventGoalData;

// What the handler asks of merge mania's bar on the map screen (the bar view answers it, found
// in the scene library). The bar reads the goal, the record and the end time from the handler
// itself.
class IMergeManiaEventBar {
public:
    virtual ~IMergeManiaEventBar() = default;

    // Shows the goal being filled, its reward, the record's points in it and the countdown.
    virtual void SetView() = 0;
    virtual void ShowView() = 0;
    // Also releases the touch blocker of a running release routine.
    virtual void HideView() = 0;
    // The bar's object is active in the scene.
    virtual bool IsActive() const = 0;
    // Fills the bar to `progress` of the goal, flying `remainToAddProgress` points into it first
    // when `isTokenCollectAnimation`; at the end the bar calls the handler's WaitAndAddProgress
    // again without the animation, so the rest of the points fill the next goals. `isBarFull`:
    // the fill completes the goal.
    virtual void UpdateView(std::int32_t progress, std::int32_t remainToAddProgress, const EventGoalData& goal,
                            bool isTokenCollectAnimation, bool isBarFull) = 0;
    // Shows the goal full (flying its goalCount points first when animated), then runs the action.
    virtual void ShowFillAnimationWithCallback(const EventGoalData& goal, bool isTokenCollectAnimation,
                                               std::function<void()> action) = 0;
};

}  // namespace Orvyn::MetaGame::MergeMania
