/*
 * Checks how the home scene's camera is fitted to a required and a maximum area, how the loading
 * zoom ends on that fit, and how a second helper sizes a board view between two percentage bars.
 * HomeCameraTest::Build sets the screen and assembles the scene inside a construction scope, so
 * the fit is done when it returns and the tests read the camera straight away. The zoom tests take
 * the fitted size as their end value, so Build must come before PlayLoadingAnimation.
 * PercentBarCases makes its own small scene and lets one frame pass first. The screen size is
 * shared by all these tests, so each fixture resets it in TearDown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/camera/camera_helper.h"
#include "board/camera/camera_loading_aniamation.h"
#include "board/camera/camera_size_handler.h"
#include "engine/core/log.h"
#include "engine/curves/animation_curve.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

namespace {

// The expected numbers are rounded to three decimals, such as 8.889 for 8.8889, so the comparisons
// need this much slack.
constexpr float kEps = 1e-3f;

// x and y are the centre and width and height the full extent: {0, -2, 12, 20} reaches from -6 to
// 6 across and from -12 to 8 in height.
struct Box {
    float x, y, width, height;
};

class HomeCameraTest : public EngineTest {
protected:
    // These three stay null until Build runs, so a test calls Build before it uses them.
    Engine::Camera* camera = nullptr;
    CameraSizeHandler* sizes = nullptr;
    CameraLoadingAniamation* zoom = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The state is static, so it is cleared before a scene is built as well as afterwards;
        // nothing left by an earlier test can leak in.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        // The base teardown goes first, so the framework state and the screen size stay in place
        // until it has finished.
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Screen::Reset();
    }

    // The home scene: its camera at the origin with a view of 5, fitted to the areas as the
    // size handler wakes.
    void Build(int width, int height, const Box& required, const Box& maximum, bool banner = false) {
        // The screen comes before the camera because the fit depends on the aspect ratio: 1080 ×
        // 1920 gives 0.5625.
        Engine::Screen::SetSize(width, height);
        // The scope lasts to the end of Build. The components get their fields only after
        // AddComponent, and waking is held back until the camera and both areas are assigned.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* eye = Engine::GameObject::Create("MetaCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        sizes = Engine::GameObject::Create("CameraSizeHandler")->AddComponent<CameraSizeHandler>();
        sizes->camera = camera;
        sizes->requiredGameplayBounds = Area("Required", required);
        sizes->maximumGameplayBounds = Area("Maximum", maximum);
        sizes->isBannerAdActive = banner;
        zoom = Engine::GameObject::Create("CameraLoadingAniamation")->AddComponent<CameraLoadingAniamation>();
        zoom->_metaCamera = camera;
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan comes last, when all the scene's objects have been created.
        library->ScanScene();
    }
    // No sprite is assigned, so the area's bounds follow from the transform alone: the position is
    // the centre and the scale is the size in world units.
    static Engine::SpriteRenderer* Area(const std::string& name, const Box& box) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition({box.x, box.y, 0});
        object->transform()->SetLocalScale({box.width, box.height, 1});
        return object->AddComponent<Engine::SpriteRenderer>();
    }
    // The depth of 10 is the distance from the camera at z -10 to the plane z = 0, where the areas
    // lie.
    Engine::Vector3 World(float x, float y) const { return camera->ScreenToWorldPoint({x, y, 10}); }
};

struct SizeCase {
    const char* name;
    int width, height;
    bool banner;
    Box required, maximum;
    // The camera position and the orthographic size (half the view's height) expected after the
    // fit.
    float x, y, size;
    // Each text must appear among the logged errors, and their number must equal this list's
    // length, so an additional error fails the case too.
    std::vector<const char*> errors;
    bool staysInside = true;  // the view ends within the maximum area
};

class CameraSizeCases : public HomeCameraTest, public ::testing::WithParamInterface<SizeCase> {};

// A view narrower than the required area is widened to it, then moved up or down into the
// maximum area; a wide enough view is only moved sideways (or narrowed to the maximum area
// when it is wider). The banner takes its height off the top of the view that must fit.
TEST_P(CameraSizeCases, KeepsTheRequiredAreaInViewInsideTheMaximumArea) {
    const SizeCase c = GetParam();
    // The capture starts before Build because the fit logs its errors while Build runs.
    Engine::LogCapture log;
    Build(c.width, c.height, c.required, c.maximum, c.banner);

    const Engine::Vector3 at = camera->transform()->position();
    EXPECT_NEAR(at.x, c.x, kEps);
    EXPECT_NEAR(at.y, c.y, kEps);
    EXPECT_FLOAT_EQ(at.z, -10.0f);
    EXPECT_NEAR(camera->orthographicSize(), c.size, kEps);
    for (const char* error : c.errors) EXPECT_TRUE(log.Contains(error, Engine::LogLevel::Error)) << error;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors.size());

    // Screen heights count up from the bottom, so a banner lowers the upper edge that is checked:
    // 1920 - 50 = 1870 pixels.
    const float top = static_cast<float>(c.height) - (c.banner ? sizes->bannerAdHeight : 0.0f);
    const float left = World(0, 0).x, right = World(static_cast<float>(c.width), 0).x;
    const float bottom = World(0, 0).y, upper = World(0, top).y;
    // A maximum area that cannot hold the view cannot bound it either, so such a case is judged by
    // its position, size and errors alone.
    const bool tooSmall = log.Contains("Please Increase Max Area.");
    if (!tooSmall && c.staysInside) {
        EXPECT_GE(right - left + kEps, c.required.width);
        EXPECT_GE(left + kEps, c.maximum.x - c.maximum.width / 2);
        EXPECT_LE(right - kEps, c.maximum.x + c.maximum.width / 2);
        EXPECT_GE(bottom + kEps, c.maximum.y - c.maximum.height / 2);
        EXPECT_LE(upper - kEps, c.maximum.y + c.maximum.height / 2);
    }
}

// The wide cases start from a size of 5, which is 17.78 units across at 1920 × 1080, or 8.889 to
// each side. A maximum area centred on 3 and 20 wide begins at -7, so the view's left edge at
// -8.889 moves right by 1.889.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraSizeCases,
    ::testing::Values(
        // 10 / (1080 / 1920) / 2 = 8.889; the view's bottom, 0.889 below the area's, is lifted.
        SizeCase{
            "TallWidenedAndLifted", 1080, 1920, false, {0, 0, 10, 10}, {0, 2, 12, 20}, 0, 0.889f, 8.889f, {"2", "3"}},
        SizeCase{"TallWidenedAndLowered",
                 1080,
                 1920,
                 false,
                 {0, 0, 10, 10},
                 {0, -2, 12, 20},
                 0,
                 -0.889f,
                 8.889f,
                 {"2", "3"}},
        SizeCase{"TallWidenedInside", 1080, 1920, false, {0, 0, 10, 10}, {0, 0, 12, 20}, 0, 0, 8.889f, {}},
        // The height judged is the view's before widening (10), which a maximum area 17.5 high
        // holds: the widened view (17.78) is lifted 0.139 to the area's bottom and overhangs its top.
        SizeCase{"TallJudgedByItsHeightBeforeWidening",
                 1080,
                 1920,
                 false,
                 {0, 0, 10, 10},
                 {0, 0, 12, 17.5f},
                 0,
                 0.139f,
                 8.889f,
                 {"2", "3"},
                 false},
        // A maximum area lower than the view before widening (9.5 against 10) cannot hold it.
        SizeCase{"TallTooHighBeforeWidening",
                 1080,
                 1920,
                 false,
                 {0, 0, 10, 10},
                 {0, 0, 12, 9.5f},
                 0,
                 0,
                 8.889f,
                 {"2", "Camera Position Cannot be Set to Cover Max Area In Height.. Please Increase Max Area."}},
        // Under the banner only 17.32 of it must fit: it is lifted 0.139 to the area's bottom.
        SizeCase{
            "TallWithBannerLifted", 1080, 1920, true, {0, 0, 10, 10}, {0, 0, 12, 17.5f}, 0, 0.139f, 8.889f, {"2", "3"}},
        SizeCase{"WideMovedRight", 1920, 1080, false, {0, 0, 10, 10}, {3, 0, 20, 20}, 1.889f, 0, 5, {"4", "5"}},
        SizeCase{
            "WideWithBannerMovedLeft", 1920, 1080, true, {0, 0, 10, 10}, {-3, 0, 20, 20}, -1.889f, 0, 5, {"4", "5"}},
        SizeCase{"WideInside", 1920, 1080, false, {0, 0, 10, 10}, {0, 0, 20, 20}, 0, 0, 5, {}},
        // 17.78 wide against 16: narrowed to 16 / (1920 / 1080) / 2 = 4.5.
        SizeCase{"WideNarrowedToTheMaximum",
                 1920,
                 1080,
                 false,
                 {0, 0, 10, 10},
                 {0, 0, 16, 20},
                 0,
                 0,
                 4.5f,
                 {"4", "6", "Camera Position Cannot be Set to Cover Max Area In Width.. Please Increase Max Area."}},
        SizeCase{"FourByThreeMovedRight", 1440, 1080, false, {0, 0, 10, 10}, {1, 0, 14, 20}, 0.667f, 0, 5, {"4", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeCameraTest, TheBannerShortensOnlyTheViewsHeight) {
    Build(1080, 1920, {0, 0, 10, 10}, {0, 0, 12, 20}, true);
    EXPECT_FLOAT_EQ(sizes->GetGameViewSize().x, 1080.0f);
    EXPECT_FLOAT_EQ(sizes->GetGameViewSize().y, 1870.0f);
    // The flag is read on each call, so switching it off gives the full height back without
    // building the scene again.
    sizes->isBannerAdActive = false;
    EXPECT_FLOAT_EQ(sizes->GetGameViewSize().y, 1920.0f);
}

// Frames of a quarter second over a zoom of one second: t is 0.25, 0.5, 0.75 and 1, each
// frame samples the curve at its t, and the zoom ends on the fitted view.
TEST_F(HomeCameraTest, TheLoadingZoomEndsOnTheFittedViewAlongItsCurve) {
    Build(1080, 1920, {0, 0, 10, 10}, {0, 0, 12, 20});
    const float fitted = camera->orthographicSize();
    ASSERT_NEAR(fitted, 8.889f, kEps);
    auto* start = Engine::GameObject::Create("StartPos")->transform();
    start->SetPosition({0, 8, -10});
    zoom->startPos = start;
    zoom->cameraEndPosition = {0, 0, -10};
    zoom->cameraStartOrthographicView = 12;
    zoom->_cameraAnimationTime = 1;
    zoom->cameraAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    const Engine::AnimationCurve& curve = zoom->cameraAnimationCurve;

    // This step makes the frame time 0.25 before the zoom starts. PlayLoadingAnimation applies its
    // first sample at once, so the loop's first pass finds t = 0.25 without another step.
    Engine::Step(0.25);
    zoom->PlayLoadingAnimation();
    // The test never sets the end size: playing takes it from the camera's current size, which is
    // why the fit has to come first.
    EXPECT_FLOAT_EQ(zoom->cameraEndOrthographicView, fitted);
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        const float k = curve.Evaluate(t);
        // Both values run from start to end by the same k. Where k is 0.5, the size is 10.444 and
        // the height is 4.
        EXPECT_NEAR(camera->orthographicSize(), 12 + (fitted - 12) * k, kEps) << t;
        EXPECT_NEAR(camera->transform()->position().y, 8 - 8 * k, kEps) << t;
        Engine::Step(0.25);
    }
    EXPECT_NEAR(camera->orthographicSize(), fitted, kEps);
    // Over: a later frame leaves the camera alone.
    camera->SetOrthographicSize(3);
    Engine::Step(0.25);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
}

// A zoom of 0.3 seconds with frames of 0.25: the first sample is at t = 0.833 and gives 5.667. The
// second would be at 1.667, so t is held at 1 and the size lands on 5 instead of running past it.
TEST_F(HomeCameraTest, AZoomWhoseLastFrameOvershootsUsesTheCurvesEnd) {
    Build(1920, 1080, {0, 0, 10, 10}, {0, 0, 20, 20});
    zoom->cameraStartOrthographicView = 9;
    zoom->_cameraAnimationTime = 0.3f;
    zoom->cameraAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Step(0.25);
    zoom->PlayLoadingAnimation();
    EXPECT_NEAR(camera->orthographicSize(), 9 + (5 - 9) * (0.25f / 0.3f), kEps);
    Engine::Step(0.25);
    EXPECT_NEAR(camera->orthographicSize(), 5, kEps);
    camera->SetOrthographicSize(3);
    Engine::Step(0.25);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3);
}

// With a duration of zero there is no fraction of time to compute, so the end view must appear
// within the call itself, before any frame passes.
TEST_F(HomeCameraTest, AZoomWithoutTimeShowsTheEndViewAtOnce) {
    Build(1920, 1080, {0, 0, 10, 10}, {0, 0, 20, 20});
    zoom->cameraStartOrthographicView = 9;
    zoom->_cameraAnimationTime = 0;
    zoom->cameraAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::LogCapture log;
    zoom->PlayLoadingAnimation();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_TRUE(log.Contains("no time", Engine::LogLevel::Warning));
}

// top and bottom are bar heights in percent of the screen's height (10, not 0.1), and size is the
// expected orthographic size.
struct BarsCase {
    const char* name;
    int width, height;
    float top, bottom, size;
};

class PercentBarCases : public EngineTest, public ::testing::WithParamInterface<BarsCase> {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Screen::Reset();
    }
};

// Between bars of 10 % and 10 %: a phone 1080 wide keeps 1536 pixels, so eight units fill its
// width; a wide screen keeps 864 of 1080 and nine units fill them.
TEST_P(PercentBarCases, FillsTheWidthOrThePlayableHeight) {
    const BarsCase c = GetParam();
    Engine::Screen::SetSize(c.width, c.height);
    Orvyn::CoreGame::CameraHelper* helper = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::RectTransform* anchor = nullptr;
    {
        Engine::ConstructionScope scope;
        auto* eye = Engine::GameObject::Create("CoreCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        helper = eye->AddComponent<Orvyn::CoreGame::CameraHelper>();
        helper->topBarHeightInPercentage = c.top;
        helper->bottomBarHeightInPercentage = c.bottom;
        anchor = static_cast<Engine::RectTransform*>(
            Engine::GameObject::CreateWith<Engine::RectTransform>("Board")->transform());
        anchor->SetPosition({0, -1.5f, 0});
        helper->_rectTransform = anchor;
    }
    // The view is fitted by the end of the first frame, so the size is read only after this step.
    Engine::Step(0.02);
    EXPECT_EQ(Orvyn::CoreGame::CameraHelper::coreCamera.get(), camera);
    EXPECT_NEAR(camera->orthographicSize(), c.size, kEps);
    // The screen's middle column, at the board's own height.
    const Engine::Vector3 centre = helper->FindCenterPositionForBoard();
    // Projecting the centre back to pixels checks the column independently of the view's size.
    EXPECT_NEAR(camera->WorldToScreenPoint({centre.x, 0, 0}).x, c.width / 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(centre.y, -1.5f);
}

// Tall: 8 units over 1080 pixels, scaled to 1920 and halved, give 7.111. Wide: 9 units over 864
// pixels, scaled to 1080 and halved, give 5.625, which shows 20 units across and so more than the
// eight needed.
INSTANTIATE_TEST_SUITE_P(Screens, PercentBarCases,
                         ::testing::Values(BarsCase{"Tall", 1080, 1920, 10, 10, 1920.0f * 8 / 1080 * 0.5f},
                                           BarsCase{"Wide", 1920, 1080, 10, 10, 9.0f / 864 * 1080 * 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
