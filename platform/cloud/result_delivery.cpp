#include "platform/cloud/result_delivery.h"

#include <algorithm>
#include <memory>

#include "engine/loop/main_thread.h"
#include "engine/loop/time.h"

namespace Platform {

namespace {

struct Pending {
    int framesLeft;
    double dueTime;
    std::function<void()> work;
};

void Hop(std::shared_ptr<Pending> pending) {
    Engine::MainThread::Post([pending]() {
        --pending->framesLeft;
        if (pending->framesLeft > 0 || Engine::Time::unscaledTimeAsDouble() < pending->dueTime) {
            Hop(pending);
            return;
        }
        pending->work();
    });
}

}  // namespace

void DeliverOnMainThread(Latency latency, std::function<void()> work) {
    if (!work) return;
    auto pending = std::make_shared<Pending>();
    pending->framesLeft = std::max(1, latency.frames);
    pending->dueTime = Engine::Time::unscaledTimeAsDouble() + std::max(0.0, latency.seconds);
    pending->work = std::move(work);
    Hop(std::move(pending));
}

}  // namespace Platform
