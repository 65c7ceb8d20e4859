#pragma once

namespace Orvyn::CoreGame {

class BaseItem;

// What a storable item does as it goes into the storage bar and comes out: while stored it is
// off the board's registry and hidden.
class StorageInteractionBehaviour {
public:
    // Leaves the registry, hides the item, clears the selection and saves the board.
    void OnEnterStorage(BaseItem& item) const;
    // Shows the item and lists it in the registry again.
    void OnExitStorage(BaseItem& item) const;
    // A drop that was refused: the item flies back to its cell, or, dragged out of the storage
    // bar, goes back to its slot.
    void OnWrongDrop(BaseItem& item) const;
};

}  // namespace Orvyn::CoreGame
