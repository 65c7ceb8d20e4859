#pragma once

namespace Orvyn::CoreGame {

class BaseItem;

// Which item the board's mover is dragging, which arrives with the item movers. Found in the
// scene library; without one nothing is dragged.
class IBoardItemDragState {
public:
    virtual ~IBoardItemDragState() = default;
    virtual const BaseItem* DraggedItem() const = 0;
};

}  // namespace Orvyn::CoreGame
