/*
 * Checks the sizes and positions that layout groups, layout elements and size fitters give to
 * rectangles. A test builds a parent with a group, adds children, rebuilds the layout at once and
 * compares the results with sums done by hand; the last test leaves the rebuild to the frame
 * instead. Local positions are measured between centres with y pointing up, so a child at the top
 * of a column has a positive y.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class LayoutTest : public UiTest {
protected:
    // Returns the new element so that a test can chain a minimum, maximum or flexible size onto
    // it.
    static LayoutElement* Element(RectTransform* rt, float preferredWidth, float preferredHeight) {
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        return e;
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesFixedSizeChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* row = MakeRect("Row", nullptr, {500, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 5, 5});
    group->SetSpacing(10);
    // With control and force-expand off, the group only moves the children and their own sizes
    // must survive the rebuild.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = MakeRect("A", row, {100, 40});
    RectTransform* b = MakeRect("B", row, {50, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);

    // 150 of content and 10 of spacing centred in the 470 inside the padding.
    EXPECT_VEC2(Vector2(a->localPosition()), -35, 0);
    // The free 310 is split in two, so A starts at 10 + 155 = 165 and its centre is at 215, or -35
    // from the row's centre at 250. B starts after A and the gap at 275, which puts its centre at
    // 300, or 50.
    EXPECT_VEC2(Vector2(b->localPosition()), 50, 0);
    EXPECT_EQ(a->rect().size(), Vector2(100, 40));
    EXPECT_EQ(b->rect().size(), Vector2(50, 60));
    // Preferred sizes include the padding: 10 + 100 + 10 + 50 + 20 = 190 across, and the tallest
    // child plus 5 + 5 gives 70 down.
    EXPECT_NEAR(group->preferredWidth(), 190, 1e-4f);
    EXPECT_NEAR(group->preferredHeight(), 70, 1e-4f);
}

TEST_F(LayoutTest, HorizontalGroupSharesTheSurplusByFlexibleSize) {
    RectTransform* row = MakeRect("Row", nullptr, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", row);
    Element(a, 100, 30)->SetMinWidth(50);
    RectTransform* b = MakeRect("B", row);
    Element(b, 50, 60)->SetFlexibleWidth(2);
    RectTransform* c = MakeRect("C", row);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);

    // 230 left over, shared 1 : 2 : 1 (force-expand makes every child at least 1).
    EXPECT_NEAR(a->rect().width, 157.5f, 1e-3f);
    // A share is 230 / 4 = 57.5, so B gets its preferred 50 plus two shares, 165. C prefers
    // nothing and ends up with a single share.
    EXPECT_NEAR(b->rect().width, 165.0f, 1e-3f);
    EXPECT_NEAR(c->rect().width, 57.5f, 1e-3f);
    // The children are packed from the left edge at -200: A's centre is at -200 + 157.5 / 2 =
    // -121.25.
    EXPECT_NEAR(a->localPosition().x, -121.25f, 1e-3f);
    EXPECT_NEAR(b->localPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(c->localPosition().x, 171.25f, 1e-3f);
    // Across the row: preferred heights, from the top.
    EXPECT_NEAR(a->rect().height, 30, 1e-3f);
    EXPECT_NEAR(a->localPosition().y, 35, 1e-3f);
    EXPECT_NEAR(b->rect().height, 60, 1e-3f);
    EXPECT_NEAR(c->rect().height, 0, 1e-3f);

    // Less room than preferred: sizes between minimum and preferred.
    row->SetSizeDelta({120, 100});
    // The minimum total is 50 + 20 of spacing = 70 and the preferred total 170. Halfway, A gets 50
    // + 0.5 * 50 = 75, while B has no minimum and gets 25.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // (120 - 70) / (170 - 70) = half way.
    EXPECT_NEAR(a->rect().width, 75, 1e-3f);
    EXPECT_NEAR(b->rect().width, 25, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupCapsAChildAtItsLayoutElementMaximum) {
    RectTransform* column = MakeRect("Column", nullptr, {200, 500});
    column->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* a = MakeRect("A", column);
    Element(a, -1, 400)->SetMaxHeight(150);
    RectTransform* b = MakeRect("B", column);
    Element(b, -1, 100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    // The cap applies before the surplus is worked out: 500 - 150 - 100 = 250, or 125 for each
    // child. B grows to 225; A may not use its 125, and that room is not handed on to B.
    EXPECT_NEAR(a->rect().height, 150, 1e-3f);
    EXPECT_NEAR(a->localPosition().y, 175, 1e-3f);
    EXPECT_NEAR(b->rect().height, 225, 1e-3f);
    // B follows directly below A: 250 - 150 - 225 / 2 = -12.5. The unused 125 stays empty at the
    // bottom.
    EXPECT_NEAR(b->localPosition().y, -12.5f, 1e-3f);
    EXPECT_NEAR(a->rect().width, 200, 1e-3f);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsContentUpToTheMaximum) {
    RectTransform* column = MakeRect("Column", nullptr, {200, 10});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The maximum sits on the column itself, next to the group and the fitter, and limits the
    // height the fitter may set.
    column->gameObject()->AddComponent<LayoutElement>()->SetMaxHeight(300);
    for (int i = 0; i < 2; ++i) Element(MakeRect("Button", column), -1, 100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(column->rect().height, 200, 1e-3f);

    // Five buttons would need 500, so the cap of 300 decides this time.
    for (int i = 0; i < 3; ++i) Element(MakeRect("Button", column), -1, 100);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(column->rect().height, 300, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    RectTransform* grid = MakeRect("Grid", nullptr, {400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 20});
    g->SetPadding({5, 0, 5, 0});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    RectTransform* cells[5];
    // The cells start at 7 x 7 to show that the grid replaces their size with its own cell size.
    for (auto& cell : cells) cell = MakeRect("Cell", grid, {7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);

    // Starting at the upper right mirrors the order inside the block of columns but does not move
    // the block to the grid's right edge. Its three column centres are -145, -35 and 75, counted
    // from the left padding, and the first cell takes 75. The first row is at 200 - 5 - 25 = 170,
    // the next one cell and one gap lower, at 100.
    const Vector2 expected[5] = {{75, 170}, {-35, 170}, {-145, 170}, {75, 100}, {-35, 100}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_VEC2(Vector2(cells[i]->localPosition()), expected[i].x, expected[i].y);
        EXPECT_EQ(cells[i]->rect().size(), Vector2(100, 50));
    }
    // Three columns of 110 and two rows of 70, less the gap that would follow the last one.
    EXPECT_NEAR(g->preferredWidth(), 5 + 330 - 10, 1e-3f);
    EXPECT_NEAR(g->preferredHeight(), 5 + 140 - 20, 1e-3f);

    // The count of 3 set above no longer applies; the grid works out its columns from the width,
    // and the fourth cell opens the second row at the left.
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    g->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // As many columns as fit: (400 - 5 + 10) / 110 = 3.
    EXPECT_VEC2(Vector2(cells[3]->localPosition()), -145, 100);
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredOrMinimumSize) {
    RectTransform* list = MakeRect("List", nullptr, {300, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 10, 10});
    group->SetSpacing(5);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Element(MakeRect("Item", list), -1, 40)->SetMinHeight(20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // Three items of 40, two gaps of 5 and the padding of 20 make 150. The width has no fit mode
    // set and stays as it was.
    EXPECT_NEAR(list->rect().height, 150, 1e-3f);
    EXPECT_NEAR(list->rect().width, 300, 1e-3f);

    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // With minimum sizes the items count 20 each: 60 + 10 + 20 = 90.
    EXPECT_NEAR(list->rect().height, 90, 1e-3f);

    Canvas* canvas = OverlayCanvas();
    RectTransform* label = MakeRect("Label", canvas->transform());
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hello");
    auto* textFitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    textFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    textFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    // The text supplies both preferred sizes itself, with no layout group involved; a single line
    // is as high as the font size.
    EXPECT_VEC2(label->rect().size(), 55, 20);
}

TEST_F(LayoutTest, MarkedLayoutsAreRebuiltByTheNextFrame) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* list = MakeRect("List", canvas->transform(), {300, 10});
    list->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* label = MakeRect("Label", list);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    RectTransform* plain = MakeRect("Plain", list, {10, 30});
    plain->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Step(0.016);
    // The empty text adds no height, so the column is as high as the plain child.
    EXPECT_NEAR(list->rect().height, 30, 1e-3f);

    // A text that changes marks its layout; the frame rebuilds it.
    text->SetText("one\ntwo");
    // The change only marks the layout, so the old height must still be there until the frame
    // runs. Two lines of 10 then bring it to 50.
    EXPECT_NEAR(list->rect().height, 30, 1e-3f);
    Step(0.016);
    EXPECT_NEAR(list->rect().height, 50, 1e-3f);

    // A child switched off leaves the column at the next frame.
    plain->gameObject()->SetActive(false);
    Step(0.016);
    EXPECT_NEAR(list->rect().height, 20, 1e-3f);
    // The frame has to empty the queue, or the same layouts would be rebuilt over and over.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

}  // namespace
