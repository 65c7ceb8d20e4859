/*
 * Times an effect from start to end without simulating particles. Update measures the time passed
 * on the chosen clock and gives it to Advance, which moves elapsed_ on and calls Finish once
 * emission and the last particle's lifetime are over. Play, Stop, Pause and Clear change the phase
 * through ForEach, on this system alone or with its children. A negative emissionEnd_ means that
 * no end of emission is set.
 */
#include "engine/anim/particle_system.h"

#include <cmath>
#include <vector>

#include "engine/core/ref.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    // Handles first: a listener may destroy systems while the others are being changed.
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) systems.emplace_back(ps);
    for (const auto& ps : systems)
        if (ParticleSystem* p = ps.get()) apply(*p);
}

// lastClock_ is compared with this value, so both have to come from the same clock.
double ParticleSystem::Now() const {
    return main.useUnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A stopped system is left alone; marking it paused would make the next Play resume it
        // instead of starting from zero.
        if (ps.phase_ == Phase::Playing) ps.phase_ = Phase::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // Without particles, a system that no longer emits has nothing left to show.
        if (ps.phase_ != Phase::Stopped && ps.emissionEnd_ >= 0 && ps.elapsed_ >= ps.emissionEnd_) ps.Finish();
    });
}

void ParticleSystem::PlaySelf() {
    // Effects on inactive objects do not play, as in the usual engine.
    if (!isActiveAndEnabled()) return;
    // Playing again while playing does not restart the effect.
    if (phase_ == Phase::Playing) return;
    // Moved up to now for a resume and a fresh start alike, so time before this call is not
    // counted.
    lastClock_ = Now();
    if (phase_ == Phase::Paused) {
        phase_ = Phase::Playing;
        return;
    }
    phase_ = Phase::Playing;
    elapsed_ = 0;
    // If EmissionStart() is 0.5 and the duration 2, emission ends at 2.5. A negative duration
    // counts as 0.
    emissionEnd_ = main.loop ? -1.0 : EmissionStart() + std::max(0.0f, main.duration);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (phase_ == Phase::Stopped) return;
    // A paused system finishes at once, since Advance ignores it and would never bring it to its
    // end.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || phase_ == Phase::Paused) {
        Finish();
        return;
    }
    // The end only moves earlier. Stopped at 1, the end is 1; a second stop at 1.5 leaves it there
    // and does not prolong the effect.
    if (emissionEnd_ < 0 || elapsed_ < emissionEnd_) emissionEnd_ = elapsed_;
    Advance(0);  // stopped inside the start delay: nothing was emitted, so it ends now
}

// False while paused, during the start delay, and after emission ends even if IsAlive is still
// true.
bool ParticleSystem::isEmitting() const {
    return phase_ == Phase::Playing && elapsed_ >= EmissionStart() && (emissionEnd_ < 0 || elapsed_ < emissionEnd_);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (phase_ != Phase::Stopped) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (ps->phase_ != Phase::Stopped) return true;
    return false;
}

float ParticleSystem::time() const {
    if (phase_ == Phase::Stopped) return 0;
    const double t = std::max(0.0, elapsed_ - EmissionStart());
    const double duration = std::max(0.0f, main.duration);
    if (duration <= 0) return 0;
    // With a duration of 2 and 5 seconds of emission, a loop reports 1 and a single run stays at
    // 2. The zero check above keeps fmod from returning NaN.
    return static_cast<float>(main.loop ? std::fmod(t, duration) : std::min(t, duration));
}

void ParticleSystem::Advance(double seconds) {
    if (phase_ != Phase::Playing) return;
    // Negative time or speed counts as 0, so elapsed_ never runs backwards.
    elapsed_ += std::max(0.0, seconds) * std::max(0.0f, main.simulationSpeed);
    if (emissionEnd_ < 0) return;
    // Particles exist only when emission got past the start delay.
    const bool emitted = emissionEnd_ > EmissionStart();
    // Emission ending at 2.5 with a lifetime of 1 finishes at 3.5.
    const double end = emitted ? emissionEnd_ + Lifetime() : emissionEnd_;
    if (elapsed_ >= end) Finish();
}

void ParticleSystem::Finish() {
    // Set before the signal, so a listener already sees this system as stopped. The handle then
    // tells whether a listener destroyed it, in which case no member may be touched.
    phase_ = Phase::Stopped;
    emissionEnd_ = -1;
    const Ref<ParticleSystem> self(this);
    stopped.Invoke();
    if (!self) return;
    switch (main.stopAction) {
        case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Destroy(gameObject()); break;
        case ParticleSystemStopAction::None:
        case ParticleSystemStopAction::Callback: break;
    }
}

void ParticleSystem::OnEnable() {
    lastClock_ = Now();
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Deactivation clears the effect without raising `stopped`: nothing finished.
    phase_ = Phase::Stopped;
    emissionEnd_ = -1;
}

void ParticleSystem::Update() {
    const double now = Now();
    const double passed = std::max(0.0, now - lastClock_);
    // Updated in every phase, so time spent paused is dropped: a pause from 10 to 13 adds nothing
    // to elapsed_.
    lastClock_ = now;
    Advance(passed);
}

}  // namespace Engine
