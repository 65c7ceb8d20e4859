/*
 * Queues actions from other threads and runs them in order of arrival when RunQueued is called.
 * Two lists are used: callers add to backlog under the lock, and RunQueued swaps it with actions
 * and works through that without the lock.
 */
#include "services/sdk_bridge/main_thread_executor.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/destroy.h"

namespace Orvyn::TessaraSdk {

MainThreadExecutor::State& MainThreadExecutor::S() {
    static State state;
    return state;
}

// Creates the carrying object once and keeps it across scene loads. RunOnMainThread does not call
// this, so queueing alone creates no component.
void MainThreadExecutor::InitialiseOnDemand() {
    State& s = S();
    if (s.instance) return;
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    s.instance = Engine::Ref<MainThreadExecutor>(object->AddComponent<MainThreadExecutor>());
    Engine::DontDestroyOnLoad(object);
}

MainThreadExecutor* MainThreadExecutor::Instance() {
    InitialiseOnDemand();
    return S().instance.get();
}

void MainThreadExecutor::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    State& s = S();
    std::lock_guard guard(s.lock);
    s.backlog.push_back(std::move(action));
    s.queued.store(true, std::memory_order_release);
}

void MainThreadExecutor::RunQueued() {
    State& s = S();
    // Avoids taking the lock when nothing is waiting.
    if (!s.queued.load(std::memory_order_acquire)) return;
    {
        std::lock_guard guard(s.lock);
        // The lock is released before the actions run, so an action may queue another without
        // deadlock; that one waits for the next RunQueued.
        std::swap(s.backlog, s.actions);
        s.queued.store(false, std::memory_order_release);
    }
    for (auto& action : s.actions) {
        // A throwing action is logged and the rest still run.
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("TessaraSDK: Kivra: Error executing action in MainThreadExecutor: ") + e.what());
        } catch (...) {
            Engine::Log::Error("TessaraSDK: Kivra: Error executing action in MainThreadExecutor: unknown exception");
        }
    }
    // Must be empty before the next swap, or finished actions would return to the backlog and run
    // again.
    s.actions.clear();
}

void MainThreadExecutor::ResetForTests() {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.backlog.clear();
    s.actions.clear();
    s.queued.store(false);
    s.instance = {};
}

}  // namespace Orvyn::TessaraSdk
