/*
 * Checks how canvases get their size, scale and drawing order, and how canvas groups and the
 * screen settings feed into them. A test builds a small hierarchy, changes one thing such as the
 * screen size, a parent or an enabled flag, and reads the derived values back, mostly without
 * stepping a frame, so those values have to be current as soon as they are read. The expected
 * numbers rest on a starting screen of 1080 x 1920.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/world/camera.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    Canvas* canvas = OverlayCanvas();
    auto* rt = canvas->rectTransform();
    EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
    auto corners = rt->GetWorldCorners();
    EXPECT_VEC3(corners[0], 0, 0, 0);
    EXPECT_VEC3(corners[2], 1080, 1920, 0);

    // The scale factor divides the rectangle and multiplies the transform: 1080 / 2 = 540 units
    // wide, and 540 * 2 = 1080 pixels again. The world corners therefore stay where they were.
    canvas->SetScaleFactor(2);
    EXPECT_EQ(rt->rect().size(), Vector2(540, 960));
    EXPECT_VEC3(rt->GetWorldCorners()[2], 1080, 1920, 0);

    Screen::SetSize(1920, 1080);
    EXPECT_EQ(rt->rect().size(), Vector2(960, 540));
    EXPECT_VEC3(rt->GetWorldCorners()[2], 1920, 1080, 0);
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightOnALogScale) {
    using M = CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 screen;
        M mode;
        float match;
        float expected;
    };
    const Vector2 reference(1080, 1920);
    // With matching, the scale is widthRatio^(1 - match) * heightRatio^match. For 540 x 1920 the
    // ratios are 0.5 and 1, so a match of 0.5 gives sqrt(0.5), about 0.707, where a plain average
    // would give 0.75. Expand takes the smaller ratio and Shrink the larger: 2160 x 1920 has
    // ratios 2 and 1, hence 1 and 2.
    const Case cases[] = {
        {{1080, 1920}, M::MatchWidthOrHeight, 0.0f, 1.0f},
        {{2160, 3840}, M::MatchWidthOrHeight, 0.3f, 2.0f},
        {{1080, 2340}, M::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2340}, M::MatchWidthOrHeight, 1.0f, 2340.0f / 1920.0f},
        {{1080, 2340}, M::MatchWidthOrHeight, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {{540, 1920}, M::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
        {{2160, 1920}, M::Expand, 0.0f, 1.0f},
        {{2160, 1920}, M::Shrink, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleForScreen(c.screen, reference, c.mode, c.match), c.expected, 1e-5f);
    }
    // A reference width of zero has no usable ratio; the scale falls back to 1 instead of dividing
    // by it.
    EXPECT_EQ(CanvasScaler::ScaleForScreen({1080, 1920}, {0, 1920}, M::MatchWidthOrHeight, 0), 1.0f);
}

TEST_F(CanvasTest, ScalerDrivesTheRootCanvasAndLetsGoWhenSwitchedOff) {
    Screen::SetSize(1440, 2560);
    Canvas* canvas = OverlayCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Both ratios are 4/3 here, so the scale is the same whatever the match, and the canvas
    // measures exactly its reference resolution.
    EXPECT_NEAR(canvas->scaleFactor(), 1440.0f / 1080.0f, 1e-5f);
    EXPECT_VEC2(canvas->rectTransform()->rect().size(), 1080, 1920);

    // A taller phone with the width matched: the canvas grows taller instead.
    Screen::SetSize(1080, 2340);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
    EXPECT_VEC2(canvas->rectTransform()->rect().size(), 1080, 2340);

    auto* nested = GameObject::CreateWith<RectTransform>("Nested", canvas->transform())->AddComponent<Canvas>();
    Screen::SetSize(2160, 3840);
    // The nested canvas has no scaler of its own; it reports the root's factor, 2160 / 1080 = 2.
    EXPECT_NEAR(nested->scaleFactor(), 2.0f, 1e-5f);

    // Switching the scaler off puts the factor back to 1, although the screen still asks for 2.
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5);

    Canvas* canvas = OverlayCanvas();
    // A plane 10 in front of a camera at z = -10 puts the canvas at z = 0, the depth expected of
    // the corners below.
    canvas->SetPlaneDistance(10);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The orthographic size is half the view's height, so half the width is 5 * 1080 / 1920 =
    // 2.8125.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    auto corners = canvas->rectTransform()->GetWorldCorners();
    EXPECT_VEC3(corners[0], -halfWidth, -5, 0);
    EXPECT_VEC3(corners[2], halfWidth, 5, 0);
    EXPECT_EQ(canvas->eventCamera(), camera);

    // Points go through the camera: a 100-unit square in the middle is 100 pixels wide.
    RectTransform* square = MakeRect("Square", canvas->transform(), {100, 100});
    EXPECT_VEC2(RectTransformUtility::WorldToScreenPoint(camera, square->position()), 540, 960);
    // The square reaches 50 pixels from the centre (540, 960): 585 is 45 away and inside, 595 is
    // 55 away and outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(square, {585, 1005}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(square, {595, 960}, camera));
    Vector2 local;
    // The local point is measured from the square's centre: 560 - 540 = 20 and 950 - 960 = -10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(square, {560, 950}, camera, local));
    EXPECT_VEC2(local, 20, -10);

    // The camera moves: the canvas follows at the next canvas update.
    cameraObject->transform()->SetPosition({3, 0, -10});
    Canvas::ForceUpdateCanvases();
    EXPECT_VEC3(canvas->transform()->position(), 3, 0, 0);
}

TEST_F(CanvasTest, NestedCanvasesDrawWithTheirParentUnlessTheyOverrideSorting) {
    Canvas* back = OverlayCanvas("Back");
    back->SetSortingOrder(5);
    Canvas* front = OverlayCanvas("Front");
    front->SetSortingOrder(1);
    auto* nested = GameObject::CreateWith<RectTransform>("Nested", back->transform())->AddComponent<Canvas>();
    nested->SetSortingOrder(20);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), back);
    EXPECT_EQ(nested->sortingOrder(), 5);
    // Render order is a rank, not the sorting order itself: orders 1 and 5 become ranks 0 and 1.
    // The nested canvas shares its parent's rank, and its own 20 has no effect until it overrides
    // sorting.
    EXPECT_EQ(nested->renderOrder(), back->renderOrder());
    EXPECT_EQ(front->renderOrder(), 0);
    EXPECT_EQ(back->renderOrder(), 1);

    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->sortingOrder(), 20);
    EXPECT_EQ(nested->renderOrder(), 2);
    EXPECT_EQ(Canvas::ActiveCanvases().size(), 3u);
    Destroy(nested->gameObject());
    // The list shrinks right after Destroy, without a frame in between.
    EXPECT_EQ(Canvas::ActiveCanvases().size(), 2u);
}

// The canvas above a canvas is kept between changes of the hierarchy; each change that can
// move it is seen: an ancestor moved (a rect transform, or a plain transform between two
// canvases), a canvas added, switched off, on and destroyed on an ancestor, the canvas moved.
TEST_F(CanvasTest, TheCanvasAboveFollowsEveryChangeOfTheAncestors) {
    Canvas* left = OverlayCanvas("Left");
    Canvas* right = OverlayCanvas("Right");
    RectTransform* panel = MakeRect("Panel", left->transform());
    Transform* plain = GameObject::Create("Plain", panel)->transform();
    auto* inner = GameObject::CreateWith<RectTransform>("Inner", plain)->AddComponent<Canvas>();
    // The image sits beside the inner canvas, not below it, so it follows the same ancestors
    // through canvas() rather than parentCanvas().
    auto* image = GameObject::CreateWith<RectTransform>("Image", plain)->AddComponent<Image>();
    EXPECT_EQ(inner->parentCanvas(), left);

    panel->SetParent(right->transform());
    EXPECT_EQ(inner->parentCanvas(), right);
    EXPECT_EQ(inner->rootCanvas(), right);

    // Here the plain transform is what moves. It carries no canvas or rectangle, yet the two
    // objects below it must notice their new ancestor.
    plain->SetParent(left->transform());
    EXPECT_EQ(inner->parentCanvas(), left);
    EXPECT_EQ(image->canvas(), left);
    plain->SetParent(panel);
    EXPECT_EQ(inner->parentCanvas(), right);
    EXPECT_EQ(image->canvas(), right);

    // The new canvas lands between right and inner, so the nearest canvas changes while the root
    // stays the same.
    auto* middle = panel->gameObject()->AddComponent<Canvas>();
    EXPECT_EQ(inner->parentCanvas(), middle);
    EXPECT_EQ(inner->rootCanvas(), right);
    middle->SetEnabled(false);
    EXPECT_EQ(inner->parentCanvas(), right);
    middle->SetEnabled(true);
    EXPECT_EQ(inner->parentCanvas(), middle);
    Destroy(middle);
    EXPECT_EQ(inner->parentCanvas(), right);
    EXPECT_EQ(image->canvas(), right);

    inner->transform()->SetParent(nullptr);
    EXPECT_EQ(inner->parentCanvas(), nullptr);
    EXPECT_TRUE(inner->isRootCanvas());
}

TEST_F(CanvasTest, CanvasGroupsMultiplyDownTheHierarchy) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform());
    RectTransform* row = MakeRect("Row", panel);
    RectTransform* icon = MakeRect("Icon", row);
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    auto* middle = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* inner = row->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    middle->SetAlpha(0.5f);
    inner->SetAlpha(0.8f);
    // The icon has no group itself and takes the product of its ancestors: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(CanvasGroup::GetEffectiveAlpha(icon->gameObject()), 0.2f, 1e-6f);

    inner->SetIgnoreParentGroups(true);
    EXPECT_NEAR(CanvasGroup::GetEffectiveAlpha(icon->gameObject()), 0.8f, 1e-6f);
    // A disabled group drops out with its ignore flag as well: its 0.8 no longer counts and the
    // outer two apply again, 0.5 * 0.5 = 0.25.
    inner->SetEnabled(false);
    EXPECT_NEAR(CanvasGroup::GetEffectiveAlpha(icon->gameObject()), 0.25f, 1e-6f);
    inner->SetEnabled(true);

    outer->SetInteractable(false);
    outer->SetBlocksRaycasts(false);
    // The inner group ignores the outer one.
    EXPECT_TRUE(CanvasGroup::IsInteractable(icon->gameObject()));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(icon->gameObject()));
    EXPECT_FALSE(CanvasGroup::IsInteractable(panel->gameObject()));
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(panel->gameObject()));

    middle->SetAlpha(7.0f);
    EXPECT_EQ(middle->alpha(), 1.0f);
}

TEST_F(CanvasTest, ScreenRefusesBadValuesAndClipsTheSafeArea) {
    LogCapture log;
    Screen::SetSize(0, 100);
    EXPECT_TRUE(log.Contains("Screen size 0 x 100 refused", LogLevel::Error));
    EXPECT_EQ(Screen::width(), 1080);

    // From y = 132 only 1920 - 132 = 1788 of the 2000 rows fit on the screen. The refused size
    // above must have left the height at 1920 for this to hold.
    Screen::SetSafeArea(Rect(0, 132, 1080, 2000));
    EXPECT_TRUE(log.Contains("clipped", LogLevel::Warning));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 132, 1080, 1788));
    // A new size drops the old safe area and starts again with the full screen.
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));
}

}  // namespace
