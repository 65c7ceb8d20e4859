/*
 * Answers 2D ray, point, circle and box queries by walking the whole list of active colliders each
 * time. A query drops colliders by trigger setting, layer and depth, tests the world shape of the
 * rest, and collects a record for each hit. Sorted then puts the records in one common order. The
 * single-result methods follow the same path and take the front record, so they agree with their
 * list versions. Two settings, held in one function-local static, are shared by all callers.
 */
#include "engine/world/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/world/collider2d.h"
#include "engine/world/shape2d.h"

namespace Engine {

namespace {

struct Settings {
    bool hitTriggers = true;
    bool startInColliders = true;
};

// Built on first use, so a query made while other statics are still being set up already sees the
// defaults.
Settings& S() {
    static Settings settings;
    return settings;
}

// The filter shared by every query. depth is written only after the trigger and layer tests pass,
// and both depth bounds are inclusive.
bool Eligible(const Collider2D& c, int layerMask, float minDepth, float maxDepth, float& depth) {
    if (c.isTrigger() && !S().hitTriggers) return false;
    const int layer = c.layer();
    // The unsigned cast keeps a negative mask such as -1 from being shifted as a signed value.
    // With the default mask ~(1 << 2), layer 2 shifts a 0 into the lowest bit and is dropped,
    // while layer 3 shifts in a 1 and stays. The layer must be 0 to 31 for the shift to be
    // defined.
    if ((static_cast<uint32_t>(layerMask) >> layer & 1u) == 0) return false;
    depth = c.depth();
    return depth >= minDepth && depth <= maxDepth;
}

// Carries the two tie-breakers that RaycastHit2D has no room for; order is the collider's index in
// the active list.
struct Found {
    RaycastHit2D hit;
    float depth;
    size_t order;
};

std::vector<RaycastHit2D> Sorted(std::vector<Found>& found) {
    // Exact comparisons keep this a valid strict ordering; treating nearly equal distances as
    // equal would not. Hits at distances 2, 2 and 1 with depths 0, -1 and 5 come out as the third,
    // the second, then the first.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const auto& f : found) hits.push_back(f.hit);
    return hits;
}

std::vector<RaycastHit2D> CastAll(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                  float minDepth, float maxDepth, bool firstOnly) {
    // IntersectRay measures along a unit vector; without this, distances would come out in
    // multiples of the direction's length.
    const Vector2 unit = direction.normalized();
    // A negative distance becomes a ray of length 0, which can still hit a collider lying under
    // the origin.
    const float length = distance < 0.0f ? 0.0f : distance;
    std::vector<Found> found;
    const auto& colliders = Collider2D::ActiveColliders();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        float depth = 0.0f;
        if (!Eligible(*c, layerMask, minDepth, maxDepth, depth)) continue;
        const detail::Shape2D shape = c->WorldShape();
        auto geometry = detail::IntersectRay(shape, origin, unit, length, S().startInColliders);
        if (!geometry) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = geometry->point;
        hit.normal = geometry->normal;
        // A ray has no width, so the centre of what was cast is the hit point itself.
        hit.centroid = geometry->point;
        hit.distance = geometry->distance;
        // An endless or zero-length ray has no meaningful fraction and reports 0; the check also
        // avoids 0 / 0. A hit at 4 on a ray of length 10 gives 0.4.
        hit.fraction = std::isfinite(length) && length > 0.0f ? geometry->distance / length : 0.0f;
        found.push_back({hit, depth, i});
    }
    auto hits = Sorted(found);
    // The cut has to wait for the sort: colliders are visited in list order, so the nearest may be
    // the last one tested.
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

// The overlap counterpart of CastAll; test receives each eligible collider's world shape and says
// whether it counts. hit.distance keeps its default 0, so Sorted falls through to depth and then
// list order. With colliders at z 5 and z -1 under a point, the one at -1 comes first.
template <class Test>
std::vector<Collider2D*> OverlapAll(int layerMask, float minDepth, float maxDepth, bool firstOnly, Test&& test) {
    std::vector<Found> found;
    const auto& colliders = Collider2D::ActiveColliders();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        float depth = 0.0f;
        if (!Eligible(*c, layerMask, minDepth, maxDepth, depth)) continue;
        if (!test(c->WorldShape())) continue;
        RaycastHit2D hit;
        hit.collider = c;
        found.push_back({hit, depth, i});
    }
    auto hits = Sorted(found);
    std::vector<Collider2D*> out;
    for (const auto& h : hits) {
        out.push_back(h.collider);
        if (firstOnly) break;
    }
    return out;
}

Collider2D* First(const std::vector<Collider2D*>& all) { return all.empty() ? nullptr : all.front(); }

}  // namespace

// A miss has no collider, so it gives a null transform instead of failing.
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics2D::queriesHitTriggers() { return S().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { S().hitTriggers = value; }
bool Physics2D::queriesStartInColliders() { return S().startInColliders; }
void Physics2D::SetQueriesStartInColliders(bool value) { S().startInColliders = value; }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                float minDepth, float maxDepth) {
    auto hits = CastAll(origin, direction, distance, layerMask, minDepth, maxDepth, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask, float minDepth, float maxDepth) {
    return CastAll(origin, direction, distance, layerMask, minDepth, maxDepth, false);
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask) {
    // The direction goes in unscaled because CastAll normalises it, and the length is passed
    // separately, so fraction runs from start to end. From (0, 0) to (3, 4) the length is 5, and a
    // hit at distance 2 has fraction 0.4. No depth limits are passed on, so the defaults apply.
    return Raycast(start, end - start, Vector2::Distance(start, end), layerMask);
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<Found> found;
    // A ray almost parallel to the collider planes would make the division by direction.z below
    // blow up, so it hits nothing.
    if (std::abs(ray.direction.z) < 1e-6f) return {};
    const auto& colliders = Collider2D::ActiveColliders();
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        float depth = 0.0f;
        // The depth range is left open because the ray's own reach decides which planes count;
        // Eligible still applies triggers and layers, and supplies the depth.
        if (!Eligible(*c, layerMask, Mathf::NegativeInfinity, Mathf::Infinity, depth)) continue;
        // Solves origin.z + t * direction.z = depth. From z -8 with direction (0.6, 0, 0.8), the
        // plane at depth 0 is met at t = 10, where x has moved by 6.
        const float t = (depth - ray.origin.z) / ray.direction.z;
        // Drops planes behind the origin and those past the ray's end.
        if (t < 0.0f || t > distance) continue;
        const Vector3 p = ray.GetPoint(t);
        const Vector2 point(p.x, p.y);
        if (!detail::Contains(c->WorldShape(), point)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = point;
        hit.centroid = point;
        // Only the part of the ray lying in the plane is turned back; this is not the normal of
        // the collider's outline.
        hit.normal = -Vector2(ray.direction.x, ray.direction.y).normalized();
        hit.distance = t;
        hit.fraction = std::isfinite(distance) && distance > 0.0f ? t / distance : 0.0f;
        found.push_back({hit, depth, i});
    }
    return Sorted(found);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto hits = GetRayIntersectionAll(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    return OverlapAll(layerMask, minDepth, maxDepth, false, [&](const detail::Shape2D& s) { return detail::Contains(s, point); });
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask, float minDepth, float maxDepth) {
    return First(OverlapAll(layerMask, minDepth, maxDepth, true, [&](const detail::Shape2D& s) { return detail::Contains(s, point); }));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
    // Built once, outside the lambda. Capturing it by reference is fine because OverlapAll
    // finishes with the lambda before this method returns.
    const auto circle = detail::Shape2D::Circle(point, radius);
    return OverlapAll(layerMask, minDepth, maxDepth, false, [&](const detail::Shape2D& s) { return detail::Overlaps(s, circle); });
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask, float minDepth, float maxDepth) {
    const auto circle = detail::Shape2D::Circle(point, radius);
    return First(OverlapAll(layerMask, minDepth, maxDepth, true, [&](const detail::Shape2D& s) { return detail::Overlaps(s, circle); }));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle, int layerMask,
                                                  float minDepth, float maxDepth) {
    const auto box = detail::Shape2D::Box(point, size, angle);
    return OverlapAll(layerMask, minDepth, maxDepth, false, [&](const detail::Shape2D& s) { return detail::Overlaps(s, box); });
}

Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle, int layerMask, float minDepth,
                                  float maxDepth) {
    const auto box = detail::Shape2D::Box(point, size, angle);
    return First(OverlapAll(layerMask, minDepth, maxDepth, true, [&](const detail::Shape2D& s) { return detail::Overlaps(s, box); }));
}

}  // namespace Engine
