#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform::Sdk {

// A thread of the SDK's own features that wakes every `periodSeconds` of real time and runs
// `tick` (which reads the device clock and posts what is due, for example through
// EmbeddedSdk::SendGameCallback). It sits beside the SDK's worker rather than on it, so that
// waiting for the worker to be idle never waits for a day to end. Stopping joins the thread;
// a tick that throws is logged and the ticks go on.
class SdkTicker {
public:
    SdkTicker(double periodSeconds, std::function<void()> tick);
    ~SdkTicker();
    SdkTicker(const SdkTicker&) = delete;
    SdkTicker& operator=(const SdkTicker&) = delete;

    void Stop();

private:
    void Loop(double periodSeconds);

    std::function<void()> tick_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Sdk
