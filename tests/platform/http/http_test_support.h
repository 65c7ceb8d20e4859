#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/loop/engine.h"
#include "platform/http/http_types.h"

namespace PlatformTest {

// Runs frames (10 ms of virtual time each) while real requests travel, until the condition
// holds or the real-time limit passes.
inline bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline bool Await(const std::shared_ptr<Platform::HttpOperation>& operation) {
    return StepUntil([&] { return operation->IsDone(); });
}

}  // namespace PlatformTest
