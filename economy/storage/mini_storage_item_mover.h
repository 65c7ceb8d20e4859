#pragma once

#include "economy/storage/storage_item_mover.h"
#include "engine/math/vector2.h"

namespace Orvyn::CoreGame {
class Cell;
}

namespace Orvyn::CoreGame::StorageSystem {

// The storage bar's mover: a tap on a bar slot sends its item to the board, a drag lifts the
// item out of its slot. Released over the bar the item is stored again (at the slot under the
// finger, else after the stored items); over a cell it merges, swaps with the cell's item,
// which takes its slot, or lands in the empty cell; anywhere else it goes back to its slot.
class MiniStorageItemMover : public StorageItemMover {
public:
    void OnItemDrop(Engine::Collider2D* collider) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void HoldItemForDrag();
    void DropOnCell(Cell* cell, IDraggable* item);

    Engine::Vector2 releasePosition_;
};

}  // namespace Orvyn::CoreGame::StorageSystem
