#pragma once

#include <cstdint>

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::MetaGame::DogRescue {

// What the handler asks of dog rescue's views; each is found in the scene library when needed,
// and a missing one is skipped (the event runs headless). The views read everything they show
// from DogRescueEventHandler's queries and hear its signals; these calls are the moments the
// handler itself decides.

// The bar among the orders of the merge board (its token icon carries the RewardTargetLocation
// the token flights aim at, id = the token items' category id, DogRescueEventHandler::kTokenTargetId).
class IDogRescueEventProgressView {
public:
    virtual ~IDogRescueEventProgressView() = default;
    // Fills the bar at once from the handler (ShownGoal, BarProgress, IsRewardRemaining: an owed
    // goal full, with the Go button on).
    virtual void SetView() = 0;
    // Subscribes the timer text and shows the bar.
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual bool IsActive() const = 0;
    // Animates the bar to `progress` of a goal of `goalCount` tokens (over 1 s). While rewards
    // are owed the bar shows the first owed goal full instead.
    virtual void UpdateView(std::int32_t progress, std::int32_t goalCount) = 0;
    // The Go button and its glow (an owed goal waits to be claimed); showing it scrolls the
    // order strip to the bar.
    virtual void ActiveGoButton(bool on) = 0;
};

// The play popup: the goal being filled, the row of goals, the time left, and a button that takes
// the player to the merge board. The handler queues it in the automatic popups.
class IDogRescueEventPlayPopup {
public:
    virtual ~IDogRescueEventPlayPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void ShowView() = 0;
    // Hides only when shown.
    virtual void HideView() = 0;
};

// The end popup: the outcome and the row of goals. Its close calls DogRescueEventHandler::ResetEvent.
class IDogRescueEventEndPopup {
public:
    virtual ~IDogRescueEventEndPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void ShowView() = 0;
};

// The event's button with the time left (its tap opens the play popup).
class IDogRescueEventIcon {
public:
    virtual ~IDogRescueEventIcon() = default;
    virtual void ShowIcon() = 0;
    virtual void HideIcon() = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Orvyn::MetaGame::DogRescue
