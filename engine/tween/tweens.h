#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/math/quaternion.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

class RandomSource;

// The tween library's entry points: generic tweens, sequences and delayed calls here, the
// shortcuts for engine objects in transform_tweens.h, ui_tweens.h and world_tweens.h.
//
// "targetOrId" below matches tweens whose id equals it and, for an object or address,
// tweens whose target it is. Only top-level tweens are matched (a sequence is found by its
// own id or target, not by those of the tweens inside it).
namespace Tweens {

// A tween of any value between a getter and a setter (float, Vector2, Vector3, Vector4, Color).
template <class T, class Getter, class Setter>
    requires std::invocable<Getter> && std::invocable<Setter, const T&>
TweenerHandle<T> To(Getter getter, Setter setter, const T& endValue, float duration) {
    auto tween = std::make_unique<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                              typename Tweener<T>::Setter(std::move(setter)), endValue, duration);
    return TweenerHandle<T>(TweenDetail::Manager::Add(std::move(tween)));
}

// A rotation tweened through Euler angles (degrees) the short way round.
TweenerHandle<Vector3> To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          const Vector3& endEulerAngles, float duration);

// A float from `from` to `to`, handed to the callback at each update; touches nothing else.
TweenerHandle<float> Virtual(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);

// Calls back after `delay` seconds; by default counted in unscaled time. The callback is the
// tween's OnComplete (setting another replaces it).
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

// An empty sequence, to be filled with Append, Join, Insert and friends.
SequenceHandle Sequence();

// Kills the matching tweens (completing them first with complete); returns how many died.
int Kill(const TweenId& targetOrId, bool complete = false);
int KillAll(bool complete = false);
int Complete(const TweenId& targetOrId, bool withCallbacks = false);
int CompleteAll(bool withCallbacks = false);
int Pause(const TweenId& targetOrId);
int PauseAll();
int Play(const TweenId& targetOrId);
int PlayAll();
int Restart(const TweenId& targetOrId, bool includeDelay = true);
int Rewind(const TweenId& targetOrId, bool includeDelay = true);
// Whether a live tween matches (and, with alsoCheckIfIsPlaying, is playing).
bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying = false);
int TotalPlayingTweens();
int TotalActiveTweens();

// The ease of new value tweens whose ease is not set (OutQuad to begin with).
Ease defaultEase();
void SetDefaultEase(Ease ease);
// Whether new tweens die when they finish (true to begin with).
bool defaultAutoKill();
void SetDefaultAutoKill(bool autoKill);
// Multiplies the time of every tween, scaled or not.
float timeScale();
void SetTimeScale(float scale);
// Where shakes draw their random numbers (the engine's source when none is set). The caller
// keeps the source alive while it is installed.
void SetRandomSource(RandomSource* source);
RandomSource& randomSource();
// The source installed with SetRandomSource; null while shakes use the engine's.
RandomSource* installedRandomSource();

// Installs a source for the shakes made while it lives and puts back what was installed
// before: an effect that must not move the game's own draws shakes with a source of its own.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source) : previous_(installedRandomSource()) { SetRandomSource(&source); }
    ~ScopedRandomSource() { SetRandomSource(previous_); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* previous_;
};

}  // namespace Tweens
}  // namespace Engine
