#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector2.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/ui_event.h"

namespace Engine {

class Camera;
class RectTransform;

// A bar with a handle: value (0 to 1) is where the handle sits, size (0 to 1) how much of
// the bar it covers. Dragging the handle moves it; pressing the bar beside the handle moves
// the value one handle size toward the pointer. With numberOfSteps above 1 the value snaps
// to that many evenly spaced positions. A scroll view drives and follows its scrollbars.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Called with the new value whenever it changes (not for SetValueWithoutNotify).
    UIEvent<Scrollbar, float> onValueChanged;

    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);

    // The stepped value.
    float value() const;
    // Clamped to [0, 1]; not-a-number is refused.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    // Clamped to [0, 1].
    void SetSize(float value);
    int numberOfSteps() const { return numberOfSteps_; }
    // 0 (no steps) to 11.
    void SetNumberOfSteps(int value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& eventData) const;
    RectTransform* containerRect() const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    void PageTowards(const PointerEventData& eventData);

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 offset_;
};

}  // namespace Engine
