#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/animations/curve_pop_up_effect.h"

namespace Orvyn::UI {

// The view fades in while it grows from a start scale to its own scale, and fades out while
// it shrinks back. With completeImmediately the view's completion step runs inside the start
// call while the fade still plays, and not again at its end.
class PopUpAlphaAnimation : public CurvePopUpEffect {
public:
    Engine::Ref<Engine::GameObject> ViewObject;
    Engine::Vector3 startScale{0, 0, 0};
    Engine::Ref<Engine::CanvasGroup> cg;
    Engine::AnimationCurve scaleCurve;
    bool completeImmediately = false;
    // The view object's own scale, read when the component wakes.
    Engine::Vector3 endScale{1, 1, 1};

    void Awake() override;

protected:
    bool CanStart() const override { return static_cast<bool>(ViewObject); }
    const Engine::AnimationCurve& Curve() const override { return scaleCurve; }
    void Apply(bool show, float progress, float factor) override;
    void AfterStart(bool show) override;
};

}  // namespace Orvyn::UI
