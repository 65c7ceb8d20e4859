#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::MetaGame::MergeMania {

// The popup that closes a window, as the handler queues it: a UI::BaseView of the event's
// popup root, found in the scene library. Its close button calls the handler's ResetEvent.
class IMergeManiaEventEndView {
public:
    virtual ~IMergeManiaEventEndView() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    // The all-claimed text when the record is complete, else the missed-rewards text.
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::MetaGame::MergeMania
