#pragma once

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// The engine simulates no particles, so a completion effect shows as a sparkle glyph drawn
// for as long as the effect is alive.
class DecorSparkles : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> effect;
    Engine::Ref<Engine::SpriteRenderer> glyph;

    void LateUpdate() override;
};

}  // namespace Orvyn::MetaGame
