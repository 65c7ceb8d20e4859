/*
 * Holds the shared half of a drag: a press finds what lies under the finger and remembers its
 * transform, a drag moves the layer the held item hangs from, and a forced drop puts the item
 * back. Lifting an item and judging its release are left to derived movers. The held item is kept
 * twice, as interface and as component reference, and the two are set together in
 * SetDraggableItem.
 */
#include "board/input/base_item_mover.h"

#include "board/animation/core_item_merging_animation.h"
#include "board/grid/items_factory.h"
#include "board/input/i_merge_hint_blinker.h"
#include "board/input/item_mover_handler.h"
#include "board/items/base_item.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_pointer_down.h"
#include "board/items/i_item_frame_handler.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "engine/world/physics2d.h"
#include "ui/reward_fx/i_camera_ref_holder.h"

namespace Orvyn::CoreGame {

// Registered again at Start: a mover made before its scene's library was filled finds the
// handler only then. A second registration of the same mover changes nothing.
void BaseItemMover::Awake() {
    if (auto* handler = FindOne<ItemMoverHandler>()) handler->AddMover(this);
}

void BaseItemMover::Start() {
    if (auto* handler = Require<ItemMoverHandler>()) handler->AddMover(this);
}

void BaseItemMover::OnDestroy() {
    if (auto* handler = FindOne<ItemMoverHandler>()) handler->RemoveMover(this);
}

Engine::Camera* BaseItemMover::GamePlayCamera() const {
    if (const auto* holder = FindOne<UI::ICameraRefHolder>())
        if (Engine::Camera* camera = holder->gameplayCamera()) return camera;
    return Engine::Camera::main();
}

void BaseItemMover::ResetParent() {
    IDraggable* item = DraggableItem();
    if (!item) return;
    if (auto* factory = Require<ItemsFactory>()) item->Transform()->SetParent(factory->transform());
}

void BaseItemMover::ForceDropOnStartPosition() {
    if (auto* effects = FindOne<CoreItemMergingAnimation>()) effects->StopMergeableEffect();
    if (IDraggable* item = DraggableItem()) {
        if (auto* ending = dynamic_cast<IDragEnd*>(item)) ending->OnEndDrag();
        // The collider is reached through the held item, so it has to come on before
        // ResetSelectedItem forgets that item; left off, the item would be missed by the next ray
        // test.
        SetHeldColliderEnabled(true);
        // Back under the factory first: left on the drag layer, the item would follow the
        // finger through the next drag of another item.
        ResetParent();
        item->OnWrongDrop();
        Select(dynamic_cast<BaseItem*>(item));
    }
    // Also runs without a held item, so that a transform remembered from a press is forgotten.
    ResetSelectedItem();
}

// A press lifts nothing; it tells the touched object and remembers its transform. One that hits no
// collider clears both the held item and that transform, and does not stop the merge hints.
void BaseItemMover::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Collider2D* hit = CastRay(eventData.position, dragStartLayerMask);
    if (!hit) {
        ResetSelectedItem();
        return;
    }
    if (auto* hints = FindOne<IMergeHintBlinker>()) hints->StopBlinkItems();
    if (auto* touched = hit->gameObject()->GetComponent<IPointerDown>()) touched->OnPointerDown();
    _selectedItemTransform = hit->transform();
}

void BaseItemMover::OnDrag(Engine::PointerEventData& eventData) {
    if (DraggableItem()) FollowPointer(eventData);
}

void BaseItemMover::ResetSelectedItem() {
    SetDraggableItem(nullptr);
    _selectedItemTransform = {};
}

void BaseItemMover::Select(BaseItem* item) const {
    // An item in no cell gets no frame, nor does a draggable that is no BaseItem, which arrives
    // here as null.
    if (!item || !item->MyCell()) return;
    if (auto* frame = FindOne<IItemFrameHandler>()) frame->SetSelectedFrame(item);
}

void BaseItemMover::SetDragLayer(Engine::LayerMask startMask, Engine::LayerMask endMask) {
    dragStartLayerMask = startMask;
    dragEndLayerMask = endMask;
}

Engine::Collider2D* BaseItemMover::CastRay(const Engine::Vector2& screenPosition, Engine::LayerMask mask) const {
    const Engine::Camera* camera = GamePlayCamera();
    if (!camera) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    return Engine::Physics2D::GetRayIntersection(ray, _distance, mask).collider;
}

void BaseItemMover::SetDraggableItem(IDraggable* item) {
    // DraggableItem() gives the raw pointer only while the component reference is set, so an item
    // that is gone reads as none held. An item that is no Engine::Component would read the same.
    _draggableItem = item;
    draggableObject_ = dynamic_cast<Engine::Component*>(item);
}

void BaseItemMover::FollowPointer(const Engine::PointerEventData& eventData) {
    const Engine::Camera* camera = GamePlayCamera();
    if (!camera || !parentTransform) return;
    // Moves the layer, not the item, which follows as its child. A pointer at (300, 500) is
    // converted as (300, 500, 10).
    parentTransform->SetPosition(camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, kDragDepth}));
}

void BaseItemMover::SetHeldColliderEnabled(bool enabled) const {
    IDraggable* item = DraggableItem();
    if (!item) return;
    if (auto* collider = item->Transform()->gameObject()->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(enabled);
}

}  // namespace Orvyn::CoreGame
