#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// The loopback server's request workers. A request holds its thread for as long as its client
// takes to send the body, so with a pool of one thread a core a few clients sending a byte now
// and then would leave the game's requests waiting. Here a request that finds no idle worker
// gets a thread of its own, up to the cap; only past the cap do requests queue. Threads made
// stay until shutdown, so a burst costs them once.
class BackendWorkers {
public:
    explicit BackendWorkers(size_t maxWorkers);
    ~BackendWorkers();
    BackendWorkers(const BackendWorkers&) = delete;
    BackendWorkers& operator=(const BackendWorkers&) = delete;

    void Enqueue(std::function<void()> job);
    // Runs what is queued, then joins every worker.
    void Shutdown();

    size_t WorkerCount() const;

private:
    void Work();

    const size_t maxWorkers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace Platform
