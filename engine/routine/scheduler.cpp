/*
 * Runs started coroutines and decides when each goes on. The nested frames of one started routine
 * share a RoutineRecord: an awaiter notes there, through Suspend, what it waits for and which
 * frame to resume, and control falls back to Resume. Tick, or TickEndOfFrame for end-of-frame
 * waits, walks the records and resumes those that are ready. Finish frees the frames of a routine
 * that ended, failed or was stopped, but its record stays listed until Compact or Clear drops it.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/loop/runtime.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour_access.h"

namespace Engine {

// ---- Routine promise and awaiters -------------------------------------------------------

void Routine::promise_type::unhandled_exception() noexcept {
    std::string message = "unknown exception";
    try {
        // Runs while the exception is being handled, so a bare throw raises it again to tell its
        // type. Anything not derived from std::exception keeps the default text.
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    const Object* owner = record && record->ownerRef ? record->owner : nullptr;
    detail::LogCallbackException(owner, "routine", message.c_str());
    if (record) record->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    auto& promise = handle.promise();
    detail::RoutineRecord* record = promise.record;
    // A nested frame that ended well passes control straight to its parent: with A awaiting B,
    // leaf goes from B to A and A goes on within the same Resume. A failure in B is not rethrown
    // in A but ends A too.
    if (promise.continuation && record && !record->failed && !record->stopRequested) {
        record->leaf = promise.continuation;
        return promise.continuation;
    }
    // The outermost frame ended, or a nested one failed: the whole chain is over. The
    // scheduler frees the frames once control is back with it.
    if (record) record->finished = true;
    return std::noop_coroutine();
}

// Starts the child at once in the parent's place. The child has been suspended since its creation
// and needs the record before it runs, because its own awaits read it from its promise.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    detail::RoutineRecord* record = parent.promise().record;
    child.promise().record = record;
    child.promise().continuation = parent;
    if (record) record->leaf = child;
    return child;
}

bool Coroutine::IsRunning() const { return record_ && !record_->finished; }

bool Coroutine::Awaiter::await_ready() const noexcept { return !target || target->finished; }

void Coroutine::Awaiter::await_suspend(Routine::Handle handle) noexcept {
    detail::RoutineRecord* record = handle.promise().record;
    detail::Suspend(handle, record, detail::WaitKind::Routine);
    // Set after Suspend, which clears waitingOn; the predicates below follow the same order. The
    // shared pointer keeps the target's record readable after Compact has dropped it.
    if (record) record->waitingOn = target;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    detail::Suspend(handle, handle.promise().record, detail::WaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    detail::Suspend(handle, handle.promise().record, detail::WaitKind::ScaledTime, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
    detail::Suspend(handle, handle.promise().record, detail::WaitKind::RealTime, seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) noexcept {
    detail::RoutineRecord* record = handle.promise().record;
    detail::Suspend(handle, record, detail::WaitKind::Until);
    if (record) record->predicate = std::move(predicate);
}

void WaitWhile::await_suspend(Routine::Handle handle) noexcept {
    detail::RoutineRecord* record = handle.promise().record;
    detail::Suspend(handle, record, detail::WaitKind::While);
    if (record) record->predicate = std::move(predicate);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    detail::Suspend(handle, handle.promise().record, detail::WaitKind::EndOfFrame);
}

namespace detail {

namespace {
bool g_inEndOfFrame = false;
}

// Notes what the routine waits for. WaitForSeconds(0.5) awaited in frame 100 at time 10 stores
// until 10.5 and suspendFrame 100, so Ready answers true from frame 101 on, once the time reaches
// 10.5.
void Suspend(std::coroutine_handle<> handle, RoutineRecord* record, WaitKind kind, double seconds) {
    if (!record) return;
    const TimeState& time = R().time;
    record->leaf = handle;
    record->wait = kind;
    record->suspendFrame = time.frameCount;
    record->predicate = nullptr;
    record->waitingOn.reset();
    if (kind == WaitKind::ScaledTime) record->until = time.time + seconds;
    if (kind == WaitKind::RealTime) record->until = time.realtimeSinceStartup + seconds;
    // Asked for during the end-of-frame pass itself: the end of the next frame.
    if (kind == WaitKind::EndOfFrame && g_inEndOfFrame) record->suspendFrame = time.frameCount + 1;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

// Takes the coroutine frame over from the Routine, so Finish destroys it from now on. A routine
// that never waits comes back already finished.
std::shared_ptr<RoutineRecord> RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return nullptr;
    auto record = std::make_shared<RoutineRecord>();
    Routine::Handle handle = routine.Release();
    handle.promise().record = record.get();
    record->root = handle;
    record->leaf = handle;
    record->owner = owner;
    record->ownerRef = owner;
    if (owner) ++BehaviourAccess::routineCount(*owner);
    // Listed before it first runs, so that a StopAll called from inside the routine finds it.
    records_.push_back(record);
    Resume(record);
    return record;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRecord>& record) {
    // While this is set, Stop only leaves a request, because a frame must not be destroyed while
    // it is executing.
    record->running = true;
    record->wait = WaitKind::None;
    record->leaf.resume();
    record->running = false;
    if (record->finished || record->stopRequested) Finish(*record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    if (record.root) {
        // Destroying the outermost frame destroys the nested ones it is awaiting.
        std::coroutine_handle<> root = record.root;
        // Cleared before the destroy: a destructor in the frame may stop this same routine, and
        // the nested Finish must not find the frame again. Clearing the owner below likewise keeps
        // the count from dropping twice.
        record.root = {};
        record.leaf = {};
        root.destroy();
    }
    record.finished = true;
    record.predicate = nullptr;
    record.waitingOn.reset();
    if (record.owner) {
        --BehaviourAccess::routineCount(*record.owner);
        record.owner = nullptr;
    }
    // The record stays in the list for now, since a walk by index may be going on further up the
    // stack.
    dirty_ = true;
}

void RoutineScheduler::Stop(RoutineRecord* record) {
    if (!record || record->finished) return;
    if (record->running) {
        record->stopRequested = true;  // freed once it yields control back
        return;
    }
    Finish(*record);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner || BehaviourAccess::routineCount(const_cast<Behaviour&>(*owner)) == 0) return;
    // Finish may run destructors of frame locals that start or stop routines: walk a copy.
    std::vector<std::shared_ptr<RoutineRecord>> mine;
    for (const auto& r : records_)
        if (r->owner == owner && !r->finished) mine.push_back(r);
    for (const auto& r : mine) Stop(r.get());
}

bool RoutineScheduler::Ready(RoutineRecord& record) const {
    const TimeState& time = R().time;
    // Tested ahead of the frame check, so a waiter listed after its target goes on in the very
    // Tick that ends the target.
    if (record.wait == WaitKind::Routine) return !record.waitingOn || record.waitingOn->finished;
    // Keeps every other wait from ending in the frame it began in, even one of 0 seconds.
    if (time.frameCount <= record.suspendFrame) return false;
    switch (record.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledTime: return time.time >= record.until;
        case WaitKind::RealTime: return time.realtimeSinceStartup >= record.until;
        case WaitKind::Until: return record.predicate && record.predicate();
        case WaitKind::While: return !record.predicate || !record.predicate();
        default: return false;
    }
}

void RoutineScheduler::Tick() {
    // Routines started during the walk are appended and seen in the same walk; their
    // waits began this frame, so they are not ready yet.
    for (size_t i = 0; i < records_.size(); ++i) {
        // A copy, since a routine that starts another can make records_ reallocate during the
        // walk.
        std::shared_ptr<RoutineRecord> record = records_[i];
        if (record->finished || record->running || record->wait == WaitKind::EndOfFrame ||
            record->wait == WaitKind::None)
            continue;
        if (!record->ownerRef) {
            Finish(*record);
            continue;
        }
        bool ready = false;
        try {
            // A predicate that throws a std::exception ends its own routine only, and the walk
            // goes on.
            ready = Ready(*record);
        } catch (const std::exception& e) {
            LogCallbackException(record->owner, "routine wait condition", e.what());
            record->failed = true;
            Finish(*record);
            continue;
        }
        if (ready) Resume(record);
    }
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    const int64_t frame = R().time.frameCount;
    g_inEndOfFrame = true;
    for (size_t i = 0; i < records_.size(); ++i) {
        std::shared_ptr<RoutineRecord> record = records_[i];
        if (record->finished || record->running || record->wait != WaitKind::EndOfFrame) continue;
        // Skips a wait begun during this pass, as by a routine started here and appended: in frame
        // 7 it carries suspendFrame 8 and resumes in frame 8's pass.
        if (record->suspendFrame > frame) continue;
        if (!record->ownerRef) {
            Finish(*record);
            continue;
        }
        Resume(record);
    }
    g_inEndOfFrame = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(records_, [](const std::shared_ptr<RoutineRecord>& r) { return r->finished; });
}

void RoutineScheduler::Clear() {
    auto all = records_;
    for (auto& r : all) {
        r->running = false;
        Finish(*r);
    }
    records_.clear();
    dirty_ = false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& r : records_) n += !r->finished;
    return n;
}

}  // namespace detail
}  // namespace Engine
