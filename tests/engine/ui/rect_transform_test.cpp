/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta turn into its local
 * rectangle, its position and its world corners. Tests build a parent and children with the
 * fixture's MakeRect, write layout values through setters and read the derived ones back straight
 * away, with no frame run in between. The numbers rest on one relation: size is the anchor span
 * times the parent's size plus the size delta, and the anchored position is measured from the
 * pivot's place within that span.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

// One row of the placement table. The rows are brace-initialised by position, so the order of the
// fields matters: five inputs from anchorMin to sizeDelta, then the expected results.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the child's own pivot: a 100 x 50 rectangle with its pivot at (0.5, 0.5)
    // starts at (-50, -25), with the pivot at (0, 1) at (0, -50).
    Rect rect;
    // Where the child's pivot lies, measured from the parent's pivot. In the bottom strip the
    // anchors meet the parent at (0, -100), and the anchored position of (0, 10) lifts that to (0,
    // -90).
    Vector2 local;
    // Distances of the lower-left and upper-right corners from their own anchors. For the top-left
    // case the lower one is (5, -5 - 50) and the upper one (5 + 100, -5).
    Vector2 offsetMin, offsetMax;
};

class RectTransformTest : public UiTest {};

// Parent: 400 x 200 centred on its origin, so its rectangle is (-200, -100) to (200, 100).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}, {10, 20}, {-10, -20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {0, -50, 100, 50}, {-195, 95}, {5, -55}, {105, -5}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, 0, 400, 30}, {0, -90}, {0, 10}, {0, 40}},
    };
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt->rect(), c.rect);
        EXPECT_VEC2(Vector2(rt->localPosition()), c.local.x, c.local.y);
        EXPECT_VEC2(rt->offsetMin(), c.offsetMin.x, c.offsetMin.y);
        EXPECT_VEC2(rt->offsetMax(), c.offsetMax.x, c.offsetMax.y);
    }
}

// With the anchors on the parent's corners the offsets act as margins. The size delta is the upper
// offset minus the lower, (-30 - 10, -40 - 20), and the anchored position is the middle of the
// two, (-10, -10).
TEST_F(RectTransformTest, OffsetAndEdgeSettersKeepTheOtherCorner) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* rt = MakeRect("Child", parent);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(360, 140));
    EXPECT_VEC2(rt->sizeDelta(), -40, -60);
    EXPECT_VEC2(rt->anchoredPosition(), -10, -10);

    // The anchors stay stretched over 400, so a width of 100 needs a size delta of 100 - 400 =
    // -300. The vertical value is untouched.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-4f);
    EXPECT_VEC2(rt->sizeDelta(), -300, -60);

    // Moves only the vertical anchors, both to the top edge; horizontally the child stays
    // stretched.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_VEC2(rt->anchorMin(), 0, 1);
    EXPECT_VEC2(rt->anchorMax(), 1, 1);
    EXPECT_NEAR(rt->rect().height, 50, 1e-4f);
    // Its top edge sits 15 below the parent's top (100).
    EXPECT_NEAR(rt->localPosition().y + rt->rect().yMax(), 85, 1e-4f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-20, -20});
    // A grandchild, so a change of the root has to pass through the stretched rectangle before it
    // reaches this one.
    RectTransform* corner = MakeRect("Corner", stretched, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(stretched->rect().size(), Vector2(580, 280));
    // The corner child keeps its anchored position at the top-right of the stretched rect.
    EXPECT_VEC2(Vector2(corner->localPosition()), 290, 140);
    EXPECT_VEC2(corner->anchoredPosition(), 0, 0);
    // The root's position stays at the origin while its rectangle now runs from (0, 0) to (600,
    // 300). The stretched child's centre moves to (300, 150), and adding (290, 140) gives the
    // corner's (590, 290).
    parent->SetPivot({0, 0});
    EXPECT_VEC3(corner->position(), 590, 290, 0);
}

TEST_F(RectTransformTest, WorldCornersGoThroughEveryScaleAndTurnAbove) {
    RectTransform* parent = MakeRect("Parent", nullptr, {400, 200});
    parent->SetAnchoredPosition({100, 50});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* child = MakeRect("Child", parent, {40, 20});
    child->SetAnchorMin({1, 0});
    child->SetAnchorMax({1, 0});
    child->SetPivot({1, 0});
    child->SetAnchoredPosition({-10, 10});
    // The corners run bottom-left, top-left, top-right, bottom-right. Bottom-left is 2 * 150 + 100
    // = 400 and 2 * -90 + 50 = -130.
    auto corners = child->GetWorldCorners();
    // Child spans x 150..190, y -90..-70 in the parent; the parent doubles and moves it.
    EXPECT_VEC3(corners[0], 400, -130, 0);
    EXPECT_VEC3(corners[1], 400, -90, 0);
    EXPECT_VEC3(corners[2], 480, -90, 0);
    EXPECT_VEC3(corners[3], 480, -130, 0);

    child->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    corners = child->GetWorldCorners();
    // A quarter turn about the pivot (the bottom-right corner): bottom-left goes below it.
    EXPECT_VEC3(corners[0], 480, -210, 0);
    EXPECT_VEC3(corners[2], 440, -130, 0);
}

TEST_F(RectTransformTest, PositionWritesAndReparentingKeepTheRightValue) {
    RectTransform* a = MakeRect("A", nullptr, {400, 200});
    RectTransform* b = MakeRect("B", nullptr, {200, 200});
    b->SetAnchoredPosition({1000, 0});
    RectTransform* item = MakeRect("Item", a, {10, 10});
    item->SetAnchorMin({0, 0});
    item->SetAnchorMax({0, 0});

    // The anchor is the lower-left corner of A, (-200, -100), so the anchored position is (-150 +
    // 200, -50 + 100).
    item->SetLocalPosition({-150, -50, 3});
    EXPECT_VEC2(item->anchoredPosition(), 50, 50);
    item->SetPosition({0, 0, 3});
    EXPECT_VEC2(item->anchoredPosition(), 200, 100);

    // World position stays: a new anchored position.
    item->SetParent(b, true);
    EXPECT_VEC3(item->position(), 0, 0, 3);
    EXPECT_VEC2(item->anchoredPosition(), -900, 100);

    // Local values stay (as Instantiate under a parent): the anchored position is kept.
    item->SetParent(a, false);
    EXPECT_VEC2(item->anchoredPosition(), -900, 100);
    EXPECT_VEC2(Vector2(item->localPosition()), -1100, 0);
}

TEST_F(RectTransformTest, AnObjectMadeUnderAParentTakesItsPlaceFromItsAnchors) {
    RectTransform* content = MakeRect("Content", nullptr, {300, 600});
    content->SetPivot({0.5f, 1});
    // Made without MakeRect and without any layout setter, so the local position has to be right
    // from creation and not only after a first write.
    auto* o = GameObject::CreateWith<RectTransform>("Row", content);
    auto* row = static_cast<RectTransform*>(o->transform());
    // Anchored at the parent's centre, which lies 300 below its top-pivot origin.
    EXPECT_VEC2(row->anchoredPosition(), 0, 0);
    EXPECT_VEC3(row->localPosition(), 0, -300, 0);
}

}  // namespace
