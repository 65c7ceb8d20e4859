#pragma once

namespace Orvyn::CoreGame {

// Grants the item's reward when it is collected.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;
    virtual void CollectItem() = 0;
};

}  // namespace Orvyn::CoreGame
