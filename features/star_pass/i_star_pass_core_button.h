#pragma once

namespace Orvyn::Feature::StarPass {

// The star pass button of the merge board, found in the scene library on use. It shows itself
// while a pass runs and stays after the end time, leading to the queued end flow; the end of
// the pass hides it.
class IStarPassCoreButton {
public:
    virtual ~IStarPassCoreButton() = default;
    virtual void HideButton() = 0;
};

}  // namespace Orvyn::Feature::StarPass
