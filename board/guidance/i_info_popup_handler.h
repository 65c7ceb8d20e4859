#pragma once

#include <cstdint>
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

// The popup analytics handler's report of an opened information popup. Found in the scene
// library; without one the opening is not reported.
class IInfoPopupAnalytics {
public:
    virtual ~IInfoPopupAnalytics() = default;
    virtual void InfoPopupShow(const std::string& location, std::int32_t level, const std::string& itemId) = 0;
};

}  // namespace Orvyn::CoreGame
