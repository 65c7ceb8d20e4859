/*
 * Checks how the camera's orthographic size follows the number of an area. The fixture puts the
 * camera and the controller on one object and collects in `sized` each area number the controller
 * raises. The controller takes its default from the camera at its first frame, so what a test sees
 * depends on whether Engine::Step ran before SetCameraSizeAccordingAreaNo.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "foundation/component/framework_state.h"
#include "meta/camera/meta_camera_size_controller.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::MetaGame::MetaCameraSizeController;

constexpr float kStartSize = 6.0f;
constexpr float kNewSize = 11.0f;

class MetaCameraSizeControllerTest : public EngineTest {
protected:
    Engine::Camera* camera = nullptr;
    MetaCameraSizeController* controller = nullptr;
    std::vector<std::int32_t> sized;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::ConstructionScope scope;
        auto* eye = Engine::GameObject::Create("MetaCamera");
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(kStartSize);
        controller = eye->AddComponent<MetaCameraSizeController>();
        controller->camera = camera;
        controller->newCameraSize = kNewSize;
        controller->onCameraSized.Add(controller, [this](std::int32_t areaNo) { sized.push_back(areaNo); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
};

// The default is the size at the first frame, not one set later (a fit of the first area).
TEST_F(MetaCameraSizeControllerTest, AreasUpTo13TakeTheStartSizeAndLaterOnesTheNewSize) {
    Engine::Step(0.02);
    EXPECT_FLOAT_EQ(controller->defaultCameraSize, kStartSize);
    // Neither the start size nor the new one, so a controller that read its default from the
    // camera again would give 8 for area 13 and fail.
    camera->SetOrthographicSize(8.0f);
    struct Case {
        std::int32_t areaNo;
        float size;
    };
    // 13 and 14 are the two sides of the limit, and 0 counts as early. Early and late areas
    // alternate, so the size must also come back down from 11 to 6.
    for (const Case c :
         {Case{14, kNewSize}, Case{13, kStartSize}, Case{40, kNewSize}, Case{1, kStartSize}, Case{0, kStartSize}}) {
        controller->SetCameraSizeAccordingAreaNo(c.areaNo);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << "area " << c.areaNo;
    }
    EXPECT_EQ(sized, (std::vector<std::int32_t>{14, 13, 40, 1, 0}));
}

// Before its first frame the controller knows no default: an early area leaves the size and
// raises nothing, while a later area already takes the new size.
TEST_F(MetaCameraSizeControllerTest, BeforeItStartsAnEarlyAreaLeavesTheCameraAlone) {
    EXPECT_FLOAT_EQ(controller->defaultCameraSize, 0.0f);
    controller->SetCameraSizeAccordingAreaNo(13);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), kStartSize);
    EXPECT_TRUE(sized.empty());
    controller->SetCameraSizeAccordingAreaNo(14);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), kNewSize);
}

TEST_F(MetaCameraSizeControllerTest, WithoutACameraItLogsAndChangesNothing) {
    controller->camera = nullptr;
    Engine::LogCapture log;
    controller->SetCameraSizeAccordingAreaNo(14);
    EXPECT_TRUE(log.Contains("No camera", Engine::LogLevel::Warning));
    // Read through the fixture's own pointer, as the controller's field is null here.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), kStartSize);
    EXPECT_TRUE(sized.empty());
}

}  // namespace
