/*
 * Turns each callback into a line of text and notes its thread at the same index of a second list.
 * One mutex covers both, since the SDK's thread appends while the test's thread reads.
 */
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/native_value.h"

// A game callback object that takes every method and records "method(args)" with the
// thread it came on.
class RecordingProxy final : public Platform::Sdk::NativeObject {
public:
    explicit RecordingProxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}

    const std::string& ClassName() const override { return interface_; }
    Platform::Sdk::NativeValue Invoke(std::string_view method, const Platform::Sdk::NativeArgs& args,
                                      Platform::Sdk::NativeKind) override {
        // Arguments are joined by a comma and a space, so "e" and an empty string give "method(e,
        // )".
        std::string line = std::string(method) + "(";
        for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Platform::Sdk::DescribeValue(args[i]);
        std::lock_guard lock(mutex_);
        calls_.push_back(line + ")");
        threads_.push_back(std::this_thread::get_id());
        return {};
    }

    // Hands out a copy made under the lock: later callbacks do not show in it.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::string interface_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::thread::id> threads_;
};
