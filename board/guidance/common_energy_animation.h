#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The idle pulse of the energy icon a ready generator shows in its clock's place: the icon grows
// from nothing and fades by its curves, rests, and pulses again for as long as it is on.
class CommonEnergyAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> _energySprite;
    Engine::AnimationCurve _scaleCurve;
    Engine::AnimationCurve _alphaCurve;
    // Seconds of one pulse.
    float _animationTime = 1.0f;
    // Seconds between pulses.
    float _delay = 1.0f;

    void OnEnable() override { PlayEnergyIdelAnimation(); }
    // Restarts the loop from the beginning of a pulse.
    void PlayEnergyIdelAnimation();

private:
    Engine::Routine Pulse();

    Engine::Coroutine pulse_;
};

}  // namespace Orvyn::CoreGame
