#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine {

enum class AsyncStatus { None, Succeeded, Failed };

// Bytes of a download: what it fetches in all and what has arrived.
struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    bool isDone = false;
    float Percent() const {
        if (totalBytes <= 0) return isDone ? 1.0f : 0.0f;
        return static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes));
    }
};

namespace detail {

// What a handle shares with the operation behind it. The asset layer fills it on the frame
// loop; handles only read it.
struct AsyncOperationState {
    virtual ~AsyncOperationState() = default;

    std::string key;
    bool done = false;
    bool released = false;
    AsyncStatus status = AsyncStatus::None;
    float percent = 0;
    std::string error;
    DownloadStatus download;
    std::any result;  // the handle's Result type
    std::vector<std::function<void()>> completed;
};

void ReleaseOperation(const std::shared_ptr<AsyncOperationState>& operation);

template <class T>
struct AsyncResultOf {
    using Type = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;
};
template <>
struct AsyncResultOf<void> {
    using Type = void;
};

}  // namespace detail

// The handle of an asset operation. It returns at once; the operation completes on a later
// frame (never inside the call that started it) with status Succeeded or Failed, and a
// failed operation carries its reason in error(). Copies share the operation. Release tells
// the asset layer the caller is done with it: a loaded asset's reference is given back and
// the handle stops being valid.
//
// T is the result: AsyncHandle<Sprite> gives a Ref<Sprite>, AsyncHandle<int64_t> a size,
// AsyncHandle<> (void) nothing.
template <class T = void>
class AsyncHandle {
public:
    using Result = typename detail::AsyncResultOf<T>::Type;

    AsyncHandle() = default;
    explicit AsyncHandle(std::shared_ptr<detail::AsyncOperationState> operation) : operation_(std::move(operation)) {}

    // False for a default-made handle and once released.
    bool IsValid() const { return operation_ && !operation_->released; }
    bool isDone() const { return operation_ && operation_->done; }
    AsyncStatus status() const { return operation_ ? operation_->status : AsyncStatus::None; }
    bool succeeded() const { return status() == AsyncStatus::Succeeded; }
    // 0 to 1; 1 once succeeded. A failed operation keeps the value it had reached.
    float percentComplete() const { return operation_ ? operation_->percent : 0.0f; }
    const std::string& error() const { return operation_ ? operation_->error : Empty(); }
    const std::string& key() const { return operation_ ? operation_->key : Empty(); }
    DownloadStatus GetDownloadStatus() const { return operation_ ? operation_->download : DownloadStatus{}; }

    // The result once succeeded; a default value before, after a failure and once released.
    // The reference lives as long as the operation (any handle to it).
    template <class U = T>
        requires(!std::is_void_v<U>)
    const typename detail::AsyncResultOf<U>::Type& result() const {
        using Value = typename detail::AsyncResultOf<U>::Type;
        static const Value none{};
        if (!IsValid() || operation_->status != AsyncStatus::Succeeded) return none;
        if (const Value* value = std::any_cast<Value>(&operation_->result)) return *value;
        return none;
    }

    // Called on the main thread when the operation completes: at once when it already has.
    // A released handle calls nothing.
    void OnCompleted(std::function<void(const AsyncHandle&)> callback) {
        if (!IsValid() || !callback) return;
        if (operation_->done) {
            callback(*this);
            return;
        }
        std::weak_ptr<detail::AsyncOperationState> weak = operation_;
        operation_->completed.push_back([weak, callback = std::move(callback)]() {
            if (auto operation = weak.lock()) callback(AsyncHandle(std::move(operation)));
        });
    }

    void Release() { detail::ReleaseOperation(operation_); }

    const std::shared_ptr<detail::AsyncOperationState>& operation() const { return operation_; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<detail::AsyncOperationState> operation_;
};

}  // namespace Engine
