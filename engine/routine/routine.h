#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace detail {
struct RoutineRecord;
}

// A resumable routine: a C++20 coroutine started by Behaviour::StartCoroutine and run by the
// frame loop. Inside, co_await NextFrame, WaitForSeconds, WaitForSecondsRealtime,
// WaitUntil, WaitWhile, WaitForEndOfFrame, another Routine (run as part of this one) or a
// Coroutine handle (wait until it ends).
//
// g++ 12 mishandles capturing lambdas and temporaries with destructors inside co_await
// expressions: build a predicate as a named local before awaiting it, and do not make a
// routine from a capturing lambda (pass what it needs as parameters).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{handle_}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Handle to a started routine. Tests false when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}

    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(record_); }
    bool operator==(const Coroutine& other) const { return record_ == other.record_; }

    struct Awaiter {
        std::shared_ptr<detail::RoutineRecord> target;
        bool await_ready() const noexcept;
        void await_suspend(Routine::Handle handle) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{record_}; }

    const std::shared_ptr<detail::RoutineRecord>& record() const { return record_; }

private:
    std::shared_ptr<detail::RoutineRecord> record_;
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled time have passed, never in the same frame; a
// time scale of 0 holds it.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// The same on real time, which the time scale does not touch.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else checks it once a frame after
// Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Engine
