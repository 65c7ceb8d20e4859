/*
 * Moves a content rectangle inside a view in response to drags, the wheel, scrollbars and code,
 * and settles it once per frame. Drag and wheel handlers and the normalised setters write the
 * content's anchored position at once; LateUpdate then adds spring, inertia or clamping and
 * reports the result to scrollbars and listeners. Almost everything relies on the cached view and
 * content bounds, which must be refreshed after a layout change or a move and before an offset is
 * worked out. A gesture this view can't use is passed to a parent handler, and the forwarding
 * state routes the rest of that gesture there.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/curves/smooth_damp.h"
#include "engine/input/execute_events.h"
#include "engine/input/pointer_event_data.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/widgets/scrollbar.h"

namespace Engine {

namespace {

// How far an elastic view follows a pull past its edge: less and less as the pull grows.
float RubberDelta(float overStretching, float viewSize) {
    // A view with no extent would divide by zero below, so it gives no stretch at all.
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it. With a view of 100, a pull of 100 gives
    // (1 - 1/1.55) * 100, about 35.5, and a pull of 200 gives about 52.4. The sign of the pull is
    // kept.
    return (1.0f - (1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

bool IsLeft(const PointerEventData& eventData) { return eventData.button == PointerEventData::InputButton::Left; }

// Set while a scroll view hands a gesture to a parent, so that a parent scroll view may hand
// it on in turn.
bool handingOn = false;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

void ScrollRect::SetElasticity(float value) {
    if (std::isnan(value) || value < 0.0f) {
        Log::Error("Scroll view elasticity refused: it must be a number of seconds, 0 or more");
        return;
    }
    elasticity_ = value;
}

// The rate is the share of speed left after one second: 0 stops the content at once, 1 keeps it
// gliding, and above 1 it would speed up.
void ScrollRect::SetDecelerationRate(float value) {
    if (std::isnan(value) || value < 0.0f) {
        Log::Error("Scroll view deceleration rate refused: it must be 0 or more");
        return;
    }
    decelerationRate_ = value;
}

// --- scrollbars ------------------------------------------------------------------------

void ScrollRect::ListenToScrollbar(Scrollbar* bar, int axis) {
    // The listener captures the axis, so one callback body serves both bars. The token is kept per
    // axis because it is needed to remove the listener later.
    if (!bar) return;
    auto token = bar->onValueChanged.AddListener(this, [this, axis](float value) { SetNormalizedPosition(value, axis); });
    (axis == 0 ? horizontalListener_ : verticalListener_) = token;
}

void ScrollRect::StopListening(Scrollbar* bar) {
    if (!bar) return;
    if (horizontalListener_) bar->onValueChanged.RemoveListener(horizontalListener_);
    if (verticalListener_) bar->onValueChanged.RemoveListener(verticalListener_);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
    // The old bar must be released while the field still points to it and its token is still
    // known. An inactive view only stores the new bar; OnEnable attaches the listener.
    if (isActiveAndEnabled()) {
        StopListening(horizontalScrollbar_.get());
        horizontalListener_ = 0;
    }
    horizontalScrollbar_ = value;
    if (isActiveAndEnabled()) ListenToScrollbar(value, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
    if (isActiveAndEnabled()) {
        StopListening(verticalScrollbar_.get());
        verticalListener_ = 0;
    }
    verticalScrollbar_ = value;
    if (isActiveAndEnabled()) ListenToScrollbar(value, 1);
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        const float size = contentBounds_.size().x;
        // The handle shrinks while the content is pulled past an edge. With a view of 100 and
        // content of 400 the size is 0.25; pulled 20 too far it is (100 - 20) / 400 = 0.2. Empty
        // content fills the bar.
        bar->SetSize(size > 0.0f ? Mathf::Clamp01((viewBounds_.size().x - Mathf::Abs(offset.x)) / size) : 1.0f);
        bar->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        const float size = contentBounds_.size().y;
        bar->SetSize(size > 0.0f ? Mathf::Clamp01((viewBounds_.size().y - Mathf::Abs(offset.y)) / size) : 1.0f);
        bar->SetValue(verticalNormalizedPosition());
    }
}

// --- bounds ----------------------------------------------------------------------------

void ScrollRect::EnsureLayoutHasRebuilt(bool full) const {
    // A call made from inside a layout pass must not start another one, so it works with the sizes
    // as they stand.
    if (LayoutRebuilder::IsRebuilding()) return;
    // A position set right after the content changed (rows added, a fitter to run) must see
    // its new size: the full canvas update finds changed children too. The frame's own pass
    // only needs the layouts already marked; the canvas update later in the frame catches the rest.
    if (full) Canvas::ForceUpdateCanvases();
    else if (LayoutRebuilder::PendingCount() > 0) LayoutRebuilder::RebuildDirtyLayouts();
}

// Transforms the corners into view space and takes the box around them, so scaled or rotated
// content is measured by the upright area it covers. The infinite start values let the first
// corner set both limits.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    const Matrix4x4 toView = view->worldToLocalMatrix();
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector2 min{inf, inf};
    Vector2 max{-inf, -inf};
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, Vector2(p.x, p.y));
        max = Vector2::Max(max, Vector2(p.x, p.y));
    }
    return {min, max};
}

// Const getters call this too, which is why the cached bounds are mutable. Without content, its
// bounds stay empty.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) {
        viewBounds_ = {};
        contentBounds_ = {};
        return;
    }
    const Rect r = view->rect();
    viewBounds_ = {r.min(), r.max()};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content_.get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, pinned to the content's pivot
    // side: a short list hangs from the top when its pivot is at the top.
    Vector2 size = contentBounds_.size();
    Vector2 centre = contentBounds_.center();
    const Vector2 pivot = c->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Example: view 0..100, content 60..100, pivot at the top (1). The excess is 60, the
            // centre moves from 80 to 80 - 60 * 0.5 = 50 and the size becomes 100, so the bounds
            // are 0..100 and no offset arises. Afterwards the content counts as at least as large
            // as the view.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that would bring the content's edge back to the view's edge after a move
// by delta, zero where nothing is exposed. Example: view 0..100, content moved to 20..220 gives
// minOffset 0 - 20 = -20, so the content must go back 20. Axes that don't scroll get no
// correction, and gaps up to 0.001 are ignored so that rounding doesn't start a spring.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min + delta;
    Vector2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Used by drag, wheel and LateUpdate movement. An axis switched off keeps its current coordinate,
// and the bounds are refreshed after a real move so that later steps in the same frame see it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// --- normalised positions ----------------------------------------------------------------

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // With nothing hidden the division below would be by zero or nearly so, so the answer is one
    // of the two ends.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    // Hidden length before the view's minimum edge over the total hidden length: view 0..100 and
    // content -50..250 give 50 / 200 = 0.25. The result is not clamped, so an elastic pull can
    // report a value below 0 or above 1.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    // Each axis is checked and applied separately: a NaN in one is refused while the other still
    // takes effect.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (std::isnan(value)) {
        Log::Error("Scroll view position refused: not a number");
        return;
    }
    RectTransform* c = content_.get();
    if (!c) return;
    // Layout must be settled before the bounds are read, or the hidden length would come from the
    // content's old size.
    EnsureLayoutHasRebuilt(true);
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // Example: view 0..100, content -200..100, value 0.5. The hidden length is 200, so the
    // content's minimum belongs at -100; it stands at -200, so the anchored position grows by 100.
    // The value isn't clamped, and the move applies even to an axis that is switched off for
    // dragging.
    const float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    const float target = anchored[axis] + contentMin - contentBounds_.min[axis];
    // A scrollbar that reports back the position it was just given ends up within this tolerance,
    // so the content stays put and keeps its velocity. A real jump stops the motion on that axis.
    if (Mathf::Abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

// --- pointer events ----------------------------------------------------------------------

bool ScrollRect::UsesDrag(const PointerEventData& eventData) const {
    if (!forwardUnusedDrags_) return true;
    // A drag that another handler relays here on purpose (a list item that scrolls its list
    // for sideways swipes) is this view's to use.
    if (eventData.pointerDrag.get() != gameObject() && !handingOn) return true;
    // A view that scrolls both ways can use a drag in either direction; one that scrolls neither
    // way can use none.
    if (horizontal_ && vertical_) return true;
    if (!horizontal_ && !vertical_) return false;
    const Vector2 moved = eventData.position - eventData.pressPosition;
    const float across = Mathf::Abs(moved.x);
    const float up = Mathf::Abs(moved.y);
    // The direction is judged from the whole movement since the press, and a tie stays here. In a
    // vertical-only view a move of (30, 10) has 10 >= 30 false, so it is offered to a parent.
    return horizontal_ ? across >= up : up >= across;
}

// Returns false when no ancestor handles drags, and the caller then drags this view itself. The
// search starts at the parent, so this view can't find itself.
bool ScrollRect::ForwardBeginDrag(PointerEventData& eventData) {
    Transform* parent = transform()->parent();
    GameObject* target = parent ? ExecuteEvents::GetEventHandler<IDragHandler>(parent->gameObject()) : nullptr;
    if (!target) return false;
    forwardTarget_ = target;
    forwarding_ = true;
    // The parent never saw the press: it starts the gesture as if it had.
    const bool outer = handingOn;
    handingOn = true;
    ExecuteEvents::Execute(target, eventData, ExecuteEvents::initializePotentialDrag);
    // The target is read again because the first event may have destroyed it, or disabled this
    // view, which clears it.
    if (GameObject* t = forwardTarget_.get()) ExecuteEvents::Execute(t, eventData, ExecuteEvents::beginDragHandler);
    // The previous value is restored, not set to false, because this call may itself be nested in
    // a child's hand-over.
    handingOn = outer;
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    forwarding_ = false;
    forwardTarget_ = nullptr;
    // Pressing is enough to stop content that is still gliding.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !IsActive()) return;
    forwarding_ = false;
    forwardTarget_ = nullptr;
    // The hand-over is only tried when this view can't use the drag. If it fails, the code below
    // starts an ordinary drag.
    if (!UsesDrag(eventData) && ForwardBeginDrag(eventData)) return;
    RectTransform* view = viewRect();
    RectTransform* c = content_.get();
    if (!view || !c) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, eventData.pressEventCamera(),
                                                             pointerStartLocalCursor_);
    // OnDrag measures from this fixed start, not from the previous event, so rounding doesn't
    // build up during a long drag.
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Checked before anything else, as this view isn't dragging during a forwarded gesture. If the
    // target has gone, the rest of the gesture is dropped and not taken back.
    if (forwarding_) {
        if (GameObject* t = forwardTarget_.get()) ExecuteEvents::Execute(t, eventData, ExecuteEvents::dragHandler);
        return;
    }
    if (!dragging_ || !IsLeft(eventData) || !IsActive()) return;
    RectTransform* view = viewRect();
    RectTransform* c = content_.get();
    if (!view || !c) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, eventData.pressEventCamera(),
                                                                  localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // How far the content would stand past the edges there.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // First puts the content exactly at the edge, which is all Clamped needs. Elastic then gives
    // back part of the pull: 100 too far in a view of 100 gives offset -100, and subtracting about
    // -35.5 leaves the content 35.5 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (forwarding_) {
        forwarding_ = false;
        // The target is copied and the state cleared before the call, so this view is ready for a
        // new gesture whatever the handler does.
        Ref<GameObject> target = forwardTarget_;
        forwardTarget_ = nullptr;
        if (GameObject* t = target.get()) ExecuteEvents::Execute(t, eventData, ExecuteEvents::endDragHandler);
        return;
    }
    if (!IsLeft(eventData)) return;
    // The velocity is left alone; LateUpdate uses it for the glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt(true);
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A wheel turned away from the user shows what is above: the content goes down.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // A view with one axis follows whichever wheel direction is stronger. In a vertical view a
        // scroll of (3, 1) becomes (3, -1) after the flip, and since 3 > 1 the content moves by 3
        // vertically.
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is corrected here. Elastic may go past the edge and springs back in LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// --- life cycle --------------------------------------------------------------------------

void ScrollRect::OnEnable() {
    ListenToScrollbar(horizontalScrollbar_.get(), 0);
    ListenToScrollbar(verticalScrollbar_.get(), 1);
}

// Drops any gesture in progress, so drag events that still arrive after this do nothing until a
// new drag begins.
void ScrollRect::OnDisable() {
    StopListening(horizontalScrollbar_.get());
    StopListening(verticalScrollbar_.get());
    horizontalListener_ = verticalListener_ = 0;
    dragging_ = false;
    scrolling_ = false;
    forwarding_ = false;
    forwardTarget_ = nullptr;
    velocity_ = Vector2::zero();
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content_.get();
    prevPosition_ = c ? c->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

// The order matters: settle layout, measure, move the content, sample the drag speed, then notify
// if anything differs from the last snapshot.
void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt(false);
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A frame with no elapsed time moves nothing, and the drag speed below would divide by zero.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Each axis is handled alone: one can spring back while the other still glides.
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    // Spring back over the elasticity time (slower after a wheel turn).
                    float speed = velocity_[axis];
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                Mathf::Infinity, dt);
                    if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: two
                    // steps of half a second multiply by about 0.367 each, together 0.135, the
                    // same as one full second.
                    velocity_[axis] *= Mathf::Pow(decelerationRate_, dt);
                    if (Mathf::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // The offset is worked out again for the proposed position, so a fast glide stops
                // at the edge within this frame.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // The speed of the finger, smoothed over about a tenth of a second.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // With dt 0.02 the velocity moves 20% of the way to the new sample, so one jerky frame
            // before release doesn't decide the glide.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        // Taken after the scrollbars, whose listeners may move the content, and before
        // onValueChanged, so a move made by one of its listeners counts as a change in the next
        // LateUpdate.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
    // The slower spring lasts only for the LateUpdate that follows a wheel event.
    scrolling_ = false;
}

}  // namespace Engine
