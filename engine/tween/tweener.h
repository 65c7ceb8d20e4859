#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/tween/tween.h"

namespace Engine {

// The arithmetic a tweened value type needs: start + change * t, change = end - start, and
// rounding for snapping.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float t) { return a * t; }
    static float Round(float a) { return Mathf::Round(a); }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
    static Vector2 Sub(const Vector2& a, const Vector2& b) { return a - b; }
    static Vector2 Scale(const Vector2& a, float t) { return a * t; }
    static Vector2 Round(const Vector2& a) { return {Mathf::Round(a.x), Mathf::Round(a.y)}; }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    static Vector3 Sub(const Vector3& a, const Vector3& b) { return a - b; }
    static Vector3 Scale(const Vector3& a, float t) { return a * t; }
    static Vector3 Round(const Vector3& a) { return {Mathf::Round(a.x), Mathf::Round(a.y), Mathf::Round(a.z)}; }
};

template <>
struct TweenValue<Vector4> {
    static Vector4 Add(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    static Vector4 Sub(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    static Vector4 Scale(const Vector4& a, float t) { return {a.x * t, a.y * t, a.z * t, a.w * t}; }
    static Vector4 Round(const Vector4& a) {
        return {Mathf::Round(a.x), Mathf::Round(a.y), Mathf::Round(a.z), Mathf::Round(a.w)};
    }
};

// Colours never snap: their channels live in [0, 1].
template <>
struct TweenValue<Color> {
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Sub(const Color& a, const Color& b) { return a - b; }
    static Color Scale(const Color& a, float t) { return a * t; }
    static Color Round(const Color& a) { return a; }
};

// A tween of one value between a getter and a setter.
template <class T>
class Tweener final : public Tween {
public:
    using Math = TweenValue<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at eased progress `t` for shapes that are not a straight blend (punch,
    // shake, paths, jumps); the end value is what SetRelative and From made of it.
    using Shape = std::function<T(const T& start, const T& end, float t)>;
    // Adjusts the start and end values once they are read (shortest-way rotation).
    using StartupHook = std::function<void(T& start, T& end)>;

    Tweener(Getter getter, Setter setter, const T& endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endGiven_(endValue), end_(endValue) {
        duration_ = duration > 0.0f ? duration : 0.0;
    }

    // The end value counts from the start value (end = start + given).
    void SetRelative(bool relative = true) {
        if (!Settable("SetRelative")) return;
        relative_ = relative;
    }
    // Rounds every value shown to whole numbers.
    void SetSnapping(bool snapping = true) { snapping_ = snapping; }
    // Plays from the given end value to the current one; the start shows at once.
    void From() {
        if (!Settable("From") || !ReadyToRead()) return;
        const T current = getter_();
        Fix(relative_ ? Math::Add(current, endGiven_) : endGiven_, current);
    }
    // Plays from `value` (with relative, the current value plus it) to the end value; the
    // start shows at once.
    void From(const T& value, bool relative = false) {
        if (!Settable("From") || !ReadyToRead()) return;
        const T current = getter_();
        Fix(relative ? Math::Add(current, value) : value, relative_ ? Math::Add(current, endGiven_) : endGiven_);
    }
    void SetShape(Shape shape) { shape_ = std::move(shape); }
    void SetStartupHook(StartupHook hook) { hook_ = std::move(hook); }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    bool Startup() override {
        if (fixed_) return true;
        if (!ReadyToRead()) return false;
        start_ = getter_();
        end_ = relative_ ? Math::Add(start_, endGiven_) : endGiven_;
        if (hook_) hook_(start_, end_);
        change_ = Math::Sub(end_, start_);
        return true;
    }

    void Render(double, double to, int64_t loop, bool, bool) override {
        if (!targetAlive() || !setter_) return;
        float t;
        if (duration_ > 0.0)
            t = static_cast<float>(to / duration_);
        else
            t = loopType() == LoopType::Yoyo && (loop & 1) ? 0.0f : 1.0f;
        const float eased = EvaluateEase(t);
        T value = shape_ ? shape_(start_, end_, eased) : Math::Add(start_, Math::Scale(change_, eased));
        if (loopType() == LoopType::Incremental && loop > 0)
            value = Math::Add(value, Math::Scale(change_, static_cast<float>(loop)));
        if (snapping_) value = Math::Round(value);
        setter_(value);
    }

private:
    bool Settable(const char* what) const {
        if (!IsInitialized()) return true;
        Log::Warning(std::string("Tween.") + what + ": the tween has already read its start value");
        return false;
    }
    bool ReadyToRead() const { return targetAlive() && static_cast<bool>(getter_); }

    // Start and end settled by From: shown at once, never read again.
    void Fix(const T& start, const T& end) {
        start_ = start;
        end_ = end;
        if (hook_) hook_(start_, end_);
        change_ = Math::Sub(end_, start_);
        fixed_ = true;
        if (setter_) setter_(snapping_ ? Math::Round(start_) : start_);
    }

    Getter getter_;
    Setter setter_;
    Shape shape_;
    StartupHook hook_;
    T endGiven_{};
    T start_{};
    T end_{};
    T change_{};
    bool relative_ = false;
    bool snapping_ = false;
    bool fixed_ = false;
};

}  // namespace Engine
