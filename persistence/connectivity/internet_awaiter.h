#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/connectivity/internet_checker.h"

namespace Orvyn::Persistence {

// Waits, check after check, until the connection is there, then runs an action. Each check
// asks for the popup, so the player sees why the game waits.
class InternetAwaiter : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // ---- Set by the scene builder ----
    Engine::Ref<InternetChecker> internetChecker;
    // Seconds between the answer of one check and the next check.
    int32_t interQueryTime = 3;

    // The action runs one frame after the first successful check (and the pause after it).
    // It never runs when the awaiter is deactivated or destroyed before.
    Engine::Coroutine WaitForInternet(Action action);

private:
    Engine::Routine WaitRoutine(Action action);
};

}  // namespace Orvyn::Persistence
