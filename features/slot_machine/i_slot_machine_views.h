#pragma once

#include <functional>

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::SlotMachine {

// What the event manager drives of the machine's views (the machine screen, the road popup,
// the announcement popup, the home button and the board widget), found in the scene library;
// without them the event runs with nothing shown and the popup steps are skipped.
class ISlotMachineViews {
public:
    using Action = std::function<void()>;
    virtual ~ISlotMachineViews() = default;

    // When an edition is initialised, before its first state is raised: the road popup's
    // rows, the machine screen, the announcement popup's listeners and the home button, in
    // this order; each registers with the manager for the states it follows.
    virtual void InitEditionViews() = 0;
    // The token badge or free-spin dot of the home button and, when shown, of the board widget.
    virtual void SetNotification() = 0;
    // The board widget on the merge board: activated and initialised, or hidden.
    virtual void SetBoardWidgetActive(bool active) = 0;
    // The machine screen and the announcement popup, for the automatic popup queue and the
    // actions run after they hide; null without them.
    virtual UI::BaseView* MachineView() = 0;
    virtual UI::BaseView* AnnouncementPopup() = 0;
    // The action the announcement popup runs after it hides (empty clears it).
    virtual void SetAnnouncementOnHide(Action onHide) = 0;
    // The machine screen's token count, after tokens were taken or given.
    virtual void SetSpinPoints() = 0;
    // The multiplier selector, after the manager's multiplier changed.
    virtual void SetMultiplierLayout() = 0;
};

}  // namespace Orvyn::Feature::SlotMachine
