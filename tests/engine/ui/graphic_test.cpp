/*
 * Checks what graphics draw, where they can be hit and in which order they come. Images are placed
 * on an overlay canvas, then their fill, sprite, masks, groups or siblings are changed and the
 * resulting polygon, size, raycast answer, depth or colour is read back. Raycasts use screen
 * pixels, and an image placed at zero sits at the screen centre, (540, 960). Only the cross-fade
 * test advances time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class GraphicTest : public UiTest {
protected:
    // The position is an offset from the parent's centre with the anchors MakeRect gives, so
    // leaving it out centres the image.
    Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
        RectTransform* rt = MakeRect(name, parent, size);
        rt->SetAnchoredPosition(at);
        return rt->gameObject()->AddComponent<Image>();
    }
};

// A 100 x 100 image centred on its origin: its rectangle is (-50, -50) to (50, 50).
TEST_F(GraphicTest, FillPolygonFollowsMethodOriginAndDirection) {
    using F = Image::FillMethod;
    struct Case {
        const char* name;
        F method;
        int origin;
        bool clockwise;
        float amount;
        // Corners are compared one by one, so their order and the starting point count, not just
        // the shape.
        std::vector<Vector2> expected;
    };
    // The meaning of an origin depends on the method: 1 is the right for a horizontal bar and the
    // top for a vertical one, while 2 is the top for a full circle. The amount is a share of the
    // method's own sweep. An eighth of 360 degrees ends at 45, right on a corner, so three points
    // are enough; half of 90 degrees also ends on the diagonal, but turns about a corner of the
    // rectangle.
    const Case cases[] = {
        {"bar from the left", F::Horizontal, 0, true, 0.25f, {{-50, -50}, {-25, -50}, {-25, 50}, {-50, 50}}},
        {"bar from the right", F::Horizontal, 1, true, 0.25f, {{25, -50}, {50, -50}, {50, 50}, {25, 50}}},
        {"bar from the top", F::Vertical, 1, true, 0.5f, {{-50, 0}, {50, 0}, {50, 50}, {-50, 50}}},
        {"clock from the top", F::Radial360, 2, true, 0.25f, {{0, 0}, {0, 50}, {50, 50}, {50, 0}}},
        {"clock from the bottom", F::Radial360, 0, true, 0.25f, {{0, 0}, {0, -50}, {-50, -50}, {-50, 0}}},
        {"anticlockwise from the top", F::Radial360, 2, false, 0.125f, {{0, 0}, {0, 50}, {-50, 50}}},
        {"corner pie", F::Radial90, 0, true, 0.5f, {{-50, -50}, {-50, 50}, {50, 50}}},
        {"corner pie anticlockwise", F::Radial90, 0, false, 0.5f, {{-50, -50}, {50, -50}, {50, 50}}},
        {"half pie on the bottom edge", F::Radial180, 0, true, 0.5f, {{0, -50}, {-50, -50}, {-50, 50}, {0, 50}}},
        {"empty", F::Radial360, 0, true, 0.0f, {}},
    };
    Canvas* canvas = OverlayCanvas();
    Image* image = MakeImage("Fill", canvas->transform(), {100, 100});
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The method goes first because it decides which origins are accepted; origin 2 suits a
        // full circle but is refused for a bar further down.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const std::vector<Vector2> points = image->FillPolygon();
        // This has to stop the test on a mismatch, since the loop below indexes the expected
        // points by the actual count.
        ASSERT_EQ(points.size(), c.expected.size());
        for (size_t i = 0; i < points.size(); ++i) EXPECT_VEC2(points[i], c.expected[i].x, c.expected[i].y);
    }

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(1.0f);
    // A full circle gives seven points: the centre, the middle of the starting edge, the four
    // corners and the starting point again.
    EXPECT_EQ(image->FillPolygon().size(), 7u);
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    LogCapture log;
    image->SetFillOrigin(2);
    EXPECT_TRUE(log.Contains("fill origin 2 refused", LogLevel::Error));
    // A simple image ignores the fill settings and returns its four corners.
    image->SetType(Image::Type::Simple);
    EXPECT_EQ(image->FillPolygon().size(), 4u);
}

TEST_F(GraphicTest, ImageSizesComeFromItsSprite) {
    Canvas* canvas = OverlayCanvas();
    Image* image = MakeImage("Icon", canvas->transform(), {10, 10});
    EXPECT_EQ(image->preferredWidth(), 0.0f);
    Sprite sprite("coin", 64, 32);
    sprite.SetBorder({8, 4, 8, 4});
    image->SetSprite(&sprite);
    EXPECT_NEAR(image->preferredWidth(), 64, 1e-4f);
    EXPECT_NEAR(image->preferredHeight(), 32, 1e-4f);
    // A sliced image can shrink until only its borders are left, so its preferred width is 8 + 8 =
    // 16 instead of the sprite's 64.
    image->SetType(Image::Type::Sliced);
    EXPECT_NEAR(image->preferredWidth(), 16, 1e-4f);
    // The native size is wanted from the whole sprite, so the type goes back to simple before it
    // is taken.
    image->SetType(Image::Type::Simple);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));

    // Preserving the aspect in a square: the wide sprite sits in the middle band.
    image->rectTransform()->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    // The 64 x 32 sprite is twice as wide as high: at width 100 it needs a height of 50, leaving
    // 25 free above and below.
    EXPECT_EQ(image->drawingRect(), Rect(-50, -25, 100, 50));
}

TEST_F(GraphicTest, RaycastRespectsMasksGroupsAndTargets) {
    Canvas* canvas = OverlayCanvas();
    // The mask covers the screen from (440, 860) to (640, 1060).
    Image* maskImage = MakeImage("Viewport", canvas->transform(), {200, 200});
    auto* mask = maskImage->gameObject()->AddComponent<Mask>();
    // The item spans x 490..890, y 910..1010: its right part is outside the mask.
    Image* item = MakeImage("Item", maskImage->transform(), {400, 100}, {150, 0});

    EXPECT_TRUE(item->Raycast({600, 960}, nullptr));
    EXPECT_FALSE(item->Raycast({700, 960}, nullptr));
    // This point is inside the mask, which ends at y = 1060, but above the item, which ends at
    // 1010.
    EXPECT_FALSE(item->Raycast({600, 1020}, nullptr));
    ASSERT_TRUE(item->screenClipRect().has_value());
    EXPECT_VEC2(item->screenClipRect()->min(), 440, 860);
    EXPECT_VEC2(item->screenClipRect()->max(), 640, 1060);
    mask->SetEnabled(false);
    EXPECT_TRUE(item->Raycast({700, 960}, nullptr));
    EXPECT_FALSE(item->screenClipRect().has_value());

    auto* rectMask = maskImage->gameObject()->AddComponent<RectMask2D>();
    // The third value pulls in the right edge, from 640 to 590, so 580 still hits and 600 no
    // longer does.
    rectMask->SetPadding({0, 0, 50, 0});
    EXPECT_TRUE(item->Raycast({580, 960}, nullptr));
    EXPECT_FALSE(item->Raycast({600, 960}, nullptr));
    // The rect mask would go on refusing (600, 960) and hide what the groups do to the same point.
    rectMask->SetEnabled(false);

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(item->Raycast({600, 960}, nullptr));
    auto* own = item->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(item->Raycast({600, 960}, nullptr));
    // Both group changes are undone so that the misses below come from the raycast target flag and
    // the inactive object alone.
    Destroy(own);
    group->SetBlocksRaycasts(true);

    item->SetRaycastTarget(false);
    EXPECT_FALSE(item->Raycast({600, 960}, nullptr));
    EXPECT_EQ(GraphicRegistry::GetRaycastableGraphicsForCanvas(canvas), std::vector<Graphic*>{maskImage});
    item->SetRaycastTarget(true);
    item->gameObject()->SetActive(false);
    EXPECT_FALSE(item->Raycast({600, 960}, nullptr));
}

TEST_F(GraphicTest, DepthFollowsTheHierarchyAndNestedCanvasesListTheirOwn) {
    Canvas* canvas = OverlayCanvas();
    Image* back = MakeImage("Back", canvas->transform(), {100, 100});
    Image* front = MakeImage("Front", canvas->transform(), {100, 100});
    auto* panel = MakeRect("Panel", canvas->transform());
    auto* nested = panel->gameObject()->AddComponent<Canvas>();
    Image* inNested = MakeImage("InNested", panel, {10, 10});
    // Depth counts on through a nested canvas that does not override sorting, although the
    // registry lists that canvas's graphics separately. The draw order joins the two lists again.
    EXPECT_EQ(back->depth(), 0);
    EXPECT_EQ(front->depth(), 1);
    EXPECT_EQ(inNested->depth(), 2);
    EXPECT_EQ(inNested->canvas(), nested);
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(canvas), (std::vector<Graphic*>{back, front}));
    EXPECT_EQ(GraphicRegistry::GetGraphicsForCanvas(nested), std::vector<Graphic*>{inNested});
    EXPECT_EQ(GraphicRegistry::GetDrawOrder(canvas), (std::vector<Graphic*>{back, front, inNested}));

    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(front->depth(), 0);
    EXPECT_EQ(back->depth(), 1);

    // Overriding makes the nested canvas a sorting canvas of its own, and depth starts again at 0
    // inside it.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(inNested->depth(), 0);
    EXPECT_EQ(GraphicRegistry::SortingCanvases(), (std::vector<Canvas*>{canvas, nested}));
    // A switched-off canvas hides what is below it.
    nested->SetEnabled(false);
    EXPECT_EQ(inNested->depth(), -1);
    EXPECT_FALSE(inNested->Raycast({540, 960}, nullptr));
    // The canvas lookup skips the disabled canvas and finds the next one above, yet the image
    // stays hidden with depth -1.
    EXPECT_EQ(inNested->canvas(), canvas);

    RectTransform* loose = MakeRect("Loose");
    auto* outside = loose->gameObject()->AddComponent<RawImage>();
    EXPECT_EQ(outside->canvas(), nullptr);
    EXPECT_EQ(outside->depth(), -1);
}

TEST_F(GraphicTest, EffectiveColourTakesTheTintFadeAndGroupAlpha) {
    Canvas* canvas = OverlayCanvas();
    Image* image = MakeImage("Image", canvas->transform(), {10, 10});
    image->SetColor(Color(1, 0.5f, 0, 0.8f));
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(image->effectiveColor().a, 0.4f, 1e-6f);

    // The last two arguments keep the fade on scaled time and leave alpha out, so the target's
    // alpha of 0 has no effect.
    image->CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 0.0f), 1.0f, false, false);
    Step(0.5);
    // Half way to grey; alpha untouched since only colour was asked for.
    EXPECT_NEAR(image->tintColor().r, 0.75f, 1e-4f);
    EXPECT_NEAR(image->tintColor().a, 1.0f, 1e-6f);
    EXPECT_NEAR(image->effectiveColor().g, 0.5f * 0.75f, 1e-4f);
    // The total is now 1.1 s; the fade stops at its target and does not run past it.
    Step(0.6);
    EXPECT_NEAR(image->tintColor().r, 0.5f, 1e-6f);

    // Unscaled fades run while time stands still.
    Time::SetTimeScale(0);
    image->CrossFadeAlpha(0.0f, 1.0f, true);
    Step(0.25);
    EXPECT_NEAR(image->tintColor().a, 0.75f, 1e-4f);
    // The earlier colour fade must survive an alpha fade: red keeps the 0.5 it ended on.
    EXPECT_NEAR(image->tintColor().r, 0.5f, 1e-6f);
}

}  // namespace
