#pragma once

namespace Orvyn::UI {

// Anything the back key can close. The back handler calls the receiver at the top of its
// stack; the receiver takes itself off the stack when it is really closed.
class IBack {
public:
    virtual ~IBack() = default;
    virtual void OnBack() = 0;
};

}  // namespace Orvyn::UI
