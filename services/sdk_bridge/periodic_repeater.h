#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::TessaraSdk {

// Drives the SDK's N-second tracking: once started it calls the repeating action every 60
// seconds of real time on the main thread, until stopped (pause, destroy). Starting a
// running repeater keeps its one loop; stopping one that does not run does nothing.
class PeriodicRepeater {
public:
    static constexpr double kIntervalSeconds = 60.0;

    static PeriodicRepeater& Instance();  // Static: the SDK bridge's plain classes schedule on it.

    // What each period runs; the tracking bridge installs its N-second update (not an
    // application pause). Without one a period does nothing.
    void SetRepeatingAction(std::function<void()> action) { action_ = std::move(action); }

    void StartRepeatingTask();
    void StopRepeatingTask();
    bool IsRunning() const { return static_cast<bool>(runner_); }

    // The forwarding operations of the lifecycle, which nothing calls.
    void OnCreateOrResume() { StartRepeatingTask(); }
    void OnPauseOrDestroy() { StopRepeatingTask(); }

    // Stops the loop and forgets the action (tests).
    void ResetForTests();

private:
    // Runs the loop's routine on a hidden object kept across scene loads.
    class Runner final : public Engine::Behaviour {  // made on demand, in no scene library
    public:
        Engine::Routine Loop();
        Engine::Coroutine loop;
    };

    void Tick();

    std::function<void()> action_;
    Engine::Ref<Runner> runner_;
};

}  // namespace Orvyn::TessaraSdk
