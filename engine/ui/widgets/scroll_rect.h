#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class GameObject;
class RectTransform;
class Scrollbar;

// A scroll view: a content rectangle moved inside a viewport (its own rectangle when it has
// none) by dragging, the wheel, its scrollbars or code. Positions are the content's anchored
// position; bounds are measured in the viewport's space.
//
// - Movement type: Unrestricted lets the content go anywhere; Elastic lets it be pulled past
//   the edges with growing resistance and springs it back (over `elasticity` seconds);
//   Clamped never lets an edge of the content come inside the viewport.
// - After a drag the content keeps its speed (inertia) and slows by decelerationRate per
//   second (0.135: to 13.5% in one second); speeds under one unit a second stop. Movement
//   runs in LateUpdate on unscaled time, so it goes on at time scale 0.
// - Normalised positions run from 0 to 1: horizontal 0 shows the left end, vertical 0 the
//   bottom and 1 the top. Content no larger than the viewport reports 0 (or 1 when it sits
//   below the viewport's minimum edge).
// - onValueChanged is called with the normalised position in the LateUpdate after the
//   content, the viewport or their bounds changed (once in the first one).
// - A drag along an axis it does not scroll (a mostly horizontal drag in a vertical-only
//   view; any drag when both axes are off) is handed to the next drag handler up the
//   parents, which gets the potential-drag, begin, drag and end events of that gesture in
//   place of this view: a page view around a vertical list keeps its swipes. Without such a
//   parent (or with forwardUnusedDrags off) the view drags as usual. Only gestures the event
//   system sends to this view (or that a child view hands on) are handed on: a handler that
//   relays its own drag events into the view means the view to scroll.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<ScrollRect, Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* value) { content_ = value; }
    // The viewport, or the scroll view's own rectangle.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* value) { viewport_ = value; }
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value);
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value);
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    bool forwardUnusedDrags() const { return forwardUnusedDrags_; }
    void SetForwardUnusedDrags(bool value) { forwardUnusedDrags_ = value; }

    // Scrollbars follow the position (value) and the visible share (size), and move the
    // content when dragged.
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* value);

    // Content units per second.
    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;
    void EnsureLayoutHasRebuilt(bool full) const;
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(const Vector2& offset);
    void UpdatePrevData();
    void ListenToScrollbar(Scrollbar* bar, int axis);
    void StopListening(Scrollbar* bar);
    bool UsesDrag(const PointerEventData& eventData) const;
    bool ForwardBeginDrag(PointerEventData& eventData);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    bool forwardUnusedDrags_ = true;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    // The parent drag handler that takes the current gesture instead of this view.
    Ref<GameObject> forwardTarget_;
    bool forwarding_ = false;
    uint64_t horizontalListener_ = 0;
    uint64_t verticalListener_ = 0;

    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace Engine
