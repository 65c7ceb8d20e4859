#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class Camera;
class Image;
class RectTransform;

// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing
// and dragging along the slider. The fill rectangle spans from the start to the value
// inside its parent (or, when it carries a Filled image, shows the value as its fill
// amount); the handle sits at the value inside its parent. A press on the handle keeps the
// grip where it was taken; a press elsewhere jumps the value to the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Called with the new value whenever it changes (not for SetValueWithoutNotify).
    UIEvent<Slider, float> onValueChanged;

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    // Values round to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const;
    // Clamped to the range (and rounded with wholeNumbers); not-a-number is refused.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range; 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& eventData) const;
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    RectTransform* ParentRect(const Ref<RectTransform>& child) const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where the handle was gripped, relative to its centre.
    Vector2 offset_;
};

}  // namespace Engine
