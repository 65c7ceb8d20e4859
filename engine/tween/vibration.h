#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"

namespace Engine {

class RandomSource;

// Full: each swing heads off at a random angle roughly opposite the last one, within the
// randomness. Harmonic: the swings keep to a tight back-and-forth (a quarter of the
// randomness), for shakes that should read as a wobble rather than a rattle.
enum class ShakeRandomnessMode { Full, Harmonic };

enum class PathType { Linear, CatmullRom };

namespace TweenDetail {

// The offsets from the start value a punch or shake passes through, at equal intervals,
// after leaving the start; the last is always zero, so it ends where it began.
// Punch: out along `punch`, then back past the start by `elasticity` of the swing (0..1),
// shrinking to nothing, vibrato swings a second.
std::vector<Vector3> PunchOffsets(const Vector3& punch, float duration, int vibrato, float elasticity);
// Shake: vibrato swings a second of up to `strength` on each axis (fading to nothing with
// fadeOut), in random directions turning by 180 degrees plus or minus `randomness` (0..180).
std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                  ShakeRandomnessMode mode, RandomSource& random);
// The point at progress t (clamped to 0..1) on the polyline from zero through the offsets.
Vector3 AlongOffsets(const std::vector<Vector3>& offsets, float t);

// A path through points at constant speed; built when its tween starts, from the start value.
class PathShape {
public:
    PathShape(std::vector<Vector3> waypoints, PathType type) : waypoints_(std::move(waypoints)), type_(type) {}
    // Reads the path from `start` through the waypoints; the end is the last waypoint.
    void Build(const Vector3& start);
    Vector3 At(float t) const;
    Vector3 end() const { return points_.empty() ? Vector3::zero() : points_.back(); }
    float length() const { return length_; }

private:
    Vector3 CatmullRom(size_t segment, float u) const;
    Vector3 Point(size_t segment, float u) const;

    std::vector<Vector3> waypoints_;
    PathType type_;
    std::vector<Vector3> points_;  // start, then the waypoints
    // Arc length at each sample: samplesPerSegment_ samples per segment, plus the end.
    std::vector<float> lengths_;
    int samplesPerSegment_ = 1;
    float length_ = 0.0f;
};

}  // namespace TweenDetail
}  // namespace Engine
