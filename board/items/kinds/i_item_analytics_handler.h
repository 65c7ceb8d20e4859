#pragma once

#include <string>

namespace Orvyn::CoreGame {

// The board items' analytics events and counters, which arrive with the analytics. Found in
// the scene library; without one nothing is reported.
class IItemAnalyticsHandler {
public:
    virtual ~IItemAnalyticsHandler() = default;
    virtual void WrappedItem_Gem_Spent(const std::string& itemId) = 0;
    // An item was produced on the board (the analytics data's currency trackers).
    virtual void OnItemSpawn(const std::string& itemId) = 0;
};

}  // namespace Orvyn::CoreGame
