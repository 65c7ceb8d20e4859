#pragma once

#include <algorithm>

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What happens when a system has stopped and its last particle died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// A constant or a random range; only the ends matter here (how long the last particle can live).
struct MinMaxCurve {
    float constantMin = 0;
    float constantMax = 0;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    float constant() const { return constantMax; }
};

// A particle effect as the game observes it: playing, emitting, paused or stopped, and for
// how long. No particles are simulated: the system emits for `duration` seconds after
// `startDelay` (for ever when it loops) and then stays alive until the last particle could
// have died (the largest start lifetime). A one-shot system therefore stops by itself
// startDelay + duration + lifetime after Play, then applies its stop action.
//
// Time runs on the frame loop in scaled time (unscaled with useUnscaledTime) times the
// simulation speed, measured from the engine clock. Activating the object with playOnAwake
// plays the system from the start; deactivating it stops and clears it.
class ParticleSystem : public Behaviour {
public:
    // The settings block of the effect (fields as authored; defaults as the usual engine's).
    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMaxCurve startDelay{0};
        MinMaxCurve startLifetime{5};
        bool playOnAwake = true;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    MainModule main;

    // Starts from the beginning when stopped, resumes when paused, nothing when playing.
    // withChildren applies the same to every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the living particles: a system that no longer emits stops at once.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return phase_ == Phase::Playing; }
    bool isPaused() const { return phase_ == Phase::Paused; }
    bool isStopped() const { return phase_ == Phase::Stopped; }
    // Emitting now (after the start delay, before the end of a one-shot's duration or a Stop).
    bool isEmitting() const;
    // Emitting or with particles that may still live (or waiting out its start delay).
    bool IsAlive(bool withChildren = true) const;
    // Seconds since Play, in the system's own time.
    double elapsed() const { return elapsed_; }
    // Playback position inside the duration (wrapping for a looping system).
    float time() const;
    // How long a one-shot system lives after Play: delay + duration + the largest lifetime.
    float totalDuration() const {
        return std::max(0.0f, main.startDelay.constantMax) + std::max(0.0f, main.duration) +
               std::max(0.0f, main.startLifetime.constantMax);
    }

    // Raised once the system has stopped and its last particle died (before the stop action).
    OwnedSignal<ParticleSystem> stopped;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Phase { Stopped, Playing, Paused };

    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Advance(double seconds);
    void Finish();
    double Now() const;
    double EmissionStart() const { return std::max(0.0f, main.startDelay.constantMax); }
    double Lifetime() const { return std::max(0.0f, main.startLifetime.constantMax); }

    Phase phase_ = Phase::Stopped;
    double elapsed_ = 0;
    // When emission stops, in seconds since Play (a one-shot's end, or the moment of Stop);
    // negative while a looping system emits without end.
    double emissionEnd_ = -1;
    double lastClock_ = 0;
};

}  // namespace Engine
