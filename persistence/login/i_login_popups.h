#pragma once

#include <functional>

namespace Orvyn::Persistence {

// The sign-in screens, views of the game flow. The sign-in logic and the settings reach
// them through these.

// Where the player links or unlinks the game-services account.
class ILoginPopup {
public:
    virtual ~ILoginPopup() = default;
    virtual void ShowView() = 0;
};

// Shown when a sign-in failed; its retry button runs the action it was given.
class ILoginFailPopUp {
public:
    virtual ~ILoginFailPopUp() = default;
    // Keeps the action and shows the popup unless it is shown already.
    virtual void SetView(std::function<void()> onRetryLogin) = 0;
    virtual void HideView() = 0;
    virtual bool IsPopupShown() const = 0;
};

class ILoginSuccessPopUp {
public:
    virtual ~ILoginSuccessPopUp() = default;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::Persistence
