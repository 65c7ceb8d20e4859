#pragma once

#include <functional>

namespace Orvyn::Persistence {

// What the connectivity check asks of the network error popup, a view of the UI toolkit.
struct NetworkErrorRetry {
    // Runs a new check at once; a success runs the action still waiting for the connection.
    std::function<void()> retry;
    // A press locks the retry button for this many seconds plus one (NetworkErrorRetryLock).
    int lockSeconds = 0;
};

// The blocking popup shown while checks fail. The back key never closes it; only a
// successful check hides it again.
class INetworkErrorPopup {
public:
    virtual ~INetworkErrorPopup() = default;

    virtual bool IsPopupActive() const = 0;
    // Shows the popup with its retry button unlocked; the button's presses go to `retry`.
    virtual void ShowView(NetworkErrorRetry retry) = 0;
    virtual void HideView() = 0;
};

}  // namespace Orvyn::Persistence
