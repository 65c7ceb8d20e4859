/*
 * Shared celebration code for decor animations: it starts the completion effects and works out how
 * long they last.
 */
#include "meta/animation/base_animator_play_behaviour.h"

#include "ui/sound/sound_handler.h"
#include "ui/sound/sound_type.h"

namespace Orvyn::MetaGame::Animation {

void BaseAnimatorPlayBehaviour::PlayParticles() {
    if (ml())
        if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::TaskComplete3);
    // Empty slots in the list are skipped.
    for (const auto& effect : _taskCompletionEffects)
        if (effect) effect->Play();
}

float BaseAnimatorPlayBehaviour::CompletionEffectsTime() const {
    if (_taskCompletionEffects.empty() || !_taskCompletionEffects.front()) return 0.0f;
    const Engine::ParticleSystem& first = *_taskCompletionEffects.front();
    // A duration of 2 seconds with a longest life of 1.5 gives 3.5.
    return first.main.duration + first.main.startLifetime.constantMax;
}

}  // namespace Orvyn::MetaGame::Animation
