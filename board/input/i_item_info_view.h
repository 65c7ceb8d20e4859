#pragma once

namespace Orvyn::CoreGame {

// What the selection frame needs of the info bar under the board, which arrives with the info
// bar itself: clearing the selection puts the bar back to its default text. Found in the scene
// library; without one the bar is simply not told.
class IItemInfoView {
public:
    virtual ~IItemInfoView() = default;
    virtual void SetDefaultView() = 0;
};

}  // namespace Orvyn::CoreGame
