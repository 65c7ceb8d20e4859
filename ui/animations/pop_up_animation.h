#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "ui/animations/curve_pop_up_effect.h"

namespace Orvyn::UI {

// The view slides from a start position (below the screen by default) to its own position,
// and back.
class PopUpAnimation : public CurvePopUpEffect {
public:
    Engine::Ref<Engine::GameObject> ViewObject;
    Engine::Vector3 startPos{0, -930, 0};
    Engine::AnimationCurve yCurve;
    // The view object's own position, read when the component wakes.
    Engine::Vector3 endPos{0, 0, 0};

    void Awake() override;

protected:
    bool CanStart() const override { return static_cast<bool>(ViewObject); }
    const Engine::AnimationCurve& Curve() const override { return yCurve; }
    void Apply(bool show, float progress, float factor) override;
};

}  // namespace Orvyn::UI
