/*
 * Creates, places and times the board's particle effects. One-shot effects go through OneShot,
 * which records the newest instance and starts two timers, one to forget it and one to destroy it.
 * Cell effects go through InCell, which only schedules the destruction. The indicators are neither
 * created nor destroyed here, only moved, switched and played.
 */
#include "board/animation/core_item_merging_animation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"

namespace Orvyn::CoreGame {

namespace {

// How long the effect's particles can be seen: its main duration and its longest lifetime.
float PlaybackTime(const Engine::GameObject& instance) {
    const auto* system = instance.GetComponent<Engine::ParticleSystem>();
    if (!system) return 0;
    // A duration of 0.5 with lifetimes up to 0.5 gives 1.0 second, since a particle emitted at the
    // very end still lives its full time.
    return system->main.duration + std::max(0.0f, system->main.startLifetime.constantMax);
}

// Lets the instance finish what it shows before it goes: its start delay is not part of the
// playback time the component reports.
float LifeOf(const Engine::GameObject& instance) {
    const auto* system = instance.GetComponent<Engine::ParticleSystem>();
    // Without a particle system there is nothing to wait for, so the instance is destroyed with no
    // delay.
    return system ? system->totalDuration() : 0.0f;
}

}  // namespace

Engine::GameObject* CoreItemMergingAnimation::OneShot(const Engine::Prefab& effect, const Engine::Vector3& position,
                                                      bool play) {
    if (!effect) {
        Engine::Log::Warning("[CoreItemMergingAnimation] An effect has no template; nothing is shown.");
        return nullptr;
    }
    Engine::GameObject* instance = Engine::Instantiate(effect, transform());
    if (!instance) return nullptr;
    instance->transform()->SetPosition(position);
    instance->SetActive(true);
    // Only the degradation effect asks for Play here; the merge and spawn effects rely on their
    // template starting by itself.
    if (auto* system = instance->GetComponent<Engine::ParticleSystem>(); system && play) system->Play();
    // Each one-shot overwrites both fields, so they describe the newest effect even while older
    // ones are still showing.
    mergingParticleSystemPlaybackTime_ = PlaybackTime(*instance);
    currentMergingEfect_ = instance;
    StartCoroutine(ForgetAfter(Engine::Ref<Engine::GameObject>(instance), mergingParticleSystemPlaybackTime_));
    Engine::Destroy(instance, LifeOf(*instance));
    return instance;
}

Engine::GameObject* CoreItemMergingAnimation::InCell(const Engine::Prefab& effect, Engine::Transform* cell) {
    if (!cell) return nullptr;
    if (!effect) {
        Engine::Log::Warning("[CoreItemMergingAnimation] A cell effect has no template; nothing is shown.");
        return nullptr;
    }
    // As a child of the cell the effect follows it and is destroyed with it. It is not recorded as
    // the current effect.
    Engine::GameObject* instance = Engine::Instantiate(effect, cell);
    if (instance) Engine::Destroy(instance, LifeOf(*instance));
    return instance;
}

Engine::Routine CoreItemMergingAnimation::ForgetAfter(Engine::Ref<Engine::GameObject> instance, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // A newer effect may have taken the field during the wait. If A starts at 0 and B at 0.5, each
    // lasting 1 second, A's routine finds B at 1.0 and leaves it, and B's own routine clears it at
    // 1.5.
    if (currentMergingEfect_.get() == instance.get()) currentMergingEfect_ = {};
}

void CoreItemMergingAnimation::PlayMergingEffect(Engine::Transform* target, std::int32_t) {
    if (target) OneShot(defaultMergeEffect, target->position(), false);
}

void CoreItemMergingAnimation::ItemSpawnEffect(const Engine::Vector3& position) {
    OneShot(defaultItemSpawnEffect, position, false);
}

void CoreItemMergingAnimation::PlayItemDegradationEffect(Engine::Transform* target) {
    if (target) OneShot(degradationEffect, target->position(), true);
}

void CoreItemMergingAnimation::PlayBubbleBurstEffect(Engine::Transform* cell) { InCell(bubbleBurstEffect, cell); }

void CoreItemMergingAnimation::PlayBreakableEffect(Engine::Transform* cell) { InCell(breakableEffect, cell); }

void CoreItemMergingAnimation::PlayMergeableEffect(const Engine::Vector3& position) {
    if (!itemMergingIndication) return;
    itemMergingIndication->transform()->SetPosition(position);
    // While the marker is showing it is only moved, so repeated calls do not restart its loop.
    if (itemMergingIndication->gameObject()->activeSelf()) return;
    itemMergingIndication->gameObject()->SetActive(true);
    itemMergingIndication->Play();
}

void CoreItemMergingAnimation::StopMergeableEffect() {
    if (!itemMergingIndication) return;
    itemMergingIndication->Stop();
    // The inactive state is also what lets the next PlayMergeableEffect start the marker again.
    itemMergingIndication->gameObject()->SetActive(false);
}

void CoreItemMergingAnimation::PlayBubbleBurstIndicationEffect(const Engine::Vector3& position) {
    if (!bubbleBrustIndication) return;
    bubbleBrustIndication->transform()->SetPosition(position);
    bubbleBrustIndication->gameObject()->SetActive(true);
    // Unlike the merge marker, this one is played again on every call, even when it is already
    // showing.
    bubbleBrustIndication->Play();
}

void CoreItemMergingAnimation::StopBubbleBurstIndicationEffect() {
    if (!bubbleBrustIndication) return;
    bubbleBrustIndication->Stop();
    bubbleBrustIndication->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
