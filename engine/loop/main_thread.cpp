/*
 * Carries work from other threads to the frame loop through a queue guarded by a mutex, which Step
 * drains once a frame.
 */
#include "engine/loop/main_thread.h"

#include "engine/loop/runtime.h"

namespace Engine {

namespace detail {
void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers just the swap, so work that itself calls Post does not block on the
        // mutex, which is not recursive.
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& work : batch) Guarded(nullptr, "main-thread work", work);
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}
}  // namespace detail

void MainThread::Post(std::function<void()> work) { detail::R().mainThread.Post(std::move(work)); }

}  // namespace Engine
