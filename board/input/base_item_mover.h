#pragma once

#include "board/items/capabilities/i_draggable.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/world/collider2d.h"
#include "engine/world/layer_mask.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Camera;
}

namespace Orvyn::CoreGame {

class BaseItem;

// Turns the pointer events of its touch area into board actions: finds the item under the
// finger with 2D ray tests, lifts a draggable item onto the drag layer that follows the
// finger, and hands the release to the derived mover. The area is the object's own collider,
// which the camera's event raycaster sees; the ray tests see the layers of the two masks.
//
// A mover holds at most one item, forgotten at the end of every drag, forced drop and press
// on nothing. It registers with the scene's ItemMoverHandler when it wakes and leaves it when
// destroyed.
class BaseItemMover : public KestrunFramework::CustomBehaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IEndDragHandler,
                      public Engine::IDragHandler {
public:
    static constexpr float kDragDepth = 10.0f;

    // ---- Set by the builder ----
    // The drag layer: a held item is its child.
    Engine::Ref<Engine::Transform> parentTransform;
    // What the ray tests see at a press and during the drag, and at the drop.
    Engine::LayerMask dragStartLayerMask;
    Engine::LayerMask dragEndLayerMask;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The camera that draws the board; the main camera while no holder of the camera
    // references answers.
    virtual Engine::Camera* GamePlayCamera() const;
    // A release over the collider.
    virtual void OnItemDrop(Engine::Collider2D* collider) = 0;
    // A held item becomes a child of the item factory again.
    virtual void ResetParent();
    // A held item goes back and the drag is over.
    virtual void ForceDropOnStartPosition();
    void OnPointerUp(Engine::PointerEventData& eventData) override = 0;
    void OnEndDrag(Engine::PointerEventData& eventData) override = 0;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override = 0;
    void OnDrag(Engine::PointerEventData& eventData) override;

    void ResetSelectedItem();
    void SetDragLayer(Engine::LayerMask startMask, Engine::LayerMask endMask);

    // The held item, or none once it is gone.
    IDraggable* DraggableItem() const { return draggableObject_ ? _draggableItem : nullptr; }
    Engine::Transform* SelectedItemTransform() const { return _selectedItemTransform.get(); }

protected:
    // The first collider under the screen point on the mask's layers, or none.
    Engine::Collider2D* CastRay(const Engine::Vector2& screenPosition, Engine::LayerMask mask) const;
    void SetDraggableItem(IDraggable* item);
    // Selects an item that stands in a cell.
    void Select(BaseItem* item) const;
    // Moves the drag layer under the finger.
    void FollowPointer(const Engine::PointerEventData& eventData);
    // The held item's collider, switched off while it is held so the ray tests see below it.
    void SetHeldColliderEnabled(bool enabled) const;

    Engine::Ref<Engine::Transform> _selectedItemTransform;
    IDraggable* _draggableItem = nullptr;
    float _distance = 100.0f;

private:
    // The held item's component, which tells whether the item still exists.
    Engine::Ref<Engine::Component> draggableObject_;
};

}  // namespace Orvyn::CoreGame
