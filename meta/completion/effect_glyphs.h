#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// The engine simulates no particles, so a popup's effect shows as glyphs drawn for as long as
// the effect is alive.
class EffectGlyphs : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::ParticleSystem> effect;
    std::vector<Engine::Ref<Engine::GameObject>> glyphs;

    void LateUpdate() override;
};

}  // namespace Orvyn::MetaGame
