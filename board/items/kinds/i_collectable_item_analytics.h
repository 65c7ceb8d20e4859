#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame {

// The live events' collectables report their collection ("ColletableItem_Collect"); found in
// the scene library, nothing is sent without it.
class ICollectableItemAnalytics {
public:
    virtual ~ICollectableItemAnalytics() = default;
    virtual void ColletableItem_Collect(const std::string& itemId, std::int32_t level) = 0;
};

}  // namespace Orvyn::CoreGame
