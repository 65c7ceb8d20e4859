/*
 * Checks 2D ray, point, circle and box queries against a small row of colliders: what they hit, in
 * which order, and what the layer mask and the global query switches leave out. The fixture
 * rebuilds the row for each test, and the tests then move, disable or destroy its members. No
 * frame is stepped, so a query must see such changes immediately.
 */
#include "engine/world/physics2d.h"

#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/world/collider2d.h"
#include "tests/support/engine_fixture.h"

using namespace Engine;

namespace {

// These are layer numbers, as SetLayer takes them; the queries take a bit mask, so they are passed
// as 1 << kCells.
constexpr int kItems = 8;
constexpr int kCells = 9;

// Three shapes along the x axis: an item box at x = -1 (layer 8), a cell box at x = 3
// (layer 9) and a cell circle at x = 8, plus a box on "Ignore Raycast" at x = 12.
class Physics2DTest : public EngineTest {
protected:
    BoxCollider2D* item = nullptr;
    BoxCollider2D* cell = nullptr;
    CircleCollider2D* circle = nullptr;
    BoxCollider2D* ignored = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        item = Box("Item", {-1, 0, 0}, kItems);
        cell = Box("Cell", {3, 0, 0}, kCells);
        circle = Make<CircleCollider2D>("Circle", {8, 0, 0}, kCells);
        ignored = Box("Ignored", {12, 0, 0}, 2);
    }

    // The z of the position matters even in 2D, because overlap results and camera rays are
    // ordered by it.
    template <class T>
    static T* Make(const char* name, Vector3 position, int layer) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<T>();
    }
    static BoxCollider2D* Box(const char* name, Vector3 position, int layer) {
        return Make<BoxCollider2D>(name, position, layer);
    }
};

TEST_F(Physics2DTest, RaysStopAtTheNearestColliderOnTheMaskWithinTheirLength) {
    struct Case {
        const char* what;
        int mask;
        float distance;
        const char* expected;  // the collider's object, or nullptr for no hit
        float hitDistance;
        float hitX;
    };
    // Boxes are 1 x 1 by default, so the item's near edge is at x = -1.5, which is 9.5 from the
    // ray's start at -11, and the cell's is at 2.5, which is 13.5 away. A length of 9 therefore
    // falls short, while exactly 13.5 still hits: the end of the ray is inclusive.
    const Case cases[] = {
        {"every layer", Physics2D::kDefaultRaycastLayers, Mathf::Infinity, "Item", 9.5f, -1.5f},
        {"cells only", 1 << kCells, Mathf::Infinity, "Cell", 13.5f, 2.5f},
        {"too short", Physics2D::kDefaultRaycastLayers, 9.0f, nullptr, 0, 0},
        {"just long enough", 1 << kCells, 13.5f, "Cell", 13.5f, 2.5f},
        {"nothing", 0, Mathf::Infinity, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::Raycast({-11, 0}, {1, 0}, c.distance, c.mask);
        // A null name must leave the loop here, before it is compared with the collider's name.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_FLOAT_EQ(hit.distance, c.hitDistance);
        EXPECT_FLOAT_EQ(hit.point.x, c.hitX);
        EXPECT_EQ(hit.normal, Vector2(-1, 0));
        // The fraction is the hit distance over the ray's length, so it is checked only for a
        // finite length; 13.5 / 13.5 gives 1.
        if (c.distance != Mathf::Infinity) {
            EXPECT_FLOAT_EQ(hit.fraction, c.hitDistance / c.distance);
        }
    }

    // All of them, nearest first; "Ignore Raycast" only when asked for.
    auto all = Physics2D::RaycastAll({-11, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, item);
    EXPECT_EQ(all[1].collider, cell);
    EXPECT_EQ(all[2].collider, circle);
    EXPECT_FLOAT_EQ(all[2].distance, 18.5f);  // the circle's edge at x = 7.5
    // The fourth hit is the box on layer 2, which the default mask leaves out.
    EXPECT_EQ(Physics2D::RaycastAll({-11, 0}, {1, 0}, Mathf::Infinity, Physics2D::kAllLayers).size(), 4u);
}

TEST_F(Physics2DTest, AZeroDirectionPicksTheCollidersUnderThePoint) {
    // The cell spans x 2.5 to 3.5 and y -0.5 to 0.5, so the point is inside it. With no direction
    // the length of 100 has no effect and the hit distance is 0.
    RaycastHit2D hit = Physics2D::Raycast({3.2f, 0.4f}, Vector2::zero(), 100, 1 << kCells);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, cell);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.transform(), cell->transform());
    EXPECT_FALSE(Physics2D::Raycast({3.2f, 0.4f}, Vector2::zero(), 100, 1 << kItems));
    EXPECT_FALSE(Physics2D::Raycast({5.0f, 0.0f}, Vector2::zero()));

    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_FALSE(Physics2D::Raycast({3.2f, 0.4f}, Vector2::zero()));
    // The ray starts inside the cell, which is now passed over, so the first hit is the circle; at
    // y = 0.4 the ray still crosses its radius of 0.5.
    EXPECT_EQ(Physics2D::Raycast({3.2f, 0.4f}, {1, 0}).collider, circle);
    // The switch is static, so it is put back to leave other tests unaffected.
    Physics2D::SetQueriesStartInColliders(true);
}

TEST_F(Physics2DTest, SwitchedOffDestroyedAndTriggerCollidersAreSkippedAsTold) {
    const Vector2 onItem(-1, 0);
    cell->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    cell->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), cell);

    item->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(onItem), nullptr);
    item->gameObject()->SetActive(true);
    // A trigger is still found while the switch for triggers is on; only turning that off hides
    // it.
    item->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint(onItem), item);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint(onItem), nullptr);
    Physics2D::SetQueriesHitTriggers(true);

    Destroy(item->gameObject());
    // The collider is gone from queries right after Destroy, without waiting for a frame.
    EXPECT_EQ(Physics2D::OverlapPoint(onItem), nullptr);
}

TEST_F(Physics2DTest, ShapesFollowTheirTransform) {
    // Turned by 45 degrees and stretched: a diamond 2 wide along its own x.
    Transform* t = item->transform();
    t->SetEulerAngles({0, 0, 45});
    t->SetLocalScale({2, 1, 1});
    item->SetOffset({0.25f, 0});
    // The offset is in local space: 0.25 stretched by 2 is 0.5, and turning it by 45 degrees gives
    // about 0.354 on each axis.
    const Vector2 centre(-1 + 0.5f * 0.70710678f, 0.5f * 0.70710678f);  // the offset, turned and stretched
    EXPECT_TRUE(item->OverlapPoint(centre));
    // Both test points are about 0.99 from the centre. The half length along the stretched axis is
    // 1, so this one is inside; across it the half width is only 0.5, so the next one is outside.
    EXPECT_TRUE(item->OverlapPoint(centre + Vector2(0.70f, 0.70f)));     // near the far end of the long axis
    EXPECT_FALSE(item->OverlapPoint(centre + Vector2(0.70f, -0.70f)));   // as far across the short axis
    const Bounds b = item->bounds();
    // The bounds are aligned to the world axes, so both half sizes add to the x extent: (1 + 0.5)
    // * 0.7071 is about 1.06.
    EXPECT_NEAR(b.extents.x, (1.0f + 0.5f) * 0.70710678f, 1e-4f);

    // A circle grows with its larger scale.
    circle->transform()->SetLocalScale({1, 3, 1});
    // The radius becomes 0.5 * 3 = 1.5, which lies between the two heights tested.
    EXPECT_TRUE(circle->OverlapPoint({8, 1.4f}));
    EXPECT_FALSE(circle->OverlapPoint({8, 1.6f}));
}

TEST_F(Physics2DTest, OverlapTestsUseTheMaskAndReportInDepthOrder) {
    // The item's right edge at -0.5 and the cell's left edge at 2.5 are both 1.5 from x = 1, so a
    // radius of 1.6 reaches both and 1.4 neither.
    auto all = Physics2D::OverlapCircleAll({1, 0}, 1.6f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.6f, 1 << kCells), cell);
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 1.4f), nullptr);
    // The box size is the full width, not half: 2.2 around 4.5 spans 3.4 to 5.6 and just overlaps
    // the cell's edge at 3.5.
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 0}, {2.2f, 0.5f}, 0), cell);
    EXPECT_EQ(Physics2D::OverlapBoxAll({5.5f, 0}, {4.2f, 0.5f}, 0).size(), 2u);
    // From 4.55 to 6.45 the box fits in the gap between cell and circle; turned by 90 degrees it
    // is only 0.1 wide there.
    EXPECT_EQ(Physics2D::OverlapBox({5.5f, 0}, {1.9f, 0.1f}, 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({5.5f, 0}, {1.9f, 0.1f}, 90), nullptr);

    // Stacked colliders: the one nearest the camera (lowest z) comes first, for points and
    // for camera rays, which also measure the distance to each one's plane.
    auto* front = Box("Front", {3, 0, -2}, kCells);
    auto points = Physics2D::OverlapPointAll({3, 0});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], front);
    auto hits = Physics2D::GetRayIntersectionAll(Ray({3, 0, -10}, {0, 0, 1}), 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, front);
    EXPECT_FLOAT_EQ(hits[0].distance, 8.0f);
    EXPECT_FLOAT_EQ(hits[1].distance, 10.0f);
    // A length of 9 reaches the front box, 8 away, but not the cell, 10 away.
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(Ray({3, 0, -10}, {0, 0, 1}), 9).size(), 1u);
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({3, 0, -10}, {0, 0, 1}), 100, 1 << kItems));
}

}  // namespace
