#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/io/background_writes.h"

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

// The answers of a stand-in that stand on its own files (the store's books, the cloud's
// accounts): each runs on the main thread once its latency has passed and the write asked for
// before it is on the disk, checked once a frame, so no frame waits for the disk. They run in the
// order they fell due; one still waiting for its write holds back those behind it. On the virtual
// clock the next frame waits for the write instead (Engine::BackgroundWrites::
// AwaitBeforeVirtualFrame), so a replay answers in the same frame each run. An answer
// outlives the stand-in that sent it: it must own what it touches, or check that it is alive.
class AnswersAfterWrites {
public:
    void Deliver(Latency latency, Engine::BackgroundWrites::Ticket written, std::function<void()> work);

private:
    struct Held {
        Engine::BackgroundWrites::Ticket written = 0;
        std::function<void()> work;
    };
    struct Queue {
        std::deque<Held> held;
    };
    static void RunDue(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace Platform
