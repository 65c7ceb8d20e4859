#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Events::BalloonRise {

// What the manager asks of balloon rise's views; each is found in the scene library when
// needed, and a missing one is skipped (the event runs headless). The views read what they show
// through IBalloonRiseViewSource (views/i_balloon_rise_view_source.h); these calls are the
// moments the manager itself decides.

// The milestone road popup. The manager queues AsBaseView() in the automatic popups, and
// registers its one-time actions for the end of the popup's show effect (joining) and hide
// effect (the reset after the end) on it.
class IBalloonRisePopup {
public:
    virtual ~IBalloonRisePopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // Fills the road for the current window (the manager's Init).
    virtual void SetView() = 0;
    // Opens it; every opening animates the pending points up the road and pays what they reach.
    virtual void ShowView() = 0;
    // The end state (the countdown at zero while milestones are left, no go button); opens it
    // when it is not showing.
    virtual void ShowEventEndPopup() = 0;
    // Back to the state of a new window (the record was reset).
    virtual void ResetView() = 0;
    virtual bool IsShowing() const = 0;
};

// The widget on the merge board: the next milestone's rewards and the points toward it.
class IBalloonRiseProgressView {
public:
    virtual ~IBalloonRiseProgressView() = default;
    // Fills it, starts its countdown to the window's end and shows it.
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // Refills it from the record (after a collected balloon, after a payment).
    virtual void UpdateView() = 0;
    virtual bool IsShown() const = 0;
};

// The map screen's button with the time left; its tap opens the popup.
class IBalloonRiseEventButton {
public:
    virtual ~IBalloonRiseEventButton() = default;
    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
    virtual bool IsShown() const = 0;
};

// Makes the event's views once when the event initialises (the scene's balloon rise part
// answers it); without one the event runs with no views.
class IBalloonRiseViews {
public:
    virtual ~IBalloonRiseViews() = default;
    virtual void CreateViews() = 0;
    // The popup once it is made, nullptr before: the views are made when first looked up, and a
    // popup made later fills itself as the manager's calls would have (BalloonRiseHandler::IsRoadSet).
    virtual IBalloonRisePopup* MadePopup() = 0;
};

}  // namespace Orvyn::Events::BalloonRise
