#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::AdPass {

// A bar filled by resizing its rectangle along one axis, keeping its anchors: a fill of 1 is
// the full width (or height) it was authored with.
class RectFillBar : public KestrunFramework::CustomBehaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // Editor-set.
    Engine::Ref<Engine::RectTransform> rectTransform;
    Axis axis = Axis::Horizontal;
    float width = 0;
    float height = 0;
    float _testFill = 0;

    // Clamped to 0..1.
    void Fill(float fillAmount);
    float FillAmount() const { return fillAmount_; }
    float Width() const { return width; }

    // Authoring: the rectangle's current size is the full size.
    void SetWidth();
    void SetHeight();
    void OnTestFillChanged() { Fill(_testFill); }

private:
    float fillAmount_ = 0;
};

}  // namespace Orvyn::Feature::AdPass
