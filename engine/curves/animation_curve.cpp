/*
 * Evaluates and edits curves made of keyframes, and converts them to and from JSON. Evaluation
 * first folds a time outside the keys back into their range, then finds the two keys around it and
 * blends them with a Hermite or weighted Bezier segment. Lookups are binary searches, so they
 * depend on keys sorted by time with no NaN and no duplicates. SetKeys establishes that order for
 * constructors, factories and JSON reads, while AddKey and MoveKey preserve it by inserting at the
 * sorted position.
 */
#include "engine/curves/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/math/mathf.h"

namespace Engine {

namespace {

// The modes act as bit flags, so a mode with both bits set counts as weighted on either side.
bool Weighted(WeightedMode mode, WeightedMode side) {
    return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

// The cubic Bezier of a weighted segment, solved for time by bisection: x(u) rises
// monotonically when both weights lie in [0, 1].
float EvaluateBezier(const Keyframe& a, const Keyframe& b, float time) {
    const double dt = static_cast<double>(b.time) - a.time;
    // At a weight of 1/3 the Bezier equals the Hermite segment, so an unweighted side keeps its
    // usual shape. Clamping provides the range that bisection relies on.
    const double wOut = Weighted(a.weightedMode, WeightedMode::Out) ? Mathf::Clamp01(a.outWeight) : 1.0 / 3.0;
    const double wIn = Weighted(b.weightedMode, WeightedMode::In) ? Mathf::Clamp01(b.inWeight) : 1.0 / 3.0;
    const double x1 = wOut * dt, x2 = dt - wIn * dt;
    // Each inner control point lies on its key's tangent line, wOut or wIn of the segment's length
    // away from the key.
    const double y0 = a.value, y1 = a.value + wOut * dt * a.outTangent;
    const double y2 = b.value - wIn * dt * b.inTangent, y3 = b.value;
    const double x = static_cast<double>(time) - a.time;
    auto bezier = [](double p0, double p1, double p2, double p3, double u) {
        const double v = 1.0 - u;
        return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
    };
    double lo = 0.0, hi = 1.0;
    // Forty halvings narrow u to about 1e-12, well below float precision, at a fixed cost.
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (bezier(0.0, x1, x2, dt, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<float>(bezier(y0, y1, y2, y3, 0.5 * (lo + hi)));
}

float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) {
    // These exits come before the step test, so a stepped segment still reaches b's value exactly
    // at b.time. They also keep dt above zero further down.
    if (time <= a.time) return a.value;
    if (time >= b.time) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // a step
    if (Weighted(a.weightedMode, WeightedMode::Out) || Weighted(b.weightedMode, WeightedMode::In))
        return EvaluateBezier(a, b, time);
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Hermite weights for s from 0 to 1. Tangents are slopes per unit of time, hence the factor
    // dt. Halfway, the weights are 0.5, 0.125, 0.5 and -0.125, so flat keys of 0 and 10 give 5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    size_t dropped = 0;
    // NaN must go before sorting, because it compares false with everything and would break the
    // ordering the sort requires.
    std::erase_if(keys, [&](const Keyframe& k) { return std::isnan(k.time) ? (++dropped, true) : false; });
    // Stability keeps keys of equal time in their given order, which is what lets unique keep the
    // first of them.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    auto last = std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; });
    dropped += static_cast<size_t>(keys.end() - last);
    keys.erase(last, keys.end());
    if (dropped > 0)
        Log::Warning("AnimationCurve: dropped " + std::to_string(dropped) + " key(s) without a time of their own");
    keys_ = std::move(keys);
}

// Needs at least one key, since front and back are read unchecked; Evaluate makes sure of that.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time, last = keys_.back().time;
    const float range = last - first;
    const CurveWrapMode mode = time < first ? preWrap_ : postWrap_;
    // A zero range has nothing to repeat over, so it is clamped whatever the mode.
    if (range <= 0.0f || mode == CurveWrapMode::Clamp) return Mathf::Clamp(time, first, last);
    if (mode == CurveWrapMode::Loop) return first + Mathf::Repeat(time - first, range);
    return first + Mathf::PingPong(time - first, range);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    if (time < keys_.front().time || time > keys_.back().time) time = WrapTime(time);
    // Finds the first key strictly later than `time`, so a time exactly on a key starts the
    // segment that follows it. The two checks below keep both next - 1 and next valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) {
        Log::Warning("AnimationCurve.AddKey: a key needs a time");
        return -1;
    }
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    float slope = 0.0f;
    if (keys_.size() >= 2 && time > keys_.front().time && time < keys_.back().time) {
        // Central difference over a thousandth of the curve's span, with a floor that keeps the
        // divisor above zero. A span of 2 gives h = 0.002 and a divisor of 0.004.
        const float h = Mathf::Max((keys_.back().time - keys_.front().time) * 1e-3f, 1e-5f);
        slope = (Evaluate(time + h) - Evaluate(time - h)) / (2.0f * h);
    }
    return AddKey(Keyframe(time, value, slope, slope));
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve.MoveKey: no key at index " + std::to_string(index));
        return -1;
    }
    // Copied because `key` may refer to an element of this very curve, which the erase below would
    // shift or destroy.
    Keyframe moved = key;
    const float oldTime = keys_[static_cast<size_t>(index)].time;
    // Removed before the search for a clash, so the key's own old time does not count as taken.
    keys_.erase(keys_.begin() + index);
    bool taken = std::isnan(moved.time) ||
                 std::any_of(keys_.begin(), keys_.end(), [&](const Keyframe& k) { return k.time == moved.time; });
    // The old time is certainly free, as times are unique. A NaN time falls back to it as well.
    if (taken) moved.time = oldTime;
    auto at = std::lower_bound(keys_.begin(), keys_.end(), moved, ByTime);
    auto inserted = keys_.insert(at, moved);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Log::Error("AnimationCurve.RemoveKey: no key at index " + std::to_string(index));
        return;
    }
    keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // When both tangents equal this slope the Hermite segment becomes a straight line: from (0, 0)
    // to (2, 10) the slope is 5, and time 1 gives 1.25 + 5 - 1.25 = 5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // With flat tangents only the two values are blended: going from 0 to 10, a quarter of the way
    // gives 1.5625 and halfway gives 5.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

Engine::JsonDetail::Json FullJsonAdapter<AnimationCurve>::Write(const AnimationCurve& curve) {
    return FullJson::ToValue(AnimationCurveRecord{curve.keys(), curve.preWrapMode(), curve.postWrapMode()});
}

bool FullJsonAdapter<AnimationCurve>::Read(const Engine::JsonDetail::Json& json, AnimationCurve& curve) {
    if (!json.is_object()) return false;
    // Starts from the curve's present state, so whatever the read leaves untouched keeps its
    // value. The curve itself changes only after the read has succeeded.
    AnimationCurveRecord record{curve.keys(), curve.preWrapMode(), curve.postWrapMode()};
    FullJsonDetail::ReadContext context;
    FullJsonDetail::Read(json, record, context);  // a bad field throws, and fails the whole read
    // Needed because WrapTime treats every mode other than Clamp and Loop as PingPong, so an
    // unknown number would otherwise bounce.
    auto checked = [](CurveWrapMode mode) {
        if (mode == CurveWrapMode::Clamp || mode == CurveWrapMode::Loop || mode == CurveWrapMode::PingPong) return mode;
        Log::Warning("AnimationCurve: unknown wrap mode " + std::to_string(static_cast<int>(mode)) + ", clamping instead");
        return CurveWrapMode::Clamp;
    };
    // Going through SetKeys restores the order and uniqueness that the record does not enforce.
    curve.SetKeys(std::move(record.keys));
    curve.SetPreWrapMode(checked(record.preWrapMode));
    curve.SetPostWrapMode(checked(record.postWrapMode));
    return true;
}

}  // namespace Engine
