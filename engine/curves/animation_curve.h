#pragma once

#include <initializer_list>
#include <vector>

#include "engine/curves/keyframe.h"
#include "engine/json/json_full_profile.h"
#include "engine/json/json_record.h"

namespace Engine {

// What a curve gives for times before its first key or after its last.
enum class CurveWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

// A curve through keyframes, as data assets and effects author them: between two keys it is
// the cubic Hermite segment of their values and tangents (a Bezier one where a key is
// weighted); outside the keys it holds the first or last value (or repeats, by wrap mode).
// Keys are kept sorted by time, at most one per time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for an empty curve, the only value for a single key.
    float Evaluate(float time) const;

    // Inserts in time order and returns the new key's index, or -1 when a key already sits
    // at that time (nothing changes then).
    int AddKey(const Keyframe& key);
    // A key whose tangents follow the curve's current slope there (flat outside the keys).
    int AddKey(float time, float value);
    // Replaces key `index` and re-sorts; the key keeps its old time when another key
    // already sits at the new one. Returns the key's new index, -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts by time; of keys sharing a time (or with no time at all) the first is kept and
    // the rest are dropped with a warning.
    void SetKeys(std::vector<Keyframe> keys);

    CurveWrapMode preWrapMode() const { return preWrap_; }
    void SetPreWrapMode(CurveWrapMode mode) { preWrap_ = mode; }
    CurveWrapMode postWrapMode() const { return postWrap_; }
    void SetPostWrapMode(CurveWrapMode mode) { postWrap_ = mode; }

    // A straight line between two points (a single key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: the smooth S between two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrapMode preWrap_ = CurveWrapMode::Clamp;
    CurveWrapMode postWrap_ = CurveWrapMode::Clamp;
};

// The JSON form of a curve in data assets: {"keys": [...], "preWrapMode": 0, "postWrapMode": 0}.
struct AnimationCurveRecord {
    std::vector<Keyframe> keys;
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;
};
MZ_JSON_RECORD(AnimationCurveRecord, keys, preWrapMode, postWrapMode)

// Reads through the record, so keys out of order in a file come back sorted.
template <>
struct FullJsonAdapter<AnimationCurve> {
    static Engine::JsonDetail::Json Write(const AnimationCurve& curve);
    static bool Read(const Engine::JsonDetail::Json& json, AnimationCurve& curve);
};

}  // namespace Engine
