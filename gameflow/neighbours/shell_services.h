#pragma once

#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The game flow's own shell features that land with later issues: language choice, local
// notifications, rate-us, version and welcome-back rewards.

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
// Counts completed levels for the rate-us popup.
class IRateUsPopupManager {
public:
    virtual ~IRateUsPopupManager() = default;
    virtual void UpdateCompleteLevel() = 0;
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

// Without the language popup the player continues as a returning player would.
class PlaceholderLanguageSelectionView final : public ILanguageSelectionView {
public:
    void CheckForLanguagePopUp(NeighbourAction onLanguageSelectionDone) override {
        CompleteAtOnce(onLanguageSelectionDone);
    }
};
class PlaceholderLocalNotificationManager final : public ILocalNotificationManager {
public:
    void Init() override {}
};
class PlaceholderRateUsPopupManager final : public IRateUsPopupManager {
public:
    void UpdateCompleteLevel() override {}
};
class PlaceholderVersionLevelRewardHandler final : public IVersionLevelRewardHandler {
public:
    void CheckForGiveReward() override {}
};
class PlaceholderWelcomeBackRewardsManager final : public IWelcomeBackRewardsManager {
public:
    void Init() override {}
};
class PlaceholderSourceCoolDownNotification final : public ISourceCoolDownNotification {
public:
    void ClearPrefsData() override {}
};
class PlaceholderOrderCompleteNotification final : public IOrderCompleteNotification {
public:
    void ClearPrefsData() override {}
};

MZ_PLACEHOLDER_OF(ILanguageSelectionView, PlaceholderLanguageSelectionView);
MZ_PLACEHOLDER_OF(ILocalNotificationManager, PlaceholderLocalNotificationManager);
MZ_PLACEHOLDER_OF(IRateUsPopupManager, PlaceholderRateUsPopupManager);
MZ_PLACEHOLDER_OF(IVersionLevelRewardHandler, PlaceholderVersionLevelRewardHandler);
MZ_PLACEHOLDER_OF(IWelcomeBackRewardsManager, PlaceholderWelcomeBackRewardsManager);
MZ_PLACEHOLDER_OF(ISourceCoolDownNotification, PlaceholderSourceCoolDownNotification);
MZ_PLACEHOLDER_OF(IOrderCompleteNotification, PlaceholderOrderCompleteNotification);

}  // namespace Orvyn::CoreGame
