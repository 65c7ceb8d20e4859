#include "engine/ui/widgets/slider.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    if (direction_ == value) return;
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) {
        Log::Error("Slider minimum refused: not a number");
        return;
    }
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) {
        Log::Error("Slider maximum refused: not a number");
        return;
    }
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

float Slider::ClampValue(float input) const {
    const float lo = Mathf::Min(minValue_, maxValue_);
    const float hi = Mathf::Max(minValue_, maxValue_);
    float v = Mathf::Clamp(input, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    if (std::isnan(input)) {
        Log::Error("Slider value refused: not a number");
        return;
    }
    const float newValue = ClampValue(input);
    if (value_ == newValue) return;
    value_ = newValue;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(newValue);
}

RectTransform* Slider::ParentRect(const Ref<RectTransform>& child) const {
    RectTransform* rect = child.get();
    if (!rect || !rect->parent()) return nullptr;
    return dynamic_cast<RectTransform*>(rect->parent());
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.get(); fill && ParentRect(fillRect_)) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        auto* image = fill->gameObject()->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverseValue()) {
            anchorMin[a] = 1.0f - n;
        } else {
            anchorMax[a] = n;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get(); handle && ParentRect(handleRect_)) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        anchorMin[a] = anchorMax[a] = reverseValue() ? 1.0f - n : n;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* clickRect = ParentRect(handleRect_);
    if (!clickRect) clickRect = ParentRect(fillRect_);
    if (!clickRect) return;
    const int a = axis();
    const Rect r = clickRect->rect();
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, camera, local)) return;
    local -= r.position();
    const float v = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (handle && ParentRect(handleRect_) &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            offset_ = local;
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the finger from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

}  // namespace Engine
