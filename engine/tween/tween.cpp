/*
 * Runs a tween's clock: elapsed_ counts seconds from the start of the delay through all loops, and
 * MoveTo turns a change of it into Render calls and callbacks. Advance, Rewind, Complete and Goto
 * all go through MoveTo, with callbacks on for normal play and off for silent jumps. SplitAt and
 * LocalTime translate elapsed time into a loop and a place in it. A callback may kill the tween,
 * so the code checks for that after firing one and stops; KillNow is the single place where a
 * tween ends.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/curves/animation_curve.h"
#include "engine/loop/runtime.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

namespace {
// Length of an endless tween: clamping to it never holds back the play head.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Past this many whole loops in one step, the loops in between are skipped rather than
// played one by one (a huge time jump over a short looping tween).
constexpr int64_t kMaxWholeLoopsPerStep = 1000;
}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

// --- settings -------------------------------------------------------------------------

void Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // Custom means a stored curve or function, and this overload has neither, so it falls back to
    // Linear. Both are cleared because EvaluateEase prefers them to ease_.
    ease_ = ease == Ease::Custom ? Ease::Linear : ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    easeCurve_.reset();
    easeFunction_ = nullptr;
}

void Tween::SetEase(const AnimationCurve& curve) {
    ease_ = Ease::Custom;
    easeCurve_ = std::make_shared<const AnimationCurve>(curve);
    easeFunction_ = nullptr;
}

void Tween::SetEase(std::function<float(float)> ease) {
    // An empty std::function throws when called, so it counts as Linear.
    if (!ease) {
        SetEase(Ease::Linear);
        return;
    }
    ease_ = Ease::Custom;
    easeCurve_.reset();
    easeFunction_ = std::move(ease);
}

// True means refused, and the caller must return. It guards what would change the tween's length
// or play head behind the sequence's back; ease, time scale and target can still be set.
bool Tween::RefuseNested(const char* what) const {
    if (!parent_) return false;
    Log::Warning(std::string("Tween.") + what + ": this tween sits in a sequence; control the sequence instead");
    return true;
}

void Tween::SetDelay(float seconds) {
    if (RefuseNested("SetDelay")) return;
    // Negative, infinite and NaN delays become 0.
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
}

void Tween::SetLoops(int loops, LoopType type) {
    if (RefuseNested("SetLoops")) return;
    // Keeps loops_ at either -1 (endless) or at least 1; the `loops_ - 1` and `loops_ < 0` tests
    // below rely on it.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too. The old scale then stays.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Warning("Tween.SetTimeScale: a time scale must be a number of at least 0");
        return;
    }
    timeScale_ = scale;
}

void Tween::SetTarget(const Object* target) {
    target_ = Ref<const Object>(target);
    targetKey_ = target;
    hasTarget_ = target != nullptr;
}

// --- state ----------------------------------------------------------------------------

double Tween::TotalLength() const { return loops_ < 0 ? kInfinity : delay_ + duration_ * loops_; }

// Loops count from 0. With delay 1, duration 2 and 3 loops, elapsed 4 gives loop 1 at 1, and
// elapsed 5 gives loop 2 at 0. The very end, 7, gives loop 2 at 2 rather than a loop 3, so the
// final value shows.
Tween::Split Tween::SplitAt(double elapsed) const {
    const double p = elapsed - delay_;
    if (p <= 0.0) return {0, 0.0};
    if (duration_ <= 0.0) return {loops_ > 0 ? loops_ - 1 : 0, 0.0};
    if (loops_ > 0 && p >= duration_ * loops_) return {loops_ - 1, duration_};
    double whole = std::floor(p / duration_);
    double position = p - whole * duration_;
    // A step that lands a rounding error short of a loop's end counts as the next loop's start.
    if (duration_ - position < 1e-9 * std::max(1.0, duration_)) {
        // With duration 1, 2.9999999999 becomes loop 3 at 0, or the end of loop 2 if there are
        // just 3 loops.
        whole += 1.0;
        position = 0.0;
        if (loops_ > 0 && whole >= loops_) return {loops_ - 1, duration_};
    }
    return {static_cast<int64_t>(whole), position < 0.0 ? 0.0 : position};
}

// In a yoyo the odd loops run backwards: with duration 2, position 0.5 of loop 1 is local time
// 1.5.
double Tween::LocalTime(int64_t loop, double position) const {
    return loopType_ == LoopType::Yoyo && (loop & 1) ? duration_ - position : position;
}

float Tween::Elapsed(bool includeLoops) const {
    const double p = std::max(0.0, elapsed_ - delay_);
    if (includeLoops) return static_cast<float>(p);
    return static_cast<float>(SplitAt(elapsed_).position);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(duration_ * loops_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const double length = includeLoops ? (loops_ < 0 ? kInfinity : duration_ * loops_) : duration_;
    // Without a length there is nothing to divide by, so the result is 0 or 1 by completion.
    if (!(length > 0.0)) return complete_ ? 1.0f : 0.0f;
    if (std::isinf(length)) return 0.0f;
    return static_cast<float>(Elapsed(includeLoops) / length);
}

float Tween::ElapsedDelay() const { return static_cast<float>(std::min(elapsed_, delay_)); }

int Tween::CompletedLoops() const {
    // At the end SplitAt still reports the last loop, one less than the number completed.
    if (complete_) return loops_;
    if (elapsed_ < delay_) return 0;
    return static_cast<int>(SplitAt(elapsed_).loop);
}

float Tween::EvaluateEase(float t) const {
    if (easeFunction_) return easeFunction_(t);
    if (easeCurve_) {
        // Stretches progress over the curve's keys: with the last key at 2, t = 0.5 is evaluated
        // at 1. A curve that is empty or ends at or before 0 gets t as it is.
        const float last = easeCurve_->length() > 0 ? (*easeCurve_)[easeCurve_->length() - 1].time : 0.0f;
        return easeCurve_->Evaluate(last > 0.0f ? t * last : t);
    }
    return Easing::Evaluate(ease_ == Ease::Unset ? TweenDetail::Manager::defaultEase() : ease_, t, overshoot_, period_);
}

// A nested tween also counts as dead once a sequence around it is killed.
bool Tween::Dead() const {
    for (const Tween* t = this; t; t = t->parent_)
        if (t->killed_) return true;
    return false;
}

bool Tween::Fire(const CallbackSlot& callback) {
    if (callback) {
        // The copy keeps the callback alive if it replaces or clears its own slot while running. A
        // false result tells the caller to stop.
        const CallbackSlot running = callback;
        detail::Guarded(nullptr, "tween callback", *running);
    }
    return !Dead();
}

// --- the play head ----------------------------------------------------------------------

void Tween::MoveTo(double to, bool callbacks) {
    if (Dead()) return;
    // With no length and endless loops the end would never be reached. This must come before
    // TotalLength is read.
    if (!startupDone_ && duration_ <= 0.0 && loops_ < 0) {
        Log::Warning("Tween: a tween of no length cannot loop for ever; it plays once");
        loops_ = 1;
    }
    const double total = TotalLength();
    to = std::clamp(to, 0.0, total);
    const double from = elapsed_;
    const bool forward = to >= from;
    const bool wasComplete = complete_;

    if (to < delay_) {
        elapsed_ = to;
        if (startupDone_ && from >= delay_) {  // back into the delay: show the start
            const Split a = SplitAt(from);
            Render(LocalTime(a.loop, a.position), 0.0, 0, false, false);
        }
        complete_ = false;
        return;
    }
    if (!startupDone_) {
        if (!forward) {
            elapsed_ = to;
            return;
        }
        // Set first, so Startup runs at most once, even if it fails.
        startupDone_ = true;
        if (!Startup()) {
            elapsed_ = to;
            if (!parent_) KillNow();
            return;
        }
    }
    if (to == from && !fresh_) return;  // no time passed (time scale 0): nothing to show
    elapsed_ = to;
    if (forward && !started_ && callbacks) {
        // Set only when callbacks are on, so a silent jump leaves onStart_ for the next forward
        // step.
        started_ = true;
        if (!Fire(onStart_) || !Fire(onPlay_)) return;
    }

    const Split a = from < delay_ ? Split{0, 0.0} : SplitAt(from);
    const Split b = SplitAt(to);
    // The start point counts only if it has not been played yet; otherwise a sequence callback
    // lying exactly there would run twice.
    const bool includeFrom = fresh_ || from < delay_;
    fresh_ = false;
    if (a.loop == b.loop) {
        Render(LocalTime(a.loop, a.position), LocalTime(b.loop, b.position), b.loop, callbacks, includeFrom);
    } else if (b.loop > a.loop) {
        const bool yoyo = loopType_ == LoopType::Yoyo;
        Render(LocalTime(a.loop, a.position), LocalTime(a.loop, duration_), a.loop, callbacks, includeFrom);
        if (Dead() || (callbacks && !Fire(onStepComplete_))) return;
        int64_t k = a.loop + 1;
        if (b.loop - k > kMaxWholeLoopsPerStep) k = b.loop;
        for (; k < b.loop; ++k) {
            if (!yoyo) BeginLoop();
            Render(LocalTime(k, 0.0), LocalTime(k, duration_), k, callbacks, !yoyo);
            if (Dead() || (callbacks && !Fire(onStepComplete_))) return;
        }
        if (!yoyo) BeginLoop();
        Render(LocalTime(b.loop, 0.0), LocalTime(b.loop, b.position), b.loop, callbacks, !yoyo);
    } else {
        // Backwards over loops (Goto, Restart): what shows depends on the local time only.
        Render(LocalTime(a.loop, a.position), LocalTime(b.loop, b.position), b.loop, false, false);
    }
    if (Dead()) return;
    if (callbacks && !Fire(onUpdate_)) return;

    complete_ = loops_ >= 0 && to >= total;
    if (complete_ && !wasComplete && forward && callbacks) {
        // The last loop has no successor, so its step callback fires here, before completion.
        if (!Fire(onStepComplete_)) return;
        FireComplete(true);
    }
}

void Tween::FireComplete(bool callbacks) {
    if (callbacks) Fire(onComplete_);
}

void Tween::Advance(double seconds) {
    // Checked before MoveTo, so nothing is rendered on a target that is gone.
    if (!targetAlive()) {
        KillNow();
        return;
    }
    MoveTo(elapsed_ + seconds, true);
    if (!killed_) FinishIfComplete();
}

void Tween::FinishIfComplete() {
    if (!complete_ || killed_) return;
    playing_ = false;
    // Without autoKill_ the tween stays stopped at its end; Play ignores it there, but Restart
    // works.
    if (autoKill_) KillNow();
}

void Tween::KillNow() {
    if (killed_) return;
    // Set before anything else, so a Kill from within the steps below returns at once. onKill_ is
    // moved out and therefore runs once, and it is read after ReleaseSlot, which must leave the
    // object alive.
    killed_ = true;
    playing_ = false;
    ReleaseNested();
    TweenDetail::Manager::ReleaseSlot(this);
    if (onKill_) {
        const CallbackSlot call = std::move(onKill_);
        onKill_ = nullptr;
        detail::Guarded(nullptr, "tween callback", *call);
    }
}

// --- control ----------------------------------------------------------------------------

void Tween::Play() {
    if (RefuseNested("Play") || killed_ || playing_ || complete_) return;
    playing_ = true;
    Fire(onPlay_);
}

void Tween::Pause() {
    if (RefuseNested("Pause") || killed_ || !playing_) return;
    playing_ = false;
    Fire(onPause_);
}

void Tween::TogglePause() {
    if (playing_)
        Pause();
    else
        Play();
}

void Tween::Restart(bool includeDelay) {
    if (RefuseNested("Restart") || killed_) return;
    Rewind(includeDelay);
    if (killed_) return;
    playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
    if (RefuseNested("Rewind") || killed_) return;
    if (!startupDone_) {  // nothing shown yet: only the clock goes back
        elapsed_ = includeDelay ? 0.0 : delay_;
        playing_ = false;
        return;
    }
    // A tween still inside its delay stays put here instead of being played forward; the clock is
    // then set to the delay's end below.
    MoveTo(includeDelay ? 0.0 : std::min(delay_, elapsed_), false);
    if (Dead()) return;
    if (!includeDelay && elapsed_ < delay_) elapsed_ = delay_;
    complete_ = false;
    // Makes the next step render even if no time passes, and include callbacks at the start.
    fresh_ = true;
    playing_ = false;
}

void Tween::Complete(bool withCallbacks) {
    if (RefuseNested("Complete") || killed_ || loops_ < 0) return;
    if (!complete_) {
        MoveTo(TotalLength(), withCallbacks);
        if (killed_) return;
        // A silent completion still reports one update and one completion, but no start or step
        // callbacks.
        if (!withCallbacks && complete_) {
            Fire(onUpdate_);
            if (killed_) return;
            Fire(onComplete_);
            if (killed_) return;
        }
    }
    FinishIfComplete();
}

void Tween::Kill(bool complete) {
    if (RefuseNested("Kill") || killed_) return;
    // With autoKill_ this already kills the tween; KillNow then does nothing.
    if (complete) Complete(false);
    KillNow();
}

void Tween::Goto(float position, bool andPlay) {
    if (RefuseNested("Goto") || killed_) return;
    const bool wasComplete = complete_;
    // Position counts from the end of the delay: with delay 1, Goto(2) sets elapsed_ to 3.
    const double to = delay_ + (std::isfinite(position) && position > 0.0f ? position : 0.0);
    MoveTo(to, false);
    if (killed_) return;
    if (startupDone_ && !Fire(onUpdate_)) return;
    if (complete_) {
        if (!wasComplete && !Fire(onComplete_)) return;
        FinishIfComplete();
        return;
    }
    // The target position has just been shown, so the next step must not count it again.
    fresh_ = false;
    if (andPlay)
        Play();
    else
        playing_ = false;
}

}  // namespace Engine
