#pragma once

#include "board/input/base_item_mover.h"
#include "gameflow/neighbours/board_services.h"

namespace Orvyn::CoreGame {

// The main board's mover: a tap selects an item (a tap on the selected item is its second
// click), a drag lifts a draggable item, marks an equal item it could merge with, and a
// release over a cell hands the drop to the drop rules. A release over anything else sends
// the item back into its cell and selects it. The storage bar under the board takes drops
// once it is built; until then a release over it sends the item back as well.
class BoardItemMover : public BaseItemMover, public IBoardItemMover {
public:
    // Remembers the masks the builder set as the defaults and clears the selection.
    void Init() override;
    // The masks as they were at Init (the tutorial narrows them meanwhile).
    void ResetMask();
    IDraggable* GetDraggedItemTransform() const { return DraggableItem(); }
    void HoldItemForDrag();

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

    Engine::LayerMask _defaultStartDragMask;
    Engine::LayerMask _defaultEndDragMask;
};

}  // namespace Orvyn::CoreGame
