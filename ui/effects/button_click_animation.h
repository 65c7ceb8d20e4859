#pragma once

#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Squeezes a button while it is held and springs it back with a shake when released.
class ButtonClickAnimation : public KestrunFramework::CustomBehaviour,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    static constexpr float kPressedFactor = 0.8f;
    static constexpr float kTweenSeconds = 0.15f;

    Engine::Ref<Engine::Transform> _animateTransform;
    // Captured from _animateTransform when the component is created.
    Engine::Vector3 defaultScale = Engine::Vector3::one();

    void ClickInAnimation();
    void ClickOutAnimation();

    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace Orvyn::UI
