#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class Behaviour;
class Routine;
}  // namespace Engine

namespace Engine::detail {

enum class WaitKind { None, NextFrame, ScaledTime, RealTime, Until, While, Routine, EndOfFrame };

// One started routine: the chain of nested coroutine frames under one StartCoroutine.
struct RoutineRecord {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
    Behaviour* owner = nullptr;
    Ref<Behaviour> ownerRef;

    WaitKind wait = WaitKind::None;
    int64_t suspendFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineRecord> waitingOn;

    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

    std::shared_ptr<RoutineRecord> Start(Behaviour* owner, Routine routine);
    void Stop(RoutineRecord* record);
    void StopAll(const Behaviour* owner);
    // Resumes the routines whose wait is over: once a frame after Update.
    void Tick();
    void TickEndOfFrame();
    void Clear();
    size_t Count() const;

private:
    void Resume(const std::shared_ptr<RoutineRecord>& record);
    void Finish(RoutineRecord& record);
    bool Ready(RoutineRecord& record) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineRecord>> records_;
    bool dirty_ = false;
};

void Suspend(std::coroutine_handle<> handle, RoutineRecord* record, WaitKind kind, double seconds = 0);

}  // namespace Engine::detail
