#pragma once

#include <functional>

namespace Orvyn::CoreGame {

// The shell features the settings popup opens, which land with their own issue. The
// settings find each through the component library; a missing one leaves its button inert.

// The rate-us popup in its settings form; the action runs when it closes.
class IRateUsFromSettings {
public:
    virtual ~IRateUsFromSettings() = default;
    virtual void ShowRateUsPopUpFromSettings(std::function<void()> onClose) = 0;
};

// The language picker in its settings form.
class ILanguageSelectionFromSettings {
public:
    virtual ~ILanguageSelectionFromSettings() = default;
    virtual void ShowPopUpFromSetting() = 0;
};

class ICommunityPopup {
public:
    virtual ~ICommunityPopup() = default;
    virtual bool IsAllRewardClaim() const = 0;
    virtual void ShowView() = 0;
};

class IPrivacyPolicyManager {
public:
    virtual ~IPrivacyPolicyManager() = default;
    virtual void OpenPrivacyPolicyURL() = 0;
};

// The player's switch of local notifications.
class INotificationSwitch {
public:
    virtual ~INotificationSwitch() = default;
    virtual bool IsNotificationOn() const = 0;
    // True means on.
    virtual void SetNotificationStatus(bool isOn) = 0;
};

}  // namespace Orvyn::CoreGame
