#pragma once

namespace Orvyn::UI {

// The quit-game popup the back key opens when nothing else is open. It is a view: showing it
// puts it on the back-key stack, so the next press reaches its own OnBack. A view that
// implements this overrides ShowView() once for both bases.
class IQuitGamePopup {
public:
    virtual ~IQuitGamePopup() = default;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::UI
