#pragma once

namespace Orvyn::DevTools {

// The in-game log viewer, which is not built yet: it opens after the user draws a number of
// circles on the screen. The developer settings set that number; the debug console opens it.
struct ILogViewer {
    virtual ~ILogViewer() = default;
    virtual void SetCircleCount(int circles) = 0;
    virtual void Show() = 0;
};

}  // namespace Orvyn::DevTools
