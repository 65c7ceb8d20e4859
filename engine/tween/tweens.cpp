/*
 * Builds tweens and hands them to the manager, runs bulk commands over the live ones, and passes
 * the library-wide settings on to the manager. A bulk command picks its tweens with a filter,
 * takes handles to them, then acts on those whose handles still resolve. The number it returns
 * counts the tweens acted on, not those that matched at first. The state lives in the manager;
 * none is kept here.
 */
#include "engine/tween/tweens.h"

#include "engine/math/mathf.h"

namespace Engine::Tweens {

namespace {

// A key matches by the tween's id or, failing that, by its address against the tween's target. The
// second way asks that both key and target be alive, since an address alone may belong to an
// object already gone.
bool Matches(const Tween& tween, const TweenId& key) {
    // An empty key matches nothing, so Kill or Pause given one returns 0.
    if (key.empty()) return false;
    if (tween.id().Matches(key)) return true;
    return key.address() != nullptr && key.live() && tween.targetKey() == key.address() && tween.targetAlive();
}

// Runs `action` on each live match, in creation order; callbacks it sets off may kill or
// make tweens, so each is checked again just before its turn.
template <class Filter, class Action>
int ForEach(Filter&& filter, Action&& action) {
    // Handles are collected before any action runs, because an action can change the manager's
    // list and upset a loop over it.
    std::vector<TweenHandle> matches;
    for (Tween* t : TweenDetail::Manager::ActiveTweens())
        if (filter(*t)) matches.emplace_back(t);
    int count = 0;
    for (const TweenHandle& handle : matches) {
        Tween* t = handle.get();
        // Only liveness is tested here, not the filter. With three matches where the first one's
        // callback kills the second, the count is 2.
        if (!t) continue;
        action(*t);
        ++count;
    }
    return count;
}

// The filter keeps a reference to the key, so it must be used up within the call that made it.
auto Matching(const TweenId& key) {
    return [&key](const Tween& t) { return Matches(t, key); };
}
constexpr auto kAny = [](const Tween&) { return true; };

}  // namespace

TweenerHandle<Vector3> To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          const Vector3& endEulerAngles, float duration) {
    auto handle = To<Vector3>([getter] { return getter().eulerAngles(); },
                              [setter](const Vector3& euler) { setter(Quaternion::Euler(euler)); }, endEulerAngles,
                              duration);
    if (auto* t = handle.get()) {
        // Moves the end to the start plus the shortest signed turn on each axis: from 350 to 10
        // degrees the difference is 20, so the end becomes 370 and the value climbs by 20 instead
        // of falling by 340.
        t->SetStartupHook([](Vector3& start, Vector3& end) {
            for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + Mathf::DeltaAngle(start[axis], end[axis]);
        });
    }
    return handle;
}

TweenerHandle<float> Virtual(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    return To<float>([from] { return from; },
                     [callback = std::move(onVirtualUpdate)](const float& value) {
                         // Calling an empty std::function throws, so a tween made without a
                         // callback runs with no effect.
                         if (callback) callback(value);
                     },
                     to, duration);
}

TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    SequenceHandle sequence = Sequence();
    // The sequence holds just the interval, so it completes, and calls back, once the delay has
    // run.
    return sequence.AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

SequenceHandle Sequence() {
    // The class needs its namespace because this function's own name hides it here.
    return SequenceHandle(TweenDetail::Manager::Add(std::make_unique<Engine::Sequence>()));
}

int Kill(const TweenId& targetOrId, bool complete) {
    return ForEach(Matching(targetOrId), [complete](Tween& t) { t.Kill(complete); });
}
int KillAll(bool complete) {
    return ForEach(kAny, [complete](Tween& t) { t.Kill(complete); });
}
int Complete(const TweenId& targetOrId, bool withCallbacks) {
    // Tweens already complete, or with a negative loop count, are passed over and not counted.
    return ForEach([&](const Tween& t) { return Matches(t, targetOrId) && !t.IsComplete() && t.Loops() >= 0; },
                   [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int CompleteAll(bool withCallbacks) {
    return ForEach([](const Tween& t) { return !t.IsComplete() && t.Loops() >= 0; },
                   [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}
int Pause(const TweenId& targetOrId) {
    return ForEach([&](const Tween& t) { return Matches(t, targetOrId) && t.IsPlaying(); }, [](Tween& t) { t.Pause(); });
}
int PauseAll() {
    return ForEach([](const Tween& t) { return t.IsPlaying(); }, [](Tween& t) { t.Pause(); });
}
int Play(const TweenId& targetOrId) {
    return ForEach([&](const Tween& t) { return Matches(t, targetOrId) && !t.IsPlaying() && !t.IsComplete(); },
                   [](Tween& t) { t.Play(); });
}
int PlayAll() {
    return ForEach([](const Tween& t) { return !t.IsPlaying() && !t.IsComplete(); }, [](Tween& t) { t.Play(); });
}
int Restart(const TweenId& targetOrId, bool includeDelay) {
    // Restart and Rewind take every match whatever its state, finished ones included.
    return ForEach(Matching(targetOrId), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Rewind(const TweenId& targetOrId, bool includeDelay) {
    return ForEach(Matching(targetOrId), [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}

bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying) {
    // Nothing in this loop alters the list, so it is walked directly, without handles.
    for (Tween* t : TweenDetail::Manager::ActiveTweens())
        if (Matches(*t, targetOrId) && (!alsoCheckIfIsPlaying || t->IsPlaying())) return true;
    return false;
}

int TotalPlayingTweens() {
    int count = 0;
    for (Tween* t : TweenDetail::Manager::ActiveTweens())
        if (t->IsPlaying()) ++count;
    return count;
}

int TotalActiveTweens() { return static_cast<int>(TweenDetail::Manager::ActiveTweens().size()); }

Ease defaultEase() { return TweenDetail::Manager::defaultEase(); }
void SetDefaultEase(Ease ease) { TweenDetail::Manager::SetDefaultEase(ease); }
bool defaultAutoKill() { return TweenDetail::Manager::defaultAutoKill(); }
void SetDefaultAutoKill(bool autoKill) { TweenDetail::Manager::SetDefaultAutoKill(autoKill); }
float timeScale() { return TweenDetail::Manager::timeScale(); }
void SetTimeScale(float scale) { TweenDetail::Manager::SetTimeScale(scale); }
void SetRandomSource(RandomSource* source) { TweenDetail::Manager::SetRandomSource(source); }
RandomSource& randomSource() { return TweenDetail::Manager::random(); }
// A pointer, so that ScopedRandomSource can tell "none installed" from a real source and put null
// back.
RandomSource* installedRandomSource() { return TweenDetail::Manager::installedRandom(); }

}  // namespace Engine::Tweens
