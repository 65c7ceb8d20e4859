#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::AdPass {

// A short elastic squeeze of the button's object on every press, from the scale it had when
// it woke.
class ButtonClickAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kPunch = -0.1f;
    static constexpr float kSeconds = 0.15f;
    static constexpr int kVibrato = 4;
    static constexpr float kElasticity = 1.0f;

    // Editor-set: the button whose presses play it (the object's own when unset).
    Engine::Ref<Engine::Button> _button;
    Engine::Vector3 _defaultScale = Engine::Vector3::one();

    void Awake() override;
    void ClickAnimation();
};

}  // namespace Orvyn::Feature::AdPass
