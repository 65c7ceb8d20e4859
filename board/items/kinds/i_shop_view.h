#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The shop's record of where it was opened from, which arrives with the shop. Found in the
// scene library; without one the location is not recorded.
class IShopView {
public:
    virtual ~IShopView() = default;
    // Records the location for the purchase flow and reports a shop opening; opens nothing.
    virtual void TriggerShopOpenEvent(const std::string& location) = 0;
};

}  // namespace Orvyn::CoreGame
