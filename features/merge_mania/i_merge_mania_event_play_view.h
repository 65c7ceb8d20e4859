#pragma once

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::MetaGame::MergeMania {

// Merge mania's play view as the handler queues it with tutorial 22 on entry (goal, final
// reward, time left; the bar opens it too): a UI::BaseView of the event's popup root, found in
// the scene library.
class IMergeManiaEventPlayView {
public:
    virtual ~IMergeManiaEventPlayView() = default;
    virtual UI::BaseView* AsBaseView() = 0;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::MetaGame::MergeMania
