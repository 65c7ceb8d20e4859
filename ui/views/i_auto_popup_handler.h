#pragma once

namespace Orvyn::UI {

class BaseView;

// What every view reports to the automatic popup queue of the game flow. The queue is
// found through the view's component library at every report.
class IAutoPopupHandler {
public:
    virtual ~IAutoPopupHandler() = default;

    // The view is shown (with or without its effect): it counts as an open popup, once.
    virtual void AddInCurrentOpenPopupList(BaseView* baseView) = 0;
    // The view's hide has completed, after its own hide callback ran: it leaves the open
    // popups and the queue may open its next one. The view may already be destroyed by its
    // callback (it is then no longer alive, but the pointer is still valid for this call).
    virtual void OnPopupClose(BaseView* baseView) = 0;
    // The view is being destroyed: drop it from every list.
    virtual void OnPopupDestroy(BaseView* baseView) = 0;
};

}  // namespace Orvyn::UI
