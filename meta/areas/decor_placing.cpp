/*
 * Plays a decor's placing as a routine on a host, or skips straight to the end action when the
 * host is inactive.
 */
#include "meta/areas/decor_placing.h"

#include <utility>

#include "engine/core/log.h"

namespace Orvyn::MetaGame {

// Both parameters are taken by value, since the routine outlives the call that started it.
Engine::Routine PlaceDecor(Engine::Ref<Animation::BaseAnimatorPlayBehaviour> behaviour, std::function<void()> onEnd) {
    if (behaviour) {
        behaviour->OnPlayAnimation();
        co_await Engine::WaitForSeconds(behaviour->GetAnimationTime());
    }
    // Tested again because the behaviour may have been destroyed during the wait; the end action
    // still follows.
    if (behaviour) {
        behaviour->PlayParticles();
        co_await Engine::WaitForSeconds(behaviour->GetParticleTime());
    }
    if (onEnd) onEnd();
}

void StartPlacing(KestrunFramework::CustomBehaviour& host, Engine::Ref<Animation::BaseAnimatorPlayBehaviour> behaviour,
                  std::function<void()> onEnd) {
    if (!host.gameObject()->activeInHierarchy()) {
        Engine::Log::Warning("[" + host.gameObject()->name() + "] is inactive; the decor is placed without animation");
        if (onEnd) onEnd();
        return;
    }
    host.StartCoroutine(PlaceDecor(std::move(behaviour), std::move(onEnd)));
}

}  // namespace Orvyn::MetaGame
