#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

namespace detail {
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before this call, in order; work posted meanwhile waits a frame.
    void Drain();
    void Clear();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};
}  // namespace detail

// Brings results of worker threads (HTTP, service callbacks) back to the frame loop. Game
// state is touched only on the main thread; Post is the one call safe from any thread.
struct MainThread {
    static void Post(std::function<void()> work);
};

}  // namespace Engine
