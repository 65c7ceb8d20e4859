#pragma once

#include <memory>

#include "engine/loop/engine.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"

namespace ShippedGame {

// The SDK stand-in answers on a thread of its own after a latency in real time, while a walk's
// frames run on the virtual clock as fast as the machine goes: on an idle machine five virtual
// seconds pass before its first answer. A walk that waits for what the SDK tells the game gives
// it, every quarter of a virtual second, the real time its queued answers take (bounded, as a
// stand-in may keep timed work of its own queued).
inline void LetTheSdkAnswer() {
    if (auto sdk = std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk())) sdk->WaitIdle(0.5);
}

template <class Condition>
bool StepUntilTheSdkHasAnswered(Condition&& done, double limit, double dt) {
    constexpr double kEvery = 0.25;
    double sinceWait = kEvery;
    for (double t = 0; t < limit; t += dt) {
        if (sinceWait >= kEvery) {
            LetTheSdkAnswer();
            sinceWait = 0;
        }
        if (done()) return true;
        Engine::Step(dt);
        sinceWait += dt;
    }
    LetTheSdkAnswer();
    return done();
}

// Frames for `seconds` of the virtual clock, the SDK given its time as above.
inline void SecondsWithTheSdk(double seconds, double dt) {
    StepUntilTheSdkHasAnswered([] { return false; }, seconds, dt);
}

}  // namespace ShippedGame
