#pragma once

#include <string>
#include <vector>

#include "features/treasure_hunt/treasure_hunt_data.h"

namespace Orvyn::UI {
class BaseView;
}

namespace Orvyn::Feature::TreasureHunt {

// What the handler drives of the hunt's views (the home button and the popup), found in the
// scene library; without them the hunt runs with nothing shown.
class ITreasureHuntViews {
public:
    virtual ~ITreasureHuntViews() = default;
    virtual void ActiveButton() = 0;
    // The first cards of the current set (at most three), front card first.
    virtual void SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards) = 0;
    virtual void SetButtonTimerText(const std::string& text) = 0;
    virtual void SetPopupTimerText(const std::string& text) = 0;
    // The popup, for the automatic popup queue.
    virtual UI::BaseView* PopupView() = 0;
};

// The hunt's analytics events, found in the scene library; not sent while none is registered.
class ITreasureHuntAnalyticsHandler {
public:
    virtual ~ITreasureHuntAnalyticsHandler() = default;
    virtual void TreasureHunt_Eligible() = 0;
    // Card indices are zero-based here.
    virtual void TreasureHunt_Claimed(std::int32_t cardIndex) = 0;
    virtual void TreasureHunt_Full_Claimed() = 0;
    virtual void TreasureHunt_AdAttempt(std::int32_t cardIndex) = 0;
    virtual void TreasureHunt_AdSucces(std::int32_t cardIndex) = 0;
};

}  // namespace Orvyn::Feature::TreasureHunt
