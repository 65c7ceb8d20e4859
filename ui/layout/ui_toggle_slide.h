#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// An animated slider switch: the handle slides between the off and on points while a fill
// follows it.
class UIToggleSmooth : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::RectTransform> startPoint;
    Engine::Ref<Engine::RectTransform> endPoint;
    Engine::Ref<Engine::Image> fillbar;
    Engine::Ref<Engine::RectTransform> handle;
    float speed = 0.5f;
    bool isOn = false;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Shows the state at once.
    void UpdateUI();
    // Slides to the other state (on unscaled time) and flips it.
    void Animate();

private:
    Engine::Routine Slide(Engine::Vector2 side, Engine::Vector3 from, Engine::Vector3 to);
    void ApplyAt(float t, const Engine::Vector2& side, const Engine::Vector3& from, const Engine::Vector3& to);
};

}  // namespace Orvyn::UI
