#pragma once

#include "board/input/base_item_mover.h"
#include "contracts/neighbours/board_services.h"

namespace Orvyn::CoreGame {

// The main board's mover: a tap selects an item (a tap on the selected item is its second
// click), a drag lifts a draggable item, marks an equal item it could merge with, and a
// release over a cell hands the drop to the drop rules. A release over the storage bar offers
// the item to the storage (while there is one); over anything else the item goes back into its
// cell.
class BoardItemMover : public BaseItemMover, public IBoardItemMover {
public:
    // Remembers the masks the builder set as the defaults and clears the selection.
    void Init() override;
    // The masks as they were at Init (the tutorial narrows them meanwhile).
    void ResetMask();
    IDraggable* GetDraggedItemTransform() const { return DraggableItem(); }
    void HoldItemForDrag();
    // The storage's answer to a drop on its bar: a stored item leaves the board; a refused one
    // goes back, is selected and a toast says why. Nothing once the drag is over.
    void OnStorageDrop(bool accepted);

    void OnItemDrop(Engine::Collider2D* collider) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::LayerMask defaultStartDragMask() const { return _defaultStartDragMask; }
    Engine::LayerMask defaultEndDragMask() const { return _defaultEndDragMask; }

private:
    // Whether the held item, dropped on the target, would merge with it.
    bool CanMergeInto(const BaseItem* target) const;

    // Where the finger was let go, for the storage bar's slot under it.
    Engine::Vector2 releasePosition_;
    Engine::LayerMask _defaultStartDragMask;
    Engine::LayerMask _defaultEndDragMask;
};

}  // namespace Orvyn::CoreGame
