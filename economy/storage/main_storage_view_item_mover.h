#pragma once

#include "economy/storage/storage_item_mover.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Orvyn::CoreGame::StorageSystem {

class MainStorageSlotView;
class StorageMainView;

// The storage screen's mover: a tap on a slot sends its item to the board, a drag lifts the
// item out of its slot (the others close up) and a release over a slot stores it at that slot's
// place; released anywhere else it goes back where it came from. The screen is drawn on an
// overlay canvas, which the camera's 2D rays do not meet, so the slot under the finger is found
// from the slots' drawn rectangles instead.
class MainStorageViewItemMover : public StorageItemMover {
public:
    // ---- Set by the builder ----
    Engine::Ref<StorageMainView> screen;
    // A picture of the held item on the screen's canvas, which follows the finger: the item
    // itself is on the board's drag layer, under the screen.
    Engine::Ref<Engine::Image> dragPicture;
    // The grid's window: a drag that lifts no item scrolls it instead.
    Engine::Ref<Engine::ScrollRect> scrollRect;

    void OnItemDrop(Engine::Collider2D* collider) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    // The screen slot drawn under the screen point, or none.
    MainStorageSlotView* SlotUnder(const Engine::Vector2& screenPosition) const;

private:
    void HoldItemForDrag();
    void DropOnSlot(MainStorageSlotView* slot);
    void MovePicture(const Engine::Vector2& screenPosition);
    void HidePicture();

    bool scrolling_ = false;
};

}  // namespace Orvyn::CoreGame::StorageSystem
