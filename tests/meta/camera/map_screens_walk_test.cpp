// The map at the phone's and the tablet's screens, upright and turned: the area with its decor
// is drawn whole in the free part of the screen, between the top bar and the bottom bar (the
// buttons at the sides stand over it). The pictures are left for a look by eye.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list_builder.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "meta/areas/area_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

class MapScreensWalkTest : public BoardWalkTest, public ::testing::WithParamInterface<Shape> {};

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    const float xMin = std::min(a.xMin(), b.xMin()), yMin = std::min(a.yMin(), b.yMin());
    return {xMin, yMin, std::max(a.xMax(), b.xMax()) - xMin, std::max(a.yMax(), b.yMax()) - yMin};
}

TEST_P(MapScreensWalkTest, TheAreaIsDrawnWholeBetweenTheBars) {
    const Shape shape = GetParam();
    Engine::Screen::SetSize(shape.width, shape.height);
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        Orvyn::MetaGame::AreaManager::kDataId,
        R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T2","T3"]}})"));
    ToTheMap();
    auto* areas = View<Orvyn::MetaGame::AreaManager>();
    ASSERT_NE(areas->CurrentArea(), nullptr);

    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const Engine::Rect top = TestDrawn::One(frame, "TopBar", screen).rect;
    const Engine::Rect bottom = TestDrawn::One(frame, "BottomBar", screen).rect;
    // The draw list counts from the top left.
    const Engine::Rect free{0, top.yMax(), screen.width, bottom.yMin() - top.yMax()};

    // The area's bounds as the camera shows them, and everything the world pass draws but the
    // camera's own background.
    const Engine::Rect bounds = areas->CurrentAreaBounds();
    Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 low = camera->WorldToScreenPoint({bounds.xMin(), bounds.yMin(), 0});
    const Engine::Vector3 high = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
    const Engine::Rect shown{low.x, screen.height - high.y, high.x - low.x, high.y - low.y};
    Engine::Rect drawn = shown;
    int decor = 0;
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.world && command.name != camera->gameObject()->name()) {
            drawn = Union(drawn, command.rect);
            ++decor;
        }
    EXPECT_GE(decor, 3) << "the placed decor is not drawn";
    constexpr float kPixel = 1.0f;
    const Engine::Rect band{free.x - kPixel, free.y - kPixel, free.width + 2 * kPixel, free.height + 2 * kPixel};
    EXPECT_TRUE(TestDrawn::Inside(drawn, band))
        << "the area is drawn over " << drawn.yMin() << " to " << drawn.yMax() << " of the free band " << free.yMin()
        << " to " << free.yMax() << ", across " << drawn.xMin() << " to " << drawn.xMax();
    // The fit fills the band or the width, rather than leaving the area small.
    EXPECT_TRUE(shown.height >= free.height * 0.95f || shown.width >= screen.width * 0.95f)
        << "the area is shown " << shown.width << " by " << shown.height;
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta_camera") /
                                                  (std::string("map_") + shape.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreensWalkTest,
                         ::testing::Values(Shape{"Phone", 1080, 1920}, Shape{"PhoneTurned", 1920, 1080},
                                           Shape{"Tablet", 1536, 2048}, Shape{"TabletTurned", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
