#pragma once

#include "board/items/base_item.h"
#include "ui/toasts/message_type.h"

namespace Orvyn::CoreGame {

class Cell;

// Base of every main-board item kind.
//
// A main-board item joins the board's item registry when it is set up (Init or LoadItem) and
// leaves it when destroyed. The registries are found through the component library; an item
// made where there is none (a test, a side board) is simply not registered.
class BaseCoreItem : public BaseItem {
public:
    // An item placed in a cell ends the info bar's undo offer: the cell of a sold item may be
    // taken. Leaving a cell keeps it, as a sale itself leaves its cell.
    void AssignCell(ICell* cell) override;
    // Shows the item on the info bar; the kinds add their buttons.
    void SetInfoView() override;
    // Hides the cell's green background, clears the selection when it is on this item, leaves
    // the item registry and destroys the item's object. It neither empties the cell nor clears
    // its record: callers reset the cell first or put another item into it.
    void DestroyItem() override;

protected:
    // Called at the end of Init and LoadItem.
    virtual void JoinRegistries();

    // Like the registries, these skip what needs the scene library where the item was made with
    // none (a test, a side board).
    // The board cell the item stands in; none in the storage bar or off the board.
    Cell* MyBoardCell() const;
    // The selection frame is on this item.
    bool IsSelected() const;
    // The item's record into its cell, then the board's file through the board's one writer
    // (BoardManager::SaveBoard), which ends the action and tells the action's listeners.
    void SaveItemAndBoard();
    // The board's file alone, for an action whose cells already hold their records.
    void SaveBoard();
    // The message toast at the item.
    void Toast(UI::MessageType message);
    // A drop the rules refused: back onto its cell; lifted out of the storage bar, back to its
    // slot.
    void ReturnAfterWrongDrop();
};

}  // namespace Orvyn::CoreGame
