/*
 * Keeps a pool of particle effects, filled on Awake, and plays an idle one per call. The pool
 * grows when each effect is busy, and copies stay inactive until their first play.
 */
#include "ui/counters/top_view_element_animation.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

Engine::ParticleSystem* TopViewElementAnimation::MakeParticle() {
    if (!currencyReachedParticle) return nullptr;
    Engine::Transform* parent = _psParent ? _psParent.get() : transform();
    Engine::GameObject* copy = Engine::Instantiate(currencyReachedParticle, parent);
    if (!copy) return nullptr;
    copy->SetActive(false);
    // A copy without the effect is destroyed at once, so it neither stays in the scene nor enters
    // the pool.
    auto* ps = copy->GetComponent<Engine::ParticleSystem>();
    if (!ps) {
        Engine::Log::Warning("TopViewElementAnimation: the landing burst template has no particle effect");
        Engine::Destroy(copy);
        return nullptr;
    }
    _currencyReachedPS.emplace_back(ps);
    return ps;
}

// Stops at the first failure, so a bad template logs one warning here, not five.
void TopViewElementAnimation::Awake() {
    for (int i = 0; i < kPoolSize; ++i)
        if (!MakeParticle()) break;
}

void TopViewElementAnimation::PlayCurrencyReachedParticle() {
    Engine::ParticleSystem* free = nullptr;
    for (const auto& ps : _currencyReachedPS) {
        if (Engine::ParticleSystem* system = ps.get(); system && !system->isPlaying()) {
            free = system;
            break;
        }
    }
    if (!free) free = MakeParticle();
    if (!free) return;
    free->gameObject()->SetActive(true);
    free->Play();
}

}  // namespace Orvyn::UI
