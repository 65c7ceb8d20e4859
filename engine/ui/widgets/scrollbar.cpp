/*
 * Turns a value from 0 to 1 and a handle size into anchors for the handle, and turns presses and
 * drags back into a value. The raw value is stored, while readers and listeners get it rounded to
 * the steps, and a change counts only when the rounded value differs. A press outside the handle
 * pages by one handle size; a drag first records where the handle was grabbed and then keeps that
 * point under the pointer.
 */
#include "engine/ui/widgets/scrollbar.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
    if (direction_ == value) return;
    direction_ = value;
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps a stored 0.3 becomes round(1.2) / 4 = 0.25. Step counts of 0 and 1 leave the
    // value smooth, which also avoids dividing by zero.
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        v = Mathf::Round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetSize(float value) {
    if (std::isnan(value)) {
        Log::Error("Scrollbar size refused: not a number");
        return;
    }
    const float clamped = Mathf::Clamp01(value);
    if (clamped == size_) return;
    size_ = clamped;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    const int clamped = Mathf::Clamp(value, 0, 11);
    if (clamped != value) Log::Warning("Scrollbar steps clamped to " + std::to_string(clamped));
    if (clamped == numberOfSteps_) return;
    // Read before the step count changes, because new rounding alone can change the visible value:
    // a smooth 0.3 becomes 0.25 with 5 steps, and listeners are told.
    const float before = this->value();
    numberOfSteps_ = clamped;
    UpdateVisuals();
    if (this->value() != before) onValueChanged.Invoke(this->value());
}

void Scrollbar::Set(float input, bool sendCallback) {
    if (std::isnan(input)) {
        Log::Error("Scrollbar value refused: not a number");
        return;
    }
    const float before = value();
    // The raw value is kept even when the rounded one stays the same, so small moves add up until
    // they reach the next step.
    value_ = Mathf::Clamp01(input);
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

RectTransform* Scrollbar::containerRect() const {
    RectTransform* handle = handleRect_.get();
    if (!handle || !handle->parent()) return nullptr;
    return dynamic_cast<RectTransform*>(handle->parent());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle || !containerRect()) return;
    const int a = axis();
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    // The handle travels only over the part it doesn't cover. Value 0.5 and size 0.2 give 0.4, so
    // the anchors are 0.4 and 0.6. Reversed, value 0.25 gives 0.2 and anchors 0.6 and 0.8. Across
    // the bar the handle fills its container.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    if (reverseValue()) {
        anchorMin[a] = 1.0f - movement - size_;
        anchorMax[a] = 1.0f - movement;
    } else {
        anchorMin[a] = movement;
        anchorMax[a] = movement + size_;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = containerRect();
    RectTransform* handle = handleRect_.get();
    if (!container || !handle) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect box = container->rect();
    // The handle centre the pointer asks for, measured from the container's corner, with the grab
    // offset taken out.
    const Vector2 centre = local - offset_ - box.position();
    // The handle's corner: its centre less half the span of its anchors.
    const Vector2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = box.size()[a] * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and the division below needs a positive
    // length. In a bar of 200 with size 0.25 the travel is 150, so a corner at 75 gives 0.5.
    if (remaining <= 0.0f) return;
    const float along = Mathf::Clamp01(corner[a] / remaining);
    SetValue(reverseValue() ? 1.0f - along : along);
}

void Scrollbar::PageTowards(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    if (!handle || !containerRect()) return;
    const Camera* camera = eventData.pressEventCamera();
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, camera)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, camera, local)) return;
    const float coordinate = axis() == 0 ? local.x : local.y;
    const float change = coordinate < 0.0f ? size_ : -size_;
    // Steps from the raw value so that pages smaller than one step still add up. With size 0.2 and
    // value 0.5, a press on the handle's negative side gives 0.3, or 0.7 when reversed.
    SetValue(value_ + (reverseValue() ? change : -change));
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    PageTowards(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !containerRect()) return;
    // Stays zero when the press was outside the handle, so the handle then centres on the pointer.
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    // Tests the press position, not the current one, since the pointer may have moved before the
    // drag began.
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pressPosition,
                                                                     eventData.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

// The handle follows from the first movement, without waiting for the usual drag distance.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Clamps the stored value without telling listeners. Set returns early when nothing changes,
    // so the handle needs its own update after it.
    Set(value_, false);
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
    // An inactive bar can skip this, because OnEnable places the handle again.
    if (IsActive()) UpdateVisuals();
}

}  // namespace Engine
