#pragma once

// Beside these, the home screen uses the area, discovery, daily-deal and analytics
// interfaces of contracts/neighbours.
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/board_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/neighbours/meta_services.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_shop_view.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::CoreGame {

// What the home screen and its bars need of components of other subsystems, each named after
// the component it stands for. The components implement these interfaces and are found
// through the scene library at every use; one that is missing is skipped (a dot stays off).
// Besides these: IGameManagerPlayMode and IButtonClickAnalytics (ui/xp), ICoreGameLevelSource
// and ITessaraSdkAnalyticsHandler (foundation).

// GameManager: switching between the map screen and the merge board.
class IGameManagerFlow {
public:
    virtual ~IGameManagerFlow() = default;
    // The action runs once the board is ready (may be empty).
    virtual void StartMergeGamePlay(std::function<void()> onBoardReady) = 0;
    // Goes to the map screen; the action runs once the transition has finished.
    virtual void GotoMetaGameplay(std::function<void()> onTransitionComplete) = 0;
};

// AutoPopupHandler: whether a view is among the open popups.
class IAutoPopupOpenCheck {
public:
    virtual ~IAutoPopupOpenCheck() = default;
    virtual bool IsThisPopupAlreadyOpen(const UI::BaseView* view) const = 0;
};

// NotEnoughLeafPopup, which the leaf shortage opens.
class INotEnoughLeafPopup {
public:
    virtual ~INotEnoughLeafPopup() = default;
    virtual void ShowView() = 0;
};

// The full views and popups the bars open.
class ITodoTaskPopup {
public:
    virtual ~ITodoTaskPopup() = default;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
};
class IDiscoveryView {
public:
    virtual ~IDiscoveryView() = default;
    virtual void ShowView() = 0;
};
class ICollectionView {
public:
    virtual ~ICollectionView() = default;
    virtual void ShowView() = 0;
};
class IAreasView {
public:
    virtual ~IAreasView() = default;
    virtual void ShowView(const std::string& areaId) = 0;
};
class IMailBoxView {
public:
    virtual ~IMailBoxView() = default;
    virtual void ShowView() = 0;
};
class ISettingPopup {
public:
    virtual ~ISettingPopup() = default;
    virtual void ShowView() = 0;
    virtual bool IsNotificationDotEnable() const = 0;
};
// The settings button's dot as the settings popup would answer it, without making the popup
// (a scene that makes it when first opened); none: the popup is asked.
class ISettingsNotification {
public:
    virtual ~ISettingsNotification() = default;
    virtual bool IsNotificationDotEnable() const = 0;
};

// The sources of the notification dots.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;
    virtual bool IsEnoughLeafForTask() const = 0;
};
class IMailBoxManager {
public:
    virtual ~IMailBoxManager() = default;
    virtual bool IsNotificationDotEnable() const = 0;
};
// CollectionManager's dot (its unlock state is Foundation::ICollectionManager).
class ICollectionNotification {
public:
    virtual ~ICollectionNotification() = default;
    virtual bool IsNotificationDotEnable() const = 0;
};
// What CollectionManager refreshes on the map screen: the bottom bar's collection button,
// hidden until the system unlocks (BottomBarView), and the home view's collection dot after a
// card is granted or seen (HomeView).
class ICollectionIconBar {
public:
    virtual ~ICollectionIconBar() = default;
    virtual void ActiveCollectionIcon() = 0;
};
class ICollectionNotificationDot {
public:
    virtual ~ICollectionNotificationDot() = default;
    virtual void SetCollectionNotificationIcon() = 0;
};

// EnergyView, the energy element of the top bar (a behaviour the bar shows and hides).
class IEnergyView {
public:
    virtual ~IEnergyView() = default;
    virtual void SetPlusButtonState(bool isActive) = 0;
};

// GameAdManager: interstitial adverts by place.
class IInterstitialAdManager {
public:
    virtual ~IInterstitialAdManager() = default;
    virtual void ShowInterstitialAd(InterstitialAdPlaceType adPlace) = 0;
};

// The analytics handlers the bars report to.
class IAnalyticsCurrencyRangeFinder {
public:
    virtual ~IAnalyticsCurrencyRangeFinder() = default;
    virtual std::string GetRangeOfCurrency(const std::string& currencyId) const = 0;
};
class IMetaAnalyticsHandler {
public:
    virtual ~IMetaAnalyticsHandler() = default;
    virtual void NotEnoughStarPopup_PlayClicked() = 0;
};

}  // namespace Orvyn::CoreGame
