/*
 * Checks how an orthographic camera converts between screen pixels, viewport fractions and world
 * points, and which camera counts as the main one. The tests build their cameras on a fixed 1080 x
 * 1920 screen, so the expected values can be worked out by hand. No frame is stepped between a
 * setter and the query after it, so a change must show at once.
 */
#include "engine/world/camera.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

using namespace Engine;

namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size is static state that outlives the fixture, so TearDown resets it.
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::Reset();
    }

    // With the default z of -10 the plane z = 0 lies 10 units ahead, hence the depth of 10 in most
    // test points.
    static Camera* MakeCamera(const char* name, Vector3 position = {0, 0, -10}) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << actual;
}

// A banner strip at the bottom and a bar at the top leave the camera the middle 80 % of the
// screen: pixel rect (0, 192, 1080, 1536), aspect 1080 / 1536.
TEST_F(CameraTest, ConversionsHonourTheViewportRectangle) {
    Camera* camera = MakeCamera("Main", {2, 3, -10});
    camera->SetOrthographicSize(5);
    camera->SetRect(Rect(0, 0.1f, 1, 0.8f));

    const Rect pixels = camera->pixelRect();
    EXPECT_FLOAT_EQ(pixels.y, 192);
    EXPECT_FLOAT_EQ(pixels.height, 1536);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1536);
    // The orthographic size is half the view's height, so half the width is 5 * 1080 / 1536 =
    // 3.515625.
    const float halfWidth = 5.0f * 1080.0f / 1536.0f;
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1536.0f);

    struct Case {
        Vector3 screen;
        Vector3 viewport;
        Vector3 world;
    };
    // The z of a screen or viewport point is its distance ahead of the camera: 12 gives world z =
    // -10 + 12 = 2. Points outside the view are not clamped: screen y = 0 gives (0 - 192) / 1536 =
    // -0.125, and world y = 3 + (-0.125 - 0.5) * 10 = -3.25.
    const Case cases[] = {
        {{540, 960, 10}, {0.5f, 0.5f, 10}, {2, 3, 0}},                  // centre of the view
        {{0, 192, 10}, {0, 0, 10}, {2 - halfWidth, -2, 0}},             // bottom-left of the view
        {{1080, 1728, 10}, {1, 1, 10}, {2 + halfWidth, 8, 0}},          // top-right of the view
        {{540, 0, 12}, {0.5f, -0.125f, 12}, {2, 3 - 6.25f, 2}},         // below the view, deeper
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen);
        ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
        ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    }

    // A new size changes what a pixel covers; a set aspect overrides the pixel rectangle's.
    camera->SetOrthographicSize(10);
    ExpectNear(camera->ScreenToWorldPoint({1080, 1728, 10}), {2 + 2 * halfWidth, 13, 0});
    // Half the width is now 10 * 1, so the right edge moves to 2 + 10 = 12 while the top stays at
    // 3 + 10 = 13.
    camera->SetAspect(1.0f);
    ExpectNear(camera->ScreenToWorldPoint({1080, 1728, 10}), {12, 13, 0});
}

TEST_F(CameraTest, ATurnedCameraTurnsItsView) {
    Camera* camera = MakeCamera("Turned", {0, 0, -10});
    // The expected 5 below also relies on the default orthographic size, which this test leaves
    // alone.
    camera->SetAspect(1.0f);
    camera->transform()->SetEulerAngles({0, 0, 90});
    // The view's right edge points up the world.
    ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {0, 5, 0});
    ExpectNear(camera->WorldToViewportPoint({0, 5, 0}), {1, 0.5f, 10});
    const Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(ray.origin, {0, 0, -10 + camera->nearClipPlane()});
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstLiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    EXPECT_EQ(Camera::main(), first);
    tagged->SetTaggedMainCamera(true);
    EXPECT_EQ(Camera::main(), tagged);
    // The tag counts only while the camera is enabled, so the choice falls back to the untagged
    // one.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
