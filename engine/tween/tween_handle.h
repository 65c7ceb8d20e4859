/*
 * Gives game code a copyable reference to a tween that the manager owns: a slot number and a
 * generation, turned back into a pointer by a manager lookup at each use. Settings go through
 * Apply, controls through Do and queries through Read, and these helpers alone decide what happens
 * when the lookup fails. The Self parameter is the concrete handle type, so a chain that begins
 * with a shared setting can go on with one that only value tweens or sequences have. No tween
 * pointer is kept between calls, because any call may end the tween's life.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweener.h"

namespace Engine {

class AnimationCurve;

// The handle's view of a tween's slot.
class TweenHandleAccess {
public:
    static uint32_t Slot(const Tween& tween) { return tween.slot_; }
    static uint32_t Generation(const Tween& tween) { return tween.generation_; }
};

// A weak handle to a tween: what game code keeps. It tests false once the tween is dead
// (killed, or finished and auto-killed) and never dangles; every setting and control on a
// dead handle does nothing, and -> on one raises DeadReferenceError. Settings return the
// handle, so they chain: Tweens::Move(t, end, 1).SetEase(Ease::OutBack).OnComplete(...).
template <class Self, class T>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    // The manager assigns slot and generation in Add, so the tween must have been added first. A
    // null tween, or one whose slot is still or again 0, gives a handle that tests false.
    explicit BasicTweenHandle(const Tween* tween) {
        if (tween) {
            slot_ = TweenHandleAccess::Slot(*tween);
            generation_ = TweenHandleAccess::Generation(*tween);
        }
    }

    // The downcast is not checked: a handle must be built from a tween that really is a T. The
    // result is good for immediate use only, since a callback can kill the tween.
    T* get() const { return static_cast<T*>(TweenDetail::Manager::Lookup(slot_, generation_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (T* t = get()) return t;
        // The flag separates a handle that refers to no slot from one whose tween has died since.
        detail::ThrowDeadReference(typeid(T), slot_ == 0);
    }
    void reset() { slot_ = generation_ = 0; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Compares identity, not liveness, and works across handle types. Two handles to the same dead
    // tween are still equal, and so are two empty ones.
    template <class S, class U>
    bool operator==(const BasicTweenHandle<S, U>& other) const {
        return slot_ == other.slot() && generation_ == other.generation();
    }

    // Settings.
    Self SetEase(Ease ease, float overshootOrAmplitude = Easing::kDefault, float period = 0.0f) const {
        return Apply([&](T& t) { t.SetEase(ease, overshootOrAmplitude, period); });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return Apply([&](T& t) { t.SetEase(curve); });
    }
    Self SetEase(std::function<float(float)> ease) const {
        // Moving out of the by-reference capture is fine because Apply runs the lambda at most
        // once, before this call returns. On a dead handle the argument is simply dropped.
        return Apply([&](T& t) { t.SetEase(std::move(ease)); });
    }
    Self SetDelay(float seconds) const {
        return Apply([&](T& t) { t.SetDelay(seconds); });
    }
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Apply([&](T& t) { t.SetLoops(loops, type); });
    }
    Self SetUpdate(bool ignoreTimeScale) const {
        return Apply([&](T& t) { t.SetUpdate(ignoreTimeScale); });
    }
    Self SetTimeScale(float scale) const {
        return Apply([&](T& t) { t.SetTimeScale(scale); });
    }
    Self SetId(TweenId id) const {
        return Apply([&](T& t) { t.SetId(std::move(id)); });
    }
    Self SetTarget(const Object* target) const {
        return Apply([&](T& t) { t.SetTarget(target); });
    }
    Self SetAutoKill(bool autoKill = true) const {
        return Apply([&](T& t) { t.SetAutoKill(autoKill); });
    }

    Self OnStart(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnStart(std::move(callback)); });
    }
    Self OnPlay(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnPlay(std::move(callback)); });
    }
    Self OnPause(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnPause(std::move(callback)); });
    }
    Self OnUpdate(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnUpdate(std::move(callback)); });
    }
    Self OnStepComplete(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnStepComplete(std::move(callback)); });
    }
    Self OnComplete(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnComplete(std::move(callback)); });
    }
    Self OnKill(Tween::Callback callback) const {
        return Apply([&](T& t) { t.OnKill(std::move(callback)); });
    }

    // Control.
    void Play() const { Do([](T& t) { t.Play(); }); }
    void Pause() const { Do([](T& t) { t.Pause(); }); }
    void TogglePause() const { Do([](T& t) { t.TogglePause(); }); }
    void Restart(bool includeDelay = true) const { Do([&](T& t) { t.Restart(includeDelay); }); }
    void Rewind(bool includeDelay = true) const { Do([&](T& t) { t.Rewind(includeDelay); }); }
    void Complete(bool withCallbacks = false) const { Do([&](T& t) { t.Complete(withCallbacks); }); }
    void Kill(bool complete = false) const { Do([&](T& t) { t.Kill(complete); }); }
    void Goto(float position, bool andPlay = false) const { Do([&](T& t) { t.Goto(position, andPlay); }); }

    // State; a dead handle reads as an inactive tween at zero.
    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const { return Read(false, [](T& t) { return t.IsPlaying(); }); }
    bool IsComplete() const { return Read(false, [](T& t) { return t.IsComplete(); }); }
    bool IsInitialized() const { return Read(false, [](T& t) { return t.IsInitialized(); }); }
    float Elapsed(bool includeLoops = true) const {
        return Read(0.0f, [&](T& t) { return t.Elapsed(includeLoops); });
    }
    float Duration(bool includeLoops = true) const {
        return Read(0.0f, [&](T& t) { return t.Duration(includeLoops); });
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        return Read(0.0f, [&](T& t) { return t.ElapsedPercentage(includeLoops); });
    }
    float Delay() const { return Read(0.0f, [](T& t) { return t.Delay(); }); }
    float ElapsedDelay() const { return Read(0.0f, [](T& t) { return t.ElapsedDelay(); }); }
    int Loops() const { return Read(0, [](T& t) { return t.Loops(); }); }
    int CompletedLoops() const { return Read(0, [](T& t) { return t.CompletedLoops(); }); }

protected:
    // Looks the tween up again after f instead of reusing t, because f may have led to its death.
    // The returned handle is then empty, so the rest of the chain does nothing.
    template <class F>
    Self Apply(F&& f) const {
        if (T* t = get()) f(*t);
        return Self(get());
    }
    // Used for controls, which may kill the tween: t is not touched after f, and no handle is
    // returned.
    template <class F>
    void Do(F&& f) const {
        if (T* t = get()) f(*t);
    }
    // R is deduced from the fallback, so the fallback's type must suit the query: 0.0f for
    // seconds, 0 for counts, false for flags.
    template <class R, class F>
    R Read(R fallback, F&& f) const {
        T* t = get();
        return t ? f(*t) : fallback;
    }

private:
    // Slot 0 is never handed out, so zero in both fields is the empty handle. A mismatched
    // generation marks a slot that has been freed since.
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Any tween.
class TweenHandle : public BasicTweenHandle<TweenHandle, Tween> {
public:
    using BasicTweenHandle::BasicTweenHandle;
    TweenHandle() = default;
    // A live handle keeps its slot and generation. A dead one becomes empty, so the copy no longer
    // compares equal to the handle it came from.
    template <class S, class U>
    TweenHandle(const BasicTweenHandle<S, U>& other)  // NOLINT: any handle narrows to this one
        : BasicTweenHandle(other.get()) {
        if (!other) reset();
    }
};

// A value tween, with the settings that need its value type.
template <class V>
class TweenerHandle : public BasicTweenHandle<TweenerHandle<V>, Tweener<V>> {
    using Base = BasicTweenHandle<TweenerHandle<V>, Tweener<V>>;

public:
    using Base::Base;
    TweenerHandle() = default;

    // Must come before From, which settles start and end at once. With a current value of 2 and a
    // given end of 5, SetRelative().From() plays from 7 to 2, while From().SetRelative() still
    // plays from 5 to 2.
    TweenerHandle SetRelative(bool relative = true) const {
        return Base::Apply([&](Tweener<V>& t) { t.SetRelative(relative); });
    }
    // May be changed at any time and applies from the next value shown. Set it before From if the
    // start value that From shows at once is to be rounded too.
    TweenerHandle SetSnapping(bool snapping = true) const {
        return Base::Apply([&](Tweener<V>& t) { t.SetSnapping(snapping); });
    }
    // Calls the getter and setter during this call, not at the first frame, so the target visibly
    // jumps to the start even if a delay follows.
    TweenerHandle From() const {
        return Base::Apply([](Tweener<V>& t) { t.From(); });
    }
    // The flag here concerns only the start value; the end follows SetRelative. With a current
    // value of 2, a given end of 5 and From(1, true), the tween plays from 3 to 5, or from 3 to 7
    // if SetRelative came first.
    TweenerHandle From(const V& value, bool relative = false) const {
        return Base::Apply([&](Tweener<V>& t) { t.From(value, relative); });
    }
};

// A sequence, with the calls that build it. Adding a dead handle, or a tween that has
// started or already sits in a sequence, is refused with a warning.
class SequenceHandle : public BasicTweenHandle<SequenceHandle, Sequence> {
public:
    using BasicTweenHandle::BasicTweenHandle;
    SequenceHandle() = default;

    // The child handle is resolved inside the lambda, so a dead child reaches the sequence as
    // nullptr. If the sequence itself is dead, the lambda never runs and the child stays an
    // independent tween.
    SequenceHandle Append(const TweenHandle& tween) const {
        return Apply([&](Sequence& s) { s.Append(tween.get()); });
    }
    SequenceHandle Join(const TweenHandle& tween) const {
        return Apply([&](Sequence& s) { s.Join(tween.get()); });
    }
    SequenceHandle Insert(float atPosition, const TweenHandle& tween) const {
        return Apply([&](Sequence& s) { s.Insert(atPosition, tween.get()); });
    }
    SequenceHandle Prepend(const TweenHandle& tween) const {
        return Apply([&](Sequence& s) { s.Prepend(tween.get()); });
    }
    SequenceHandle AppendInterval(float seconds) const {
        return Apply([&](Sequence& s) { s.AppendInterval(seconds); });
    }
    SequenceHandle PrependInterval(float seconds) const {
        return Apply([&](Sequence& s) { s.PrependInterval(seconds); });
    }
    // The callback is moved into the sequence as part of its timeline; it is separate from the
    // OnStart to OnKill callbacks, which hold one function each.
    SequenceHandle AppendCallback(Tween::Callback callback) const {
        return Apply([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
    }
    SequenceHandle InsertCallback(float atPosition, Tween::Callback callback) const {
        return Apply([&](Sequence& s) { s.InsertCallback(atPosition, std::move(callback)); });
    }
    SequenceHandle PrependCallback(Tween::Callback callback) const {
        return Apply([&](Sequence& s) { s.PrependCallback(std::move(callback)); });
    }
};

}  // namespace Engine
