/*
 * Runs queued jobs on threads started on demand up to a limit. Workers take jobs from the front
 * and sleep on the condition variable when none wait. One mutex guards the queue, idle count and
 * thread list.
 */
#include "platform/http/backend_workers.h"

#include <system_error>

#include "engine/core/log.h"

namespace Platform {

BackendWorkers::BackendWorkers(size_t maxWorkers) : maxWorkers_(maxWorkers > 0 ? maxWorkers : 1) {}

BackendWorkers::~BackendWorkers() { Shutdown(); }

void BackendWorkers::Enqueue(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    // A notified worker counts as idle until it wakes, so the queue length is compared: with one
    // idle and two jobs queued, 2 > 1 starts another thread.
    if (!shuttingDown_ && jobs_.size() > idle_ && threads_.size() < maxWorkers_) {
        try {
            threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error& error) {
            // The workers there are take the job in turn; with none at all it runs here.
            if (threads_.empty()) {
                Engine::Log::Error(std::string("Local backend: no worker thread could be started: ") + error.what());
                // Still this call's job, as the lock has been held since the push.
                std::function<void()> only = std::move(jobs_.back());
                jobs_.pop_back();
                lock.unlock();
                only();
                return;
            }
        }
    }
    lock.unlock();
    wake_.notify_one();
}

void BackendWorkers::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
        // Joining must happen without the mutex, which workers need to finish.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads)
        if (thread.joinable()) thread.join();
}

size_t BackendWorkers::WorkerCount() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void BackendWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return !jobs_.empty() || shuttingDown_; });
        --idle_;
        // Testing the queue, not the flag, lets workers drain queued jobs before exiting.
        if (jobs_.empty()) return;  // shutting down with nothing left
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace Platform
