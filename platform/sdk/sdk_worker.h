#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Platform::Sdk {

// The embedded SDK's own thread: runs posted work when it is due, in due order (posts due
// at the same moment in posting order). Work that throws is logged and the thread goes on.
// Stopping drops what is not due yet and joins the thread.
class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    void Post(double delaySeconds, std::function<void()> work);
    // Waits until nothing is queued or running (tests); false when the timeout passed first.
    bool WaitIdle(double timeoutSeconds);
    // Waits until the due work has run: nothing due is queued and nothing runs (work posted
    // for later does not hold it up). The limit only guards a hung worker: false when it
    // passed first, which a caller reports as a failure, not as a pass.
    bool WaitUntilDueWorkDone(double limitSeconds);
    bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<std::pair<Clock::time_point, uint64_t>, std::function<void()>> queue_;
    uint64_t sequence_ = 0;
    bool running_ = false;  // a piece of work is being run
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Sdk
