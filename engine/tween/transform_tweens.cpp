/*
 * Builds tweens for a transform's position, scale and Euler angles. The public functions pick a
 * reader and a writer for one property and pass them to ComponentTween, either directly or through
 * a helper that adds a single axis, short-way turning, a path or hops; punches and shakes pass
 * precomputed offsets to VibrationTween instead. No state is kept at file level: what a tween
 * needs while it plays is captured in its lambdas. Hooks and shapes are set as soon as the tween
 * exists, because the first step already depends on them.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <memory>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/tween/component_tween.h"

namespace Engine::Tweens {

using TweenDetail::ComponentTween;
using TweenDetail::VibrationTween;

namespace {

// Free functions, so that a property can be passed around as a pair of plain function pointers.
// The two halves of a pair must belong together: a world reader with a local writer would make the
// object jump as soon as it has a parent that is moved, turned or scaled.
Vector3 GetPosition(Transform& t) { return t.position(); }
void SetPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 GetLocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 GetLocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
Vector3 GetEuler(Transform& t) { return t.eulerAngles(); }
void SetEuler(Transform& t, const Vector3& v) { t.SetEulerAngles(v); }
Vector3 GetLocalEuler(Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }

using Accessor = Vector3 (*)(Transform&);
using Mutator = void (*)(Transform&, const Vector3&);

// One axis of a vector property, reading the other axes afresh at every step.
TweenerHandle<float> AxisTween(Transform* transform, const char* what, Accessor get, Mutator set, int axis,
                               float endValue, float duration, bool snapping) {
    // The tween itself runs on a single float; `axis` picks the component (0 is x, 1 is y, 2 is z)
    // and must stay in that range, since it indexes the vector directly.
    auto handle = ComponentTween<float>(
        transform, what, [get, axis](Transform& t) { return get(t)[axis]; },
        [get, set, axis](Transform& t, float v) {
            // The whole vector is read again just before writing, not remembered from the start.
            // With MoveX and MoveY on one transform, MoveY picks up the x that MoveX has just
            // written; a remembered vector would put the old x back at each step.
            Vector3 value = get(t);
            value[axis] = v;
            set(t, value);
        },
        endValue, duration);
    return handle.SetSnapping(snapping);
}

// Tweens the three Euler angles as one vector. In Fast mode the end is rewritten at startup,
// because the short way depends on the angles the transform has then, not on those at the time of
// the call.
TweenerHandle<Vector3> RotateTween(Transform* transform, const char* what, Accessor get, Mutator set,
                                   const Vector3& endValue, float duration, RotateMode mode) {
    auto handle = ComponentTween<Vector3>(transform, what, get, set, endValue, duration);
    if (auto* t = handle.get(); t && mode == RotateMode::Fast) {
        // The end becomes the start plus the signed shortest difference, so it may leave the range
        // 0 to 360. From 350 to 10 the difference is 20 and the end becomes 370: the angle climbs
        // 20 degrees instead of falling 340. In the other mode no hook is set, and an end of 720
        // stays 720.
        t->SetStartupHook([](Vector3& start, Vector3& end) {
            for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + Mathf::DeltaAngle(start[axis], end[axis]);
        });
    }
    return handle;
}

// The path starts at the transform's own position, which is known only at startup, so the
// waypoints are kept until then and the path is built in the startup hook.
TweenerHandle<Vector3> PathTween(Transform* transform, const char* what, Accessor get, Mutator set,
                                 std::vector<Vector3> waypoints, float duration, PathType type) {
    // Tested before the waypoints are moved away below. A null transform is left out here because
    // ComponentTween already warns about it.
    if (waypoints.empty() && transform) Log::Warning(std::string("Tweens.") + what + ": a path without waypoints stays put");
    // The zero vector is never travelled to: the startup hook replaces it with the path's own end.
    auto handle = ComponentTween<Vector3>(transform, what, get, set, Vector3::zero(), duration);
    if (auto* t = handle.get()) {
        // Shared by both lambdas, so that the path built by the hook is the one the shape reads.
        // Build has to run before At.
        auto path = std::make_shared<TweenDetail::PathShape>(std::move(waypoints), type);
        t->SetStartupHook([path](Vector3& start, Vector3& end) {
            path->Build(start);
            end = path->end();
        });
        // Start and end are ignored here, since the path already contains both; only the eased
        // progress counts.
        t->SetShape([path](const Vector3&, const Vector3&, float progress) { return path->At(progress); });
    }
    return handle;
}

// Adds a row of equal arcs to the straight line from start to end. The height is measured from
// that line, not from the ground: going from y 0 to y 4 in two hops of height 3, the first peak
// (progress 0.25) lies at 1 + 3 = 4.
TweenerHandle<Vector3> JumpTween(Transform* transform, const char* what, Accessor get, Mutator set,
                                 const Vector3& endValue, float jumpPower, int numJumps, float duration,
                                 bool snapping) {
    // Zero or a negative number of jumps still makes one hop.
    const float jumps = static_cast<float>(std::max(numJumps, 1));
    auto handle = ComponentTween<Vector3>(transform, what, get, set, endValue, duration);
    if (auto* t = handle.get()) {
        t->SetShape([jumpPower, jumps](const Vector3& start, const Vector3& end, float progress) {
            // The whole part of `hop` counts the finished hops and the fraction `f` is the place
            // within the current one. With two jumps, progress 0.25 gives hop 0.5 and f 0.5, the
            // top of the first arc; progress 0.5 gives hop 1 and f 0, a landing. The clamp matters
            // for eases that overshoot: beyond 0 or 1 the line goes on, but no extra arc begins.
            const float hop = Mathf::Clamp01(progress) * jumps;
            const float f = hop - Mathf::Floor(hop);
            Vector3 value = Vector3::LerpUnclamped(start, end, progress);
            // 4f(1 - f) is a parabola that is 0 at f = 0 and f = 1 and reaches 1 at f = 0.5, so
            // the peak is exactly jumpPower. At progress 1 f is 0, so the tween lands on the end
            // value.
            value.y += jumpPower * 4.0f * f * (1.0f - f);
            return value;
        });
        t->SetSnapping(snapping);
    }
    return handle;
}

// Spreads a single strength over x and y and leaves z at 0, so that a shake given one number does
// not move or scale in depth.
Vector3 Planar(float strength) { return {strength, strength, 0.0f}; }

}  // namespace

TweenerHandle<Vector3> Move(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    return ComponentTween<Vector3>(transform, "Move", GetPosition, SetPosition, endValue, duration).SetSnapping(snapping);
}
TweenerHandle<float> MoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "MoveX", GetPosition, SetPosition, 0, endValue, duration, snapping);
}
TweenerHandle<float> MoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "MoveY", GetPosition, SetPosition, 1, endValue, duration, snapping);
}
TweenerHandle<float> MoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "MoveZ", GetPosition, SetPosition, 2, endValue, duration, snapping);
}
TweenerHandle<Vector3> LocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    return ComponentTween<Vector3>(transform, "LocalMove", GetLocalPosition, SetLocalPosition, endValue, duration)
        .SetSnapping(snapping);
}
TweenerHandle<float> LocalMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "LocalMoveX", GetLocalPosition, SetLocalPosition, 0, endValue, duration, snapping);
}
TweenerHandle<float> LocalMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "LocalMoveY", GetLocalPosition, SetLocalPosition, 1, endValue, duration, snapping);
}
TweenerHandle<float> LocalMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, "LocalMoveZ", GetLocalPosition, SetLocalPosition, 2, endValue, duration, snapping);
}

TweenerHandle<Vector3> Scale(Transform* transform, const Vector3& endValue, float duration) {
    return ComponentTween<Vector3>(transform, "Scale", GetLocalScale, SetLocalScale, endValue, duration);
}
// Uniform scale: all three axes head for the same value, but each from its own current one, so an
// uneven scale evens out on the way.
TweenerHandle<Vector3> Scale(Transform* transform, float endValue, float duration) {
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}
// The scale shortcuts offer no snapping, hence the fixed false.
TweenerHandle<float> ScaleX(Transform* transform, float endValue, float duration) {
    return AxisTween(transform, "ScaleX", GetLocalScale, SetLocalScale, 0, endValue, duration, false);
}
TweenerHandle<float> ScaleY(Transform* transform, float endValue, float duration) {
    return AxisTween(transform, "ScaleY", GetLocalScale, SetLocalScale, 1, endValue, duration, false);
}
TweenerHandle<float> ScaleZ(Transform* transform, float endValue, float duration) {
    return AxisTween(transform, "ScaleZ", GetLocalScale, SetLocalScale, 2, endValue, duration, false);
}

TweenerHandle<Vector3> Rotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode) {
    return RotateTween(transform, "Rotate", GetEuler, SetEuler, endValue, duration, mode);
}
TweenerHandle<Vector3> LocalRotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode) {
    return RotateTween(transform, "LocalRotate", GetLocalEuler, SetLocalEuler, endValue, duration, mode);
}

// The offsets are worked out now, at the call, while the property is read through the getter by
// the tween. Unlike the shakes, punches use no random source, so a null transform needs no early
// return here.
TweenerHandle<Vector3> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                     float elasticity, bool snapping) {
    return VibrationTween<Vector3>(transform, "PunchPosition", GetLocalPosition, SetLocalPosition,
                                   TweenDetail::PunchOffsets(punch, duration, vibrato, elasticity), duration, snapping);
}
TweenerHandle<Vector3> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                  float elasticity) {
    return VibrationTween<Vector3>(transform, "PunchScale", GetLocalScale, SetLocalScale,
                                   TweenDetail::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}
TweenerHandle<Vector3> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                                     float elasticity) {
    return VibrationTween<Vector3>(transform, "PunchRotation", GetLocalEuler, SetLocalEuler,
                                   TweenDetail::PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

TweenerHandle<Vector3> ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // Arguments are evaluated before a call, so without this return ShakeOffsets would run for a
    // tween that can never play and could use up random numbers, changing later shakes under a
    // fixed seed. ComponentTween is called just for its warning and dead handle.
    if (!transform) return ComponentTween<Vector3>(transform, "ShakePosition", GetLocalPosition, SetLocalPosition, {}, 0);
    return VibrationTween<Vector3>(
        transform, "ShakePosition", GetLocalPosition, SetLocalPosition,
        TweenDetail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, mode, randomSource()), duration,
        snapping);
}
TweenerHandle<Vector3> ShakePosition(Transform* transform, float duration, float strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // Passing a Vector3 selects the overload above, so this does not call itself.
    return ShakePosition(transform, duration, Planar(strength), vibrato, randomness, snapping, fadeOut, mode);
}
TweenerHandle<Vector3> ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    if (!transform) return ComponentTween<Vector3>(transform, "ShakeScale", GetLocalScale, SetLocalScale, {}, 0);
    return VibrationTween<Vector3>(
        transform, "ShakeScale", GetLocalScale, SetLocalScale,
        TweenDetail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, mode, randomSource()), duration,
        false);
}
TweenerHandle<Vector3> ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeScale(transform, duration, Planar(strength), vibrato, randomness, fadeOut, mode);
}
TweenerHandle<Vector3> ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato,
                                     float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    if (!transform) return ComponentTween<Vector3>(transform, "ShakeRotation", GetLocalEuler, SetLocalEuler, {}, 0);
    return VibrationTween<Vector3>(
        transform, "ShakeRotation", GetLocalEuler, SetLocalEuler,
        TweenDetail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, mode, randomSource()), duration,
        false);
}
TweenerHandle<Vector3> ShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    // Only the z angle swings, a roll in the plane of the screen; Planar would tilt the object
    // about x and y instead.
    return ShakeRotation(transform, duration, Vector3(0.0f, 0.0f, strength), vibrato, randomness, fadeOut, mode);
}

// The waypoints come by value and are moved on, so a caller that passes a temporary pays for no
// copy. They are positions in world space, and in LocalPath in the parent's space.
TweenerHandle<Vector3> Path(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(transform, "Path", GetPosition, SetPosition, std::move(waypoints), duration, type);
}
TweenerHandle<Vector3> LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type) {
    return PathTween(transform, "LocalPath", GetLocalPosition, SetLocalPosition, std::move(waypoints), duration, type);
}

TweenerHandle<Vector3> Jump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps,
                            float duration, bool snapping) {
    return JumpTween(transform, "Jump", GetPosition, SetPosition, endValue, jumpPower, numJumps, duration, snapping);
}
TweenerHandle<Vector3> LocalJump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps,
                                 float duration, bool snapping) {
    return JumpTween(transform, "LocalJump", GetLocalPosition, SetLocalPosition, endValue, jumpPower, numJumps,
                     duration, snapping);
}

}  // namespace Engine::Tweens
