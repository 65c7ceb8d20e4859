#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The shop (a BaseView), as the board, the bars and the shortage roads reach it. Found in the
// scene library; without one nothing opens and the location is not recorded.
class IShopView {
public:
    virtual ~IShopView() = default;
    virtual void ShowView() = 0;
    // Opens the shop when it is not active and scrolls to the reward id's section.
    virtual void OpenPopupOnContent(const std::string& itemId) = 0;
    // Records the location for the purchase flow and reports a shop opening; opens nothing.
    virtual void TriggerShopOpenEvent(const std::string& location) = 0;
    virtual void SetScrollToDailyDealForTutorial() = 0;
};

}  // namespace Orvyn::CoreGame
