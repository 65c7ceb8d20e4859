#pragma once

#include <functional>

namespace Engine {
class Transform;
}
namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::SlotMachine {

// What the manager asks of the slot machine's views; each is found in the scene library when
// needed and a missing one is skipped (the event runs headless). The views read what they show
// from SlotMachineEventManager's queries and hear its signals; these calls are the moments the
// manager itself decides. The manager queues AsBaseView() in the automatic popups and registers
// one-time actions on a view's show and hide effects through the BaseView.

// The machine screen (reels, spin button, multiplier selector, road bar).
class ISlotMachineView {
public:
    virtual ~ISlotMachineView() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // Once per edition, before the first state is raised (the manager's InitializeEvent).
    virtual void Init() = 0;
    // Opens it; after its show effect it calls the manager's CheckForTutorialOnViewShow, and
    // after the end it completes the event by the user (the screen's own close and end flows).
    virtual void ShowView() = 0;
    virtual bool IsShowing() const = 0;
    // The token count text after a paid spin took its cost.
    virtual void SetSpinPoints(int tokens) = 0;
    // The multiplier selector shows the manager's ring again (after a reduction).
    virtual void RefreshMultiplier() = 0;
};

// The announcement popup: announced, running and ended layouts, chosen from the manager's state
// when it shows. Its hide action, when set, runs once after its next hide.
class ISlotMachineAnnouncementPopup {
public:
    virtual ~ISlotMachineAnnouncementPopup() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // Subscribes to the manager's signals (before the first state is raised).
    virtual void Init() = 0;
    virtual void ShowView() = 0;
    virtual bool IsShowing() const = 0;
    virtual void SetOnHideAction(std::function<void()> action) = 0;
};

// The reward road popup.
class ISlotMachineRoadPopup {
public:
    virtual ~ISlotMachineRoadPopup() = default;
    virtual void Init() = 0;
};

// The home (map) button: its faces follow the manager's signals; its badge is refreshed by
// SetNotification.
class ISlotMachineHomeButton {
public:
    virtual ~ISlotMachineHomeButton() = default;
    virtual void Init() = 0;
    virtual void SetNotification() = 0;
};

// The board widget beside the merge grid: the tokens and the road toward the next milestone.
class ISlotMachineBoardWidget {
public:
    virtual ~ISlotMachineBoardWidget() = default;
    // Shown and filled (Init) or hidden.
    virtual void SetActive(bool active) = 0;
    virtual void Init() = 0;
    virtual void SetNotification() = 0;
    // Where a served order's token flies: the widget's token icon; none skips the flight.
    virtual Engine::Transform* TokenTarget() { return nullptr; }
};

// Makes the event's views once when the first edition initialises (the scene's slot machine
// part answers it); without one the event runs with no views.
class ISlotMachineViews {
public:
    virtual ~ISlotMachineViews() = default;
    virtual void CreateViews() = 0;
    // The edition's Init of the road popup and the screen, which a start does not draw: true
    // when the maker does it, at once for the ones made and for the others when they are made
    // (with what the edition's signals said meanwhile); false leaves it to the manager.
    virtual bool InitScreens() { return false; }
};

}  // namespace Orvyn::Feature::SlotMachine
