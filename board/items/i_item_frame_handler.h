#pragma once

namespace Orvyn::CoreGame {

class BaseItem;

// The selection frame of the main board, which arrives with the item movers. The board selects
// the items it places for the player, and items leaving the board clear the selection when it
// is on them. Found in the scene library; without one nothing is selected.
class IItemFrameHandler {
public:
    virtual ~IItemFrameHandler() = default;
    // The selected item, or none.
    virtual BaseItem* CurrentFramedItem() const = 0;
    virtual void SetSelectedFrame(BaseItem* item) = 0;
    // Shows the info bar's default view and hides the frame; no item stays selected.
    virtual void ResetSelectedFrame() = 0;
    // Hides the frame alone; the info bar keeps what it shows (the undo of a sale).
    virtual void HideFrame() {}
};

}  // namespace Orvyn::CoreGame
