#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// What the start-up asks of the shell features: language choice (LanguageSelectionView),
// local notifications (LocalNotificationManager and its generators), rate-us
// (RateUsPopupManager), version and welcome-back rewards.

// Applies the device language and shows the language popup to a player who has not chosen
// one; the action runs when the popup closes, or at once for a returning player.
class ILanguageSelectionView {
public:
    virtual ~ILanguageSelectionView() = default;
    virtual void CheckForLanguagePopUp(NeighbourAction onLanguageSelectionDone) = 0;
};
class ILocalNotificationManager {
public:
    virtual ~ILocalNotificationManager() = default;
    virtual void Init() = 0;
};
// Counts completed levels for the rate-us popup, and shows it where a feature asks (the area
// completion).
class IRateUsPopupManager {
public:
    virtual ~IRateUsPopupManager() = default;
    virtual void UpdateCompleteLevel() = 0;
    // Shows the popup, the close action (may be none) running when it closes; a player who has
    // already rated sees nothing and the action runs at once.
    virtual void ShowRateUsPopUp(NeighbourAction popupCloseAction) = 0;
};
class IVersionLevelRewardHandler {
public:
    virtual ~IVersionLevelRewardHandler() = default;
    virtual void CheckForGiveReward() = 0;
};
class IWelcomeBackRewardsManager {
public:
    virtual ~IWelcomeBackRewardsManager() = default;
    virtual void Init() = 0;
};
// The two notifications about the board, cleared whenever the player is on it.
class ISourceCoolDownNotification {
public:
    virtual ~ISourceCoolDownNotification() = default;
    virtual void ClearPrefsData() = 0;
};
class IOrderCompleteNotification {
public:
    virtual ~IOrderCompleteNotification() = default;
    virtual void ClearPrefsData() = 0;
};

}  // namespace Orvyn::CoreGame
