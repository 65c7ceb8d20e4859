#pragma once

#include <cstdint>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The board's particle effects. One-shot effects (merge, spawn, generator break) are made
// from their templates under this component and placed at the target; the last one is kept
// with its playback time until that time has passed. Cell effects (bubble burst, breakable)
// are made under the cell. Every instance removes itself once its particles could have died,
// so a long session does not pile up finished effects. The two indicators (merge target,
// bubble burst) exist once and are moved and switched instead of being made for each use.
class CoreItemMergingAnimation : public KestrunFramework::CustomBehaviour {
public:
    // Templates whose root carries a ParticleSystem.
    Engine::Prefab defaultMergeEffect;
    Engine::Prefab defaultItemSpawnEffect;
    Engine::Prefab degradationEffect;
    Engine::Prefab bubbleBurstEffect;
    Engine::Prefab breakableEffect;
    Engine::Ref<Engine::ParticleSystem> itemMergingIndication;
    Engine::Ref<Engine::ParticleSystem> bubbleBrustIndication;

    // The tier selects nothing: every merge shows the same effect.
    void PlayMergingEffect(Engine::Transform* target, std::int32_t tier);
    void ItemSpawnEffect(const Engine::Vector3& position);
    void PlayItemDegradationEffect(Engine::Transform* target);
    void PlayBubbleBurstEffect(Engine::Transform* cell);
    void PlayBreakableEffect(Engine::Transform* cell);
    void PlayMergeableEffect(const Engine::Vector3& position);
    void StopMergeableEffect();
    void PlayBubbleBurstIndicationEffect(const Engine::Vector3& position);
    void StopBubbleBurstIndicationEffect();

    Engine::GameObject* currentMergingEfect() const { return currentMergingEfect_.get(); }
    float mergingParticleSystemPlaybackTime() const { return mergingParticleSystemPlaybackTime_; }

private:
    // The instance, active at the position; none (logged) without a template.
    Engine::GameObject* OneShot(const Engine::Prefab& effect, const Engine::Vector3& position, bool play);
    Engine::GameObject* InCell(const Engine::Prefab& effect, Engine::Transform* cell);
    Engine::Routine ForgetAfter(Engine::Ref<Engine::GameObject> instance, float seconds);

    Engine::Ref<Engine::GameObject> currentMergingEfect_;
    float mergingParticleSystemPlaybackTime_ = 0;
};

}  // namespace Orvyn::CoreGame
