#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/world/layer_mask.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

class ITutorialCell;
class IBoardItemMoverInput;

// Moves a board item (and its drop place) to the layers the tutorial's board highlighter
// lets through, and tells the board's mover to pick and drop only there.
class TutorialItemLayerController : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<ITutorialCell> _dragCell;
    Engine::Ref<Engine::GameObject> _dropPlace;
    Engine::LayerMask _dragLayerMask;
    Engine::LayerMask _dropLayerMask;

    void SetCellTransform(Engine::Transform* cell);
    void SetItemLayer();
    void ResetItemLayer();

    // The index of the highest set bit; 0 for an empty mask.
    static int LayerOf(Engine::LayerMask mask);

private:
    Engine::Ref<Engine::GameObject> _dragObject;
    Engine::Ref<Engine::GameObject> _dropObject;
    int _dragDefaultLayer = 0;
    int _dropDefaultLayer = 0;
};

// On a board highlighter: passes its touches to the board's mover, so the highlighted item
// can be dragged, and keeps a drag that leaves the highlighter from dropping elsewhere.
class TutorialItemMovementHandler : public KestrunFramework::CustomBehaviour,
                                    public Engine::IPointerDownHandler,
                                    public Engine::IPointerUpHandler,
                                    public Engine::IBeginDragHandler,
                                    public Engine::IDragHandler,
                                    public Engine::IEndDragHandler {
public:
    Engine::Ref<IBoardItemMoverInput> _boardItemMover;
    Engine::OwnedSignal<TutorialItemMovementHandler> _onMouseDown;
    Engine::OwnedSignal<TutorialItemMovementHandler> _onMouseUp;
    Engine::OwnedSignal<TutorialItemMovementHandler> _onTap;
    Engine::OwnedSignal<TutorialItemMovementHandler> _onEndDrag;
    Engine::Vector2 itemOldPosition;
    bool isDragging = false;

    void OnEnable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    bool IsOverSelf(const Engine::PointerEventData& eventData) const;
};

// Selects the item of a cell in the item frame.
class TutorialItemSelectionHandler : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<ITutorialCell> highlightedItemCell;

    void SetTransform(Engine::Transform* cell);
    void SelectItem();
};

}  // namespace Orvyn::CoreGame
