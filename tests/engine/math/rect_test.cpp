/*
 * Checks a rectangle stored as a corner plus a size, with the edges derived from them. Edge
 * setters move one side and recompute the size, and the size may turn negative. Contains and
 * Overlaps reject such inverted rectangles unless the caller passes true.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, EdgesAndDerivedPoints) {
    Rect r = Rect::MinMaxRect(-1, 2, 3, 8);
    // MinMaxRect takes edges, while the constructor takes a size: 3 - (-1) = 4 and 8 - 2 = 6.
    EXPECT_EQ(r, Rect(-1, 2, 4, 6));
    EXPECT_EQ(r.xMin(), -1.0f);
    EXPECT_EQ(r.xMax(), 3.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(1, 5));
    EXPECT_EQ(r.min(), Vector2(-1, 2));
    EXPECT_EQ(r.max(), Vector2(3, 8));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    EXPECT_EQ(r.position(), Vector2(-1, 2));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r(0, 0, 10, 10);
    r.SetXMin(4);
    EXPECT_EQ(r, Rect(4, 0, 6, 10));
    r.SetXMax(5);
    EXPECT_EQ(r, Rect(4, 0, 1, 10));
    r.SetYMin(-2);
    EXPECT_EQ(r, Rect(4, -2, 1, 12));
    r.SetYMax(0);
    EXPECT_EQ(r, Rect(4, -2, 1, 2));
    // The maximum corner stays at (5, 0), so the new size is 5 by 0.
    r.SetMin({0, 0});
    EXPECT_EQ(r, Rect(0, 0, 5, 0));
    r.SetMax({2, 3});
    EXPECT_EQ(r, Rect(0, 0, 2, 3));
    // Setting the centre moves the rectangle and keeps its size: 10 - 2 / 2 = 9 and 10 - 3 / 2 =
    // 8.5.
    r.SetCenter({10, 10});
    EXPECT_EQ(r, Rect(9, 8.5f, 2, 3));
    // Past the opposite edge the size goes negative; nothing reorders it.
    r.SetXMin(20);
    EXPECT_EQ(r.width, -9.0f);
    EXPECT_EQ(r.xMax(), 11.0f);
}

TEST(RectTest, ContainsIsHalfOpen) {
    Rect r(0, 0, 2, 1);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The minimum edges belong to the rectangle and the maximum edges do not, so adjoining
    // rectangles never both claim a point.
    const Case cases[] = {
        {{0, 0}, true}, {{1, 0.5f}, true}, {{2, 0.5f}, false}, {{1, 1}, false}, {{-0.001f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
        EXPECT_EQ(r.Contains(Vector3(c.point.x, c.point.y, 99)), c.inside) << c.point;
    }
    // Covers x from 0 to 2 and y from 0 to 1, but starts at the far corner. The half-open rule
    // flips with it: (2, 1) is inside and (0, 0) is not.
    Rect inverted(2, 1, -2, -1);
    EXPECT_FALSE(inverted.Contains(Vector3(1, 0.5f, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(1, 0.5f, 0), true));
    EXPECT_TRUE(inverted.Contains(Vector3(2, 1, 0), true));
    EXPECT_FALSE(inverted.Contains(Vector3(0, 0, 0), true));
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));  // touching edges only
    EXPECT_FALSE(r.Overlaps(Rect(0, 3, 1, 1)));
    // Spans 1 to 3 on both axes once its negative size is put in order.
    Rect inverted(3, 3, -2, -2);
    EXPECT_FALSE(r.Overlaps(inverted));
    EXPECT_TRUE(r.Overlaps(inverted, true));
}

TEST(RectTest, NormalizedCoordinates) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 1}), Vector2(60, 70));
    EXPECT_EQ(Rect::PointToNormalized(r, {35, 20}), Vector2(0.25f, 0));
    // Points outside are clamped to the range 0 to 1: x would be 4.9 and y would be -0.5.
    EXPECT_EQ(Rect::PointToNormalized(r, {500, -5}), Vector2(1, 0));
}

}  // namespace
}  // namespace Engine
