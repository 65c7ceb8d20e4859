/*
 * Calls an installed action once a minute from a coroutine on an object of its own. Starting makes
 * the object and its loop, each period goes back through the shared instance to the action, and
 * stopping ends the loop and destroys the object, so a later start builds a new one. The action
 * stays installed across stops.
 */
#include "services/sdk_bridge/periodic_repeater.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"

namespace Orvyn::TessaraSdk {

PeriodicRepeater& PeriodicRepeater::Instance() {
    static PeriodicRepeater instance;
    return instance;
}

Engine::Routine PeriodicRepeater::Runner::Loop() {
    while (true) {
        // The wait comes first, so the first call falls 60 seconds after a start, not at once.
        co_await Engine::WaitForSecondsRealtime(kIntervalSeconds);
        PeriodicRepeater::Instance().Tick();
    }
}

void PeriodicRepeater::Tick() {
    if (!action_) return;
    try {
        action_();
    } catch (const std::exception&) {
        // Any failure but a cancellation ends the loop without a line.
        StopRepeatingTask();
    }
}

void PeriodicRepeater::StartRepeatingTask() {
    if (runner_) return;
    Engine::GameObject* object = Engine::GameObject::Create("PeriodicRepeater");
    Engine::DontDestroyOnLoad(object);
    Runner* runner = object->AddComponent<Runner>();
    runner_ = Engine::Ref<Runner>(runner);
    runner->loop = runner->StartCoroutine(runner->Loop());
}

void PeriodicRepeater::StopRepeatingTask() {
    Runner* runner = runner_.get();
    if (!runner) {
        runner_ = {};
        return;
    }
    // Cleared before the teardown, so IsRunning is already false while the object goes away.
    runner_ = {};
    runner->StopCoroutine(runner->loop);
    Engine::Destroy(runner->gameObject());
    Engine::Log::Info("TessaraSDK: Kivra: RepeatAsync cancelled via token: A task was canceled.");
}

void PeriodicRepeater::ResetForTests() {
    if (runner_) StopRepeatingTask();
    runner_ = {};
    action_ = {};
}

}  // namespace Orvyn::TessaraSdk
