#pragma once

#include <functional>

namespace Platform {

// How long a stand-in service takes to answer: at least `frames` frames (1 = the next
// frame) and at least `seconds` of unscaled frame time after the call.
struct Latency {
    int frames = 1;
    double seconds = 0.0;
};

// Runs the work on the main thread once the latency has passed, from the frame loop's
// posted-work step. Call it on the main thread (it reads the frame clock). The work must
// own everything it touches: the service that sent it may be gone by then.
void DeliverOnMainThread(Latency latency, std::function<void()> work);

}  // namespace Platform
