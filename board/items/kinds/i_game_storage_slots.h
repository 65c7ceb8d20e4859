#pragma once

namespace Orvyn::CoreGame {

class BaseItem;

// What the simple items need of the storage bar's slots, which arrive with the storage. Found
// in the scene library; without one an item has no slot to leave or go back to.
class IGameStorageSlots {
public:
    virtual ~IGameStorageSlots() = default;
    // Takes the item's slot content out of the bar, its view included.
    virtual void RemoveItem(BaseItem* item) = 0;
    // Puts the item last lifted out of the bar back into its former slot.
    virtual void ResetToStorage() = 0;
};

}  // namespace Orvyn::CoreGame
