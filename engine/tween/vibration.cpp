/*
 * Turns punches and shakes into lists of offsets, and waypoints into a path travelled at constant
 * speed. The offsets are computed once, and AlongOffsets then reads the list at a given progress.
 * A path takes two stages: Build samples it into a table of running lengths, and At looks a
 * distance up there and maps it back to a segment and a parameter. Build must therefore run before
 * At, and again if the start changes.
 */
#include "engine/tween/vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/random/random.h"

namespace Engine::TweenDetail {

namespace {
// Vibrato 10 over 0.25 seconds is 2.5 swings, which rounds to 3. Negative inputs count as zero,
// and `minimum` keeps the result positive for the callers, which divide by it.
int SwingCount(float duration, int vibrato, int minimum) {
    const float swings = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    return std::max(minimum, static_cast<int>(std::lround(swings)));
}
}  // namespace

std::vector<Vector3> PunchOffsets(const Vector3& punch, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    const int swings = SwingCount(duration, vibrato, 1);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<size_t>(swings) + 1);
    for (int i = 0; i < swings; ++i) {
        // Four swings of a punch of 8 at elasticity 0.5 give 8, -3, 4, -1 and then the closing
        // zero. At elasticity 0 the odd swings return to the start without passing it.
        const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
        offsets.push_back(i % 2 == 0 ? punch * decay : punch * (-decay * elasticity));
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                  ShakeRandomnessMode mode, RandomSource& random) {
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    const float spread = mode == ShakeRandomnessMode::Harmonic ? randomness * 0.25f : randomness;
    // At least two swings, so even a very short shake changes heading once before it closes.
    const int swings = SwingCount(duration, vibrato, 2);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<size_t>(swings) + 1);
    // Two headings: one in the xy plane, one for z, so every axis swings back and forth.
    float heading = random.Range(0.0f, 360.0f);
    // The order of the draws is part of the result: with a seeded source, swapping heading and
    // depth would change the shake. Depth is drawn even when the z strength is zero, so strength
    // has no effect on how many numbers are used.
    float depth = random.Range(0.0f, 360.0f);
    for (int i = 0; i < swings; ++i) {
        if (i > 0) {
            heading += 180.0f + random.Range(-spread, spread);
            depth += 180.0f + random.Range(-spread, spread);
        }
        // With fadeOut, four swings have sizes 1, 0.75, 0.5 and 0.25.
        const float size = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        const float a = heading * Mathf::Deg2Rad, b = depth * Mathf::Deg2Rad;
        offsets.emplace_back(std::cos(a) * strength.x * size, std::sin(a) * strength.y * size,
                             std::cos(b) * strength.z * size);
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

Vector3 AlongOffsets(const std::vector<Vector3>& offsets, float t) {
    if (offsets.empty()) return Vector3::zero();
    t = Mathf::Clamp01(t);
    // The start is an unlisted zero before the first offset, so n offsets make n equal legs. With
    // four offsets and t at 0.625 the position is 2.5, halfway from offsets[1] to offsets[2].
    const float position = t * static_cast<float>(offsets.size());
    // At t = 1 the position equals the size; the cap stays on the last leg with a fraction of 1,
    // which lands on the last offset.
    const size_t segment = std::min(static_cast<size_t>(position), offsets.size() - 1);
    const Vector3 from = segment == 0 ? Vector3::zero() : offsets[segment - 1];
    return Vector3::LerpUnclamped(from, offsets[segment], position - static_cast<float>(segment));
}

void PathShape::Build(const Vector3& start) {
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    // A straight leg needs only its end point, while a curve's length is approximated by 16
    // chords.
    samplesPerSegment_ = type_ == PathType::CatmullRom ? 16 : 1;
    // The first entry stands for the start. Entries never decrease from there, which the binary
    // search in At depends on.
    lengths_.assign(1, 0.0f);
    const size_t segments = points_.size() - 1;
    Vector3 previous = start;
    for (size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            const Vector3 p = Point(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
    length_ = lengths_.back();
}

Vector3 PathShape::CatmullRom(size_t segment, float u) const {
    // The ends are mirrored so the curve leaves the first point and reaches the last one
    // heading along the path.
    const size_t last = points_.size() - 1;
    // The curve is at p1 for u = 0 and at p2 for u = 1; the outer two points only shape it in
    // between.
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    const Vector3 p0 = segment == 0 ? p1 * 2.0f - p2 : points_[segment - 1];
    const Vector3 p3 = segment + 1 == last ? p2 * 2.0f - p1 : points_[segment + 2];
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 PathShape::Point(size_t segment, float u) const {
    if (type_ == PathType::CatmullRom) return CatmullRom(segment, u);
    return Vector3::LerpUnclamped(points_[segment], points_[segment + 1], u);
}

Vector3 PathShape::At(float t) const {
    if (points_.empty()) return Vector3::zero();
    // Without waypoints, or with all points in one place, there is no distance to divide up.
    if (points_.size() == 1 || !(length_ > 0.0f)) return points_.back();
    t = Mathf::Clamp01(t);
    const float target = t * length_;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    size_t sample = static_cast<size_t>(it - lengths_.begin());
    if (sample == 0) return points_.front();
    if (sample >= lengths_.size()) return points_.back();
    const float before = lengths_[sample - 1], after = lengths_[sample];
    const float within = after > before ? (target - before) / (after - before) : 1.0f;
    // Sample k of the table ends at parameter k / samplesPerSegment_ of its segment.
    const size_t segment = (sample - 1) / static_cast<size_t>(samplesPerSegment_);
    // With 16 samples a segment, table entry 20 gives segment 1 and step 3; halfway into that
    // sample, u is 3.5 / 16.
    const size_t step = (sample - 1) % static_cast<size_t>(samplesPerSegment_);
    const float u = (static_cast<float>(step) + within) / static_cast<float>(samplesPerSegment_);
    return Point(segment, u);
}

}  // namespace Engine::TweenDetail
