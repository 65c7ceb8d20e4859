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

void AnswersAfterWrites::Deliver(Latency latency, Engine::BackgroundWrites::Ticket written,
                                 std::function<void()> work) {
    if (!work) return;
    // On the virtual clock the answer comes in the frame its latency says, as it would on a
    // device whose disk keeps up with its frames.
    Engine::BackgroundWrites::AwaitBeforeVirtualFrame(written);
    DeliverOnMainThread(latency, [queue = queue_, written, work = std::move(work)]() mutable {
        if (queue->held.empty() && Engine::BackgroundWrites::IsDone(written)) return work();
        queue->held.push_back({written, std::move(work)});
        if (queue->held.size() == 1) RunDue(queue);
    });
}

void AnswersAfterWrites::RunDue(const std::shared_ptr<Queue>& queue) {
    // An answer may let another fall due: each is taken off before it runs.
    while (!queue->held.empty() && Engine::BackgroundWrites::IsDone(queue->held.front().written)) {
        std::function<void()> work = std::move(queue->held.front().work);
        queue->held.pop_front();
        work();
    }
    if (!queue->held.empty()) DeliverOnMainThread({}, [queue] { RunDue(queue); });
}

}  // namespace Platform
