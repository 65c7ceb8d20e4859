#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/world/ray.h"

namespace Engine {

class Collider2D;
class Transform;

// What a 2D ray test found. The pointers are good for the frame the test ran in; keep a
// Ref to anything needed later.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    // From the ray's origin, in world units; fraction is that over the ray's length.
    float distance = 0.0f;
    float fraction = 0.0f;

    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

// Ray and overlap tests against the live 2D colliders. Layer masks choose the colliders by
// their object's layer; the default leaves out "Ignore Raycast" (layer 2). Depths filter by
// the collider's z. Hits come nearest first; colliders hit at the same distance come
// nearest the camera first (lower z), then in the order they became live.
class Physics2D {
public:
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = -1;

    // Triggers are found (true by default); rays starting inside a collider hit it at their
    // origin (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    // A ray from origin along direction for distance units. A zero direction tests only the
    // origin: the colliders under a point, the usual way of picking what a finger is on.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                                int layerMask = kDefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                float maxDepth = Mathf::Infinity);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                                                float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int layerMask = kDefaultRaycastLayers);

    // A 3D ray (a camera's) against the colliders, each in the plane z = its depth; the
    // distance runs along the ray.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity,
                                           int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Mathf::Infinity,
                                                           int layerMask = kDefaultRaycastLayers);

    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kDefaultRaycastLayers,
                                    float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = kDefaultRaycastLayers,
                                                    float minDepth = Mathf::NegativeInfinity,
                                                    float maxDepth = Mathf::Infinity);
    static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = kDefaultRaycastLayers,
                                     float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask = kDefaultRaycastLayers,
                                                     float minDepth = Mathf::NegativeInfinity,
                                                     float maxDepth = Mathf::Infinity);
    // A box of this size around the point, turned by angle degrees.
    static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                  int layerMask = kDefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                  float maxDepth = Mathf::Infinity);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask = kDefaultRaycastLayers,
                                                  float minDepth = Mathf::NegativeInfinity,
                                                  float maxDepth = Mathf::Infinity);
};

}  // namespace Engine
