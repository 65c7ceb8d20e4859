#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "platform/sdk/native_bridge.h"
#include "platform/services.h"

namespace Orvyn::TessaraSdk {

// The game's handle to one of the SDK's classes and its singleton: the class by name, its
// "getInstance" object asked for on first use and kept (asked again while the answer is
// null). Calls throw as the bridge does; wrap them in GuardedNativeCall. Safe from any thread.
class NativeSingleton {
public:
    explicit NativeSingleton(std::string className) : class_(std::move(className)) {}

    const std::string& ClassName() const { return class_.Name(); }

    // A singleton of a runtime that was replaced since (a new SDK installed) is asked anew.
    Platform::Sdk::NativeObjectRef Object() {
        auto runtime = Platform::Services::Sdk();
        std::lock_guard lock(mutex_);
        if (runtime_.lock() != runtime) {
            object_.reset();
            runtime_ = runtime;
        }
        if (!object_) object_ = class_.CallStatic<Platform::Sdk::NativeObjectRef>("getInstance");
        if (!object_) throw std::runtime_error("getInstance of " + class_.Name() + " gave no object");
        return object_;
    }

    template <class R = void>
    R Call(std::string_view method, Platform::Sdk::NativeArgs args = {}) {
        return Object()->Call<R>(method, std::move(args));
    }

private:
    Platform::Sdk::NativeClass class_;
    std::mutex mutex_;
    Platform::Sdk::NativeObjectRef object_;
    std::weak_ptr<Platform::Sdk::NativeRuntime> runtime_;
};

// The wrappers' convention: failures never reach the caller. An error from the SDK's side
// writes `androidLine` + its message, any other exception `otherLine` + its message; both
// give `neutral`.
template <class R, class F>
R GuardedNativeCall(std::string_view androidLine, std::string_view otherLine, R neutral, F&& call) {
    try {
        return call();
    } catch (const Platform::Sdk::NativeException& e) {
        Engine::Log::Error(std::string(androidLine) + e.what());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(otherLine) + e.what());
    }
    return neutral;
}

template <class F>
void GuardedNativeCall(std::string_view androidLine, std::string_view otherLine, F&& call) {
    try {
        call();
    } catch (const Platform::Sdk::NativeException& e) {
        Engine::Log::Error(std::string(androidLine) + e.what());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(otherLine) + e.what());
    }
}

}  // namespace Orvyn::TessaraSdk
