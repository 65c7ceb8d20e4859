#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The item information popup, which arrives with the item popups. Found in the scene library;
// without one the info buttons open nothing.
class IInfoPopupHandler {
public:
    virtual ~IInfoPopupHandler() = default;
    // Opens the popup of the item's chain; `location` says from where, for analytics.
    virtual void ShowPopup(const std::string& itemId, const std::string& location) = 0;
};

}  // namespace Orvyn::CoreGame
