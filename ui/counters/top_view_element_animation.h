#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The small landing burst of a top-bar element, with its own pool of particle effects.
class TopViewElementAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr int kPoolSize = 5;

    Engine::Ref<Engine::Transform> _psParent;
    Engine::Prefab currencyReachedParticle;

    // Plays the first pooled burst that is not playing, or one more made for the pool.
    void PlayCurrencyReachedParticle();
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& pool() const { return _currencyReachedPS; }

    void Awake() override;

private:
    Engine::ParticleSystem* MakeParticle();

    std::vector<Engine::Ref<Engine::ParticleSystem>> _currencyReachedPS;
};

}  // namespace Orvyn::UI
