#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace Engine {

class AnimationCurve;
class Sequence;

// Restart: each loop plays from the start. Yoyo: every other loop plays backwards.
// Incremental: each loop carries on from where the last one ended (a sequence restarts).
enum class LoopType { Restart, Yoyo, Incremental };

namespace TweenDetail {
class Manager;
}

// A running animation: a timeline of `duration` seconds played `loops` times after a
// delay. The tween manager owns every tween; game code holds a TweenHandle, which tests
// false once the tween is killed (a finished tween is killed unless SetAutoKill(false)).
// These members are what the handles forward to.
//
// Time: a tween advances in the tween phase of the frame by the frame's scaled time (or
// unscaled, with SetUpdate(true)), from the frame after the one it was made in if it was
// made in the tween phase itself, else from the frame it was made in. Its start values are
// read when it first plays after its delay.
//
// Callbacks: OnStart once, when it first plays; OnPlay at every start or resume; OnPause;
// OnUpdate after each step that moved it (none in a frame where no time passed for it);
// OnStepComplete at the end of each loop; OnComplete at the end of the last; OnKill when
// it dies, whatever the reason (a destroyed target too). A callback that throws is logged
// and the tween goes on; a getter or setter that throws is logged and kills its tween.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // Settings. Those that shape the timeline (delay, loops) are refused once the tween sits
    // in a sequence: set them before adding it.
    void SetEase(Ease ease, float overshootOrAmplitude = Easing::kDefault, float period = 0.0f);
    // The curve is read over [0, its last key's time] across the duration.
    void SetEase(const AnimationCurve& curve);
    void SetEase(std::function<float(float)> ease);
    void SetDelay(float seconds);
    // loops -1 plays for ever (not inside a sequence: there it is played once).
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetUpdate(bool ignoreTimeScale) { unscaled_ = ignoreTimeScale; }
    // Multiplies the time this tween gets; a negative or missing scale is refused.
    void SetTimeScale(float scale);
    void SetId(TweenId id) { id_ = std::move(id); }
    // A tween with a target dies when the target is destroyed, without touching it again.
    void SetTarget(const Object* target);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }

    // Each replaces the callback set before; an empty one clears it.
    void OnStart(Callback callback) { onStart_ = Keep(std::move(callback)); }
    void OnPlay(Callback callback) { onPlay_ = Keep(std::move(callback)); }
    void OnPause(Callback callback) { onPause_ = Keep(std::move(callback)); }
    void OnUpdate(Callback callback) { onUpdate_ = Keep(std::move(callback)); }
    void OnStepComplete(Callback callback) { onStepComplete_ = Keep(std::move(callback)); }
    void OnComplete(Callback callback) { onComplete_ = Keep(std::move(callback)); }
    void OnKill(Callback callback) { onKill_ = Keep(std::move(callback)); }

    // Control. Refused (logged) for a tween inside a sequence: control the sequence.
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (values too, once it has started) and playing.
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end and completes: OnComplete runs, and the tween dies unless auto-kill
    // is off. Sequence callbacks and nested tweens' callbacks on the way run only with
    // withCallbacks. Nothing happens for a tween that loops for ever.
    void Complete(bool withCallbacks = false);
    // Dies at once (OnKill runs); with complete, completes first.
    void Kill(bool complete = false);
    // Jumps to a time in seconds (loops included, delay not) without the callbacks on the
    // way; reaching the end completes. Paused afterwards unless andPlay.
    void Goto(float position, bool andPlay = false);

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsInitialized() const { return startupDone_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Seconds played, delay excluded; with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity when looping for ever).
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay_); }
    float ElapsedDelay() const;
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int CompletedLoops() const;
    const TweenId& id() const { return id_; }
    // The target's identity (nullptr without one); test targetAlive() before using it.
    const void* targetKey() const { return hasTarget_ ? targetKey_ : nullptr; }
    bool targetAlive() const { return !hasTarget_ || static_cast<bool>(target_); }
    bool ignoresTimeScale() const { return unscaled_; }

protected:
    Tween();

    // Reads start values; false when the tween cannot run (its target is gone).
    virtual bool Startup() = 0;
    // Shows the timeline at local time `to` (within [0, duration]) of loop `loop`, coming from
    // `from`. A sequence drives its children across the way; with includeFrom, callbacks
    // sitting exactly at `from` count as crossed.
    virtual void Render(double from, double to, int64_t loop, bool callbacks, bool includeFrom) = 0;
    // A new loop begins (Restart and Incremental loops): a sequence rewinds its children.
    virtual void BeginLoop() {}
    // Called when the tween's total length is needed before it starts (sequences add up their
    // children then).
    virtual void RefreshDuration() {}
    // Kills nested tweens' handles with this one.
    virtual void ReleaseNested() {}

    // Shared, so a callback that replaces itself while it runs stays alive to the end.
    using CallbackSlot = std::shared_ptr<const Callback>;
    static CallbackSlot Keep(Callback callback) {
        return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    }

    float EvaluateEase(float t) const;
    // Runs the callback (an exception is logged); false when that killed this tween.
    bool Fire(const CallbackSlot& callback);
    // Whether this tween (or the sequence it sits in) was killed.
    bool Dead() const;

    double duration_ = 0.0;
    Ease ease_ = Ease::Unset;
    bool isSequence_ = false;

private:
    friend class TweenDetail::Manager;
    friend class Sequence;
    friend class TweenHandleAccess;

    double TotalLength() const;
    struct Split {
        int64_t loop;
        double position;
    };
    Split SplitAt(double elapsed) const;
    double LocalTime(int64_t loop, double position) const;
    // Moves the play head to `elapsed` (delay included), showing values and, with callbacks,
    // raising them. Sets complete_ on arriving at the end.
    void MoveTo(double elapsed, bool callbacks);
    // One frame's worth of time for a top-level tween.
    void Advance(double seconds);
    void FinishIfComplete();
    void FireComplete(bool callbacks);
    void KillNow();
    bool RefuseNested(const char* what) const;

    // The manager's bookkeeping.
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    size_t listIndex_ = 0;
    Tween* parent_ = nullptr;

    TweenId id_;
    Ref<const Object> target_;
    const void* targetKey_ = nullptr;
    bool hasTarget_ = false;

    float overshoot_ = Easing::kDefault;
    float period_ = 0.0f;
    std::shared_ptr<const AnimationCurve> easeCurve_;
    std::function<float(float)> easeFunction_;

    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double elapsed_ = 0.0;  // delay included
    float timeScale_ = 1.0f;
    bool unscaled_ = false;
    bool autoKill_ = true;

    bool playing_ = true;
    bool startupDone_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    // The play head sits at the start and has not shown it: callbacks at time 0 are due.
    bool fresh_ = true;

    CallbackSlot onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace Engine
