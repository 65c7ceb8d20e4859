#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::TessaraSdk {

// Brings the SDK's callbacks from its threads onto the main thread: actions posted from any
// thread wait in a backlog under one lock and run in posting order in the next frame, on
// the main thread and outside the lock (an action may post more; those run a frame later).
// An action that throws is logged and the next one runs. Lives on a hidden object kept
// across scene loads, made on demand.
class MainThreadExecutor final : public Engine::Behaviour {  // not a CustomBehaviour: made on demand, in no library
public:
    static constexpr const char* kObjectName = "MainThreadExecutor";

    static void InitialiseOnDemand();
    static MainThreadExecutor* Instance();  // Static: SDK threads post to it with no component.
    // Any thread.
    static void RunOnMainThread(std::function<void()> action);
    // The once-a-frame step (Update calls it); a frame with nothing queued reads one flag.
    static void RunQueued();
    // Drops what is queued and forgets the component (tests).
    static void ResetForTests();

    void Update() override { RunQueued(); }

private:
    struct State {
        std::mutex lock;
        std::atomic<bool> queued{false};
        std::vector<std::function<void()>> backlog;
        std::vector<std::function<void()>> actions;
        Engine::Ref<MainThreadExecutor> instance;
        State() {
            backlog.reserve(8);
            actions.reserve(8);
        }
    };
    static State& S();
};

}  // namespace Orvyn::TessaraSdk
