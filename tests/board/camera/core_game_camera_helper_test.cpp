#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <string>

#include "board/camera/core_game_camera_helper.h"
#include "board/camera/i_board_bottom_point.h"
#include "board/camera/i_order_view_start_point.h"
#include "board/grid/board_fixture.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "support/pixels.h"
#include "support/screenshot_folder.h"
#include "ui/helpers/camera_ref_holder.h"
#include "ui/layout/i_game_ad_manager.h"

namespace {

using Orvyn::KestrunFramework::CustomBehaviour;

// The order strip's start and the storage bar's marker, at fixed world points.
struct FitPoints : CustomBehaviour, Orvyn::CoreGame::IOrderViewStartPoint, Orvyn::CoreGame::IBoardBottomPoint {
    Engine::Ref<Engine::Transform> top;
    Engine::Ref<Engine::Transform> bottom;
    Engine::Transform* OrderViewStartTransform() const override { return top.get(); }
    Engine::Transform* boardBottomPoint() const override { return bottom.get(); }
};
struct Banner : CustomBehaviour, Orvyn::UI::IGameAdManager {
    float height = 0;
    float GetBannerAdHeight() const override { return height; }
};

constexpr float kEps = 1e-3f;
// A panel of 150 canvas units is one cell, plus the margin.
constexpr float kPanelHeight = 150.0f;

class CameraFitTest : public board_test::BoardFixture {
protected:
    Engine::Camera* camera = nullptr;
    CoreGameCameraHelper* helper = nullptr;
    FitPoints* points = nullptr;
    Banner* banner = nullptr;
    Engine::RectTransform* panel = nullptr;

    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        Engine::Screen::Reset();
        board_test::BoardFixture::TearDown();
    }

    // The board scene on a screen of width × height, with the order strip's start and the
    // storage bar's marker at the given screen heights (none: the scene lacks them).
    void BuildOn(int width, int height, float bannerHeight = 0, bool withPoints = true, float topShare = 0.9f,
                 float bottomShare = 0.1f) {
        Engine::Screen::SetSize(width, height);
        Engine::ConstructionScope scope;
        auto* eye = Engine::GameObject::Create("BoardCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetTaggedMainCamera(true);
        // The viewport handler keeps the banner's band out of the camera's view.
        const float h = static_cast<float>(height);
        camera->SetRect({0, bannerHeight / h, 1, (h - bannerHeight) / h});
        helper = Engine::GameObject::Create("CoreGameCameraHelper")->AddComponent<CoreGameCameraHelper>();
        helper->myCam = camera;
        auto* holder = Engine::GameObject::Create("CameraRefHolder")->AddComponent<Orvyn::UI::CameraRefHolder>();
        holder->_gameplayCamera = camera;
        banner = Engine::GameObject::Create("GameAdManager")->AddComponent<Banner>();
        banner->height = bannerHeight;
        if (withPoints) {
            points = Engine::GameObject::Create("Points")->AddComponent<FitPoints>();
            points->top = Marker("OrderViewStart", topShare * h);
            points->bottom = Marker("BoardBottomPoint", bottomShare * h);
        }
        panel = static_cast<Engine::RectTransform*>(
            Engine::GameObject::CreateWith<Engine::RectTransform>("InfoBarParent")->transform());
        panel->SetSizeDelta({1080, kPanelHeight});
        Build();
        board->infoBarParentPanel = panel;
    }
    Engine::Transform* Marker(const std::string& name, float screenY) {
        auto* marker = Engine::GameObject::Create(name)->transform();
        Engine::Vector3 at = camera->ScreenToWorldPoint({0, screenY, 0});
        marker->SetPosition({0, at.y, 0});
        return marker;
    }
    float ScreenY(const Engine::Vector3& world) const { return camera->WorldToScreenPoint(world).y; }
    float WorldY(float screenY) const { return camera->ScreenToWorldPoint({0, screenY, 10}).y; }
    float VisibleWidth() const { return 2 * camera->orthographicSize() * camera->aspect(); }
};

struct Shape {
    const char* name;
    int width, height;
    bool widthBound;
};

class CameraFitShapes : public CameraFitTest, public ::testing::WithParamInterface<Shape> {};

// A tall phone fills the view's width with the columns and half a cell; wide screens fill the
// space between the order strip and the storage bar with the rows and the info bar. Either way
// the frame's lower edge stays at the storage bar's screen height, and the rows with the info
// bar's height above it lie between the two bars.
TEST_P(CameraFitShapes, FitsTheGridWithTheInfoBarBetweenTheBars) {
    const Shape shape = GetParam();
    BuildOn(shape.width, shape.height);
    const float topPx = ScreenY(points->top->position());
    const float bottomPx = ScreenY(points->bottom->position());
    Engine::LogCapture log;
    int fitted = 0;
    helper->SetSize([&] { ++fitted; });

    EXPECT_EQ(fitted, 1);
    EXPECT_FLOAT_EQ(helper->gridWidth(), 7.5f);
    EXPECT_NEAR(helper->infoHeight(), 1.2f, kEps);
    EXPECT_NEAR(helper->gridHeight(), 10.2f, kEps);
    const float span = WorldY(topPx) - WorldY(bottomPx);
    if (shape.widthBound) {
        EXPECT_TRUE(log.Contains(" FitGridToTheWidth"));
        EXPECT_NEAR(VisibleWidth(), 7.5f, kEps);
        EXPECT_GE(span + kEps, helper->gridHeight());
    } else {
        EXPECT_TRUE(log.Contains("FitGridToTheHight "));
        EXPECT_NEAR(span, helper->gridHeight(), kEps);
        EXPECT_GE(VisibleWidth() + kEps, helper->gridWidth());
    }
    EXPECT_TRUE(log.Contains("screenCoverRatio "));

    // The grid's origin sits the frame's half height (4.5 rows and a tenth of a cell) above the anchor.
    const Engine::Vector3 grid = board->gridBoard->position();
    EXPECT_NEAR(grid.y, WorldY(bottomPx) + 4.6f, kEps);
    EXPECT_NEAR(grid.x, 0.0f, kEps);
    EXPECT_NEAR(ScreenY(board->boardBase->bottom->position()), bottomPx, 0.01f);
    std::ostringstream placed;
    placed << "SetGridBoardPostion" << grid;
    EXPECT_TRUE(log.Contains(placed.str()));
    EXPECT_LE(board->boardBase->bottom->position().y + helper->gridHeight(), WorldY(topPx) + kEps);
    // The info bar sits on the frame's upper edge.
    EXPECT_NEAR(panel->position().y, board->boardBase->top->position().y, kEps);
    EXPECT_FLOAT_EQ(panel->pivot().y, 0.0f);
}

// The fitted board drawn, for a look by eye in "screenshots/board_camera": the frame begins at
// the storage bar's marker and the background shows below it and beside the columns.
TEST_P(CameraFitShapes, TheDrawnBoardStartsAtTheStorageBar) {
    const Shape shape = GetParam();
    BuildOn(shape.width, shape.height);
    const int bottomPx = static_cast<int>(ScreenY(points->bottom->position()));
    helper->SetSize({});
    Engine::Step(0.02);
    const auto folder = TestScreenshots::Folder("board_camera");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / (std::string(shape.name) + ".png")));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    const Engine::Color32 background(camera->backgroundColor());
    // Rows count down from the top in the picture; the background is drawn opaque.
    auto isBackground = [&](int x, int screenY) {
        const Engine::Color32 pixel = TestPixels::PixelAt(picture, x, shape.height - screenY);
        return pixel.r == background.r && pixel.g == background.g && pixel.b == background.b;
    };
    const int centre = shape.width / 2;
    EXPECT_TRUE(isBackground(centre, bottomPx - 3));
    EXPECT_FALSE(isBackground(centre, bottomPx + 3));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitShapes,
                         ::testing::Values(Shape{"Tall", 1080, 1920, true}, Shape{"Wide", 1920, 1080, false},
                                           Shape{"FourByThree", 1440, 1080, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFitTest, TheBannerShortensTheViewAndLeavesItsWidth) {
    BuildOn(1080, 1920, 150);
    EXPECT_FLOAT_EQ(helper->GetGameViewSize().x, 1080.0f);
    EXPECT_FLOAT_EQ(helper->GetGameViewSize().y, 1770.0f);
    helper->SetSize({});
    EXPECT_NEAR(camera->orthographicSize(), 7.5f * 1770.0f / 1080.0f * 0.5f, kEps);
    // The camera above the banner still shows exactly the columns and half a cell.
    EXPECT_NEAR(VisibleWidth(), 7.5f, kEps);
}

TEST_F(CameraFitTest, WithoutTheBarsTheTopBarAndTheScreensBottomBandBoundTheBoard) {
    BuildOn(1920, 1080, 100, /*withPoints=*/false);
    EXPECT_NEAR(ScreenY(helper->TopPointPosition()), 1080.0f - 1080.0f * 180.0f / 1920.0f, 0.01f);
    EXPECT_NEAR(ScreenY(helper->BottomPointPosition()), 100.0f + 1080.0f * 180.0f / 1920.0f, 0.01f);
    const float topPx = ScreenY(helper->TopPointPosition());
    const float bottomPx = ScreenY(helper->BottomPointPosition());
    helper->SetSize({});
    EXPECT_NEAR(WorldY(topPx) - WorldY(bottomPx), helper->gridHeight(), kEps);
}

TEST_F(CameraFitTest, WithoutAnInfoBarOnlyItsMarginIsKept) {
    BuildOn(1080, 1920);
    board->infoBarParentPanel = {};
    EXPECT_NEAR(helper->GetInfoHeightRespectToCellHeight(), 0.2f, kEps);
}

// The board is built in the fit's end action, so it must run even when nothing can be fitted.
TEST_F(CameraFitTest, AFitThatCannotBeMadeStillLetsTheBoardBeBuilt) {
    BuildOn(1080, 1920);
    const float size = camera->orthographicSize();
    helper->myCam = {};
    Engine::LogCapture log;
    int fitted = 0;
    helper->SetSize([&] { ++fitted; });
    EXPECT_EQ(fitted, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), size);

    // Bars given upside down on a wide screen: the height fit has no span to fill.
    helper->myCam = camera;
    points->top->SetPosition(points->bottom->position() - Engine::Vector3{0, 1, 0});
    Engine::Screen::SetSize(1920, 1080);
    helper->SetSize([&] { ++fitted; });
    EXPECT_EQ(fitted, 2);
    EXPECT_TRUE(log.Contains("not above the storage bar", Engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), size);
}

TEST_F(CameraFitTest, TheGameplayCameraIsFoundThroughItsHolder) {
    BuildOn(1080, 1920);
    auto* holder = helper->FindOne<Orvyn::UI::ICameraRefHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameplayCamera(), camera);
    EXPECT_EQ(helper->FindOne<CoreGameCameraHelper>(), helper);
    EXPECT_EQ(helper->FindOne<Orvyn::CoreGame::ICoreGameCameraHelper>(), helper);
}

TEST_F(CameraFitTest, TheNewGridPositionIsTheVerticalMidpoint) {
    BuildOn(1080, 1920);
    const Engine::Vector3 mid = helper->GetGridNewPosition({3, -2, 1}, {5, 4, 7});
    EXPECT_FLOAT_EQ(mid.x, 0);
    EXPECT_FLOAT_EQ(mid.y, 1);
    EXPECT_FLOAT_EQ(mid.z, 0);
}

}  // namespace
