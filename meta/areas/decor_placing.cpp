#include "meta/areas/decor_placing.h"

#include <utility>

namespace Orvyn::MetaGame {

Engine::Routine PlaceDecor(Engine::Ref<Animation::BaseAnimatorPlayBehaviour> behaviour, std::function<void()> onEnd) {
    if (behaviour) {
        behaviour->OnPlayAnimation();
        co_await Engine::WaitForSeconds(behaviour->GetAnimationTime());
    }
    if (behaviour) {
        behaviour->PlayParticles();
        co_await Engine::WaitForSeconds(behaviour->GetParticleTime());
    }
    if (onEnd) onEnd();
}

}  // namespace Orvyn::MetaGame
