#pragma once

namespace Orvyn::UI {

// What views need of the merge board's idle hint hand: an open view stops it and keeps it
// from starting again until the view's hide completes.
class INudgeHandler {
public:
    virtual ~INudgeHandler() = default;

    virtual void DeActivateNudgeForceFully() = 0;
    virtual void SetCanNudgeStart(bool canNudgeStart) = 0;
};

}  // namespace Orvyn::UI
