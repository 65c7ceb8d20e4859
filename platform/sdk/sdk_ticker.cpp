#include "platform/sdk/sdk_ticker.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/core/log.h"

namespace Platform::Sdk {

SdkTicker::SdkTicker(double periodSeconds, std::function<void()> tick)
    : tick_(std::move(tick)), thread_([this, periodSeconds] { Loop(periodSeconds); }) {}

SdkTicker::~SdkTicker() { Stop(); }

void SdkTicker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (!thread_.joinable()) return;
    if (std::this_thread::get_id() == thread_.get_id()) thread_.detach();
    else thread_.join();
}

void SdkTicker::Loop(double periodSeconds) {
    const auto period = std::chrono::duration<double>(periodSeconds > 0 ? periodSeconds : 1.0);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (wake_.wait_for(lock, period, [this] { return stopping_; })) break;
        lock.unlock();
        try {
            if (tick_) tick_();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("EmbeddedSdk: a timed tick failed: ") + e.what());
        }
        lock.lock();
    }
}

}  // namespace Platform::Sdk
