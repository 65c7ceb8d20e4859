#pragma once

#include "board/items/base_item.h"

namespace Orvyn::CoreGame {

// Base of every main-board item kind.
//
// What the main board adds around the cell arrives with the board's other services: hiding
// the info bar's undo button when a cell is assigned, filling the info bar, clearing the
// selection frame and leaving the item registry when the item is destroyed.
class BaseCoreItem : public BaseItem {
public:
    // Hides the cell's green background and destroys the item's object. It neither empties the
    // cell nor clears its record: callers reset the cell first or put another item into it.
    void DestroyItem() override;
};

}  // namespace Orvyn::CoreGame
