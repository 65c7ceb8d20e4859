#include "platform/sdk/sdk_worker.h"

#include <exception>

#include "engine/core/log.h"

namespace Platform::Sdk {

SdkWorker::SdkWorker() : thread_([this] { Loop(); }) {}

SdkWorker::~SdkWorker() { Stop(); }

void SdkWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (!thread_.joinable()) return;
    // The last owner may let go on the SDK thread itself (inside a callback): it cannot join
    // itself, and leaves as soon as the running work returns.
    if (OnWorkerThread()) thread_.detach();
    else thread_.join();
}

void SdkWorker::Post(double delaySeconds, std::function<void()> work) {
    if (!work) return;
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0.0));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.emplace(std::make_pair(due, sequence_++), std::move(work));
    }
    wake_.notify_all();
}

bool SdkWorker::WaitIdle(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [this] { return stopping_ || (queue_.empty() && !running_); });
}

bool SdkWorker::WaitUntilDueWorkDone(double limitSeconds) {
    std::unique_lock lock(mutex_);
    // The worker wakes this wait whenever it finishes a piece of work; work that comes due
    // meanwhile (a reply posted without delay) is waited for too.
    return idle_.wait_for(lock, std::chrono::duration<double>(limitSeconds), [this] {
        return stopping_ || (!running_ && (queue_.empty() || queue_.begin()->first.first > Clock::now()));
    });
}

void SdkWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            continue;
        }
        auto first = queue_.begin();
        // A copy: the queue may be cleared (and the node freed) while the wait lets go of the lock.
        const Clock::time_point due = first->first.first;
        if (due > Clock::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        auto work = std::move(first->second);
        queue_.erase(first);
        running_ = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("EmbeddedSdk: work on the SDK thread failed: ") + e.what());
        } catch (...) {
            Engine::Log::Error("EmbeddedSdk: work on the SDK thread failed");
        }
        lock.lock();
        running_ = false;
        // Also when work is still queued: a wait for the due work may be over.
        idle_.notify_all();
    }
}

}  // namespace Platform::Sdk
