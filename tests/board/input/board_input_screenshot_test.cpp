#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/assets/sprites.h"
#include "engine/render/render_system.h"
#include "mover_fixture.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"

namespace mover_test {
namespace {

class BoardInputScreenshotTest : public MoverFixture {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        MoverFixture::TearDown();
    }
    Orvyn::CoreGame::BaseItem* Shown(const char* itemId, std::int32_t row, std::int32_t column, const char* name) {
        Orvyn::CoreGame::BaseItem* item = Put(itemId, row, column);
        // Without the sprite catalogue items show nothing; a picture a little smaller than the
        // cell stands in, as item pictures are, so the frame shows around it.
        item->spriteRenderer->SetSprite(Engine::Sprites::Get(Orvyn::CoreGame::BoardPrefabs::kGreenBgSprite).get());
        item->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
        item->gameObject()->SetName(name);
        return item;
    }
};

// The frame is drawn on the selected item's cell; once another item is lifted the frame is gone
// and the held item is drawn under the finger. Both pictures are left for a look by eye.
TEST_F(BoardInputScreenshotTest, TheFrameIsDrawnOnTheSelectedCellAndTheHeldItemUnderTheFinger) {
    Board();
    Shown("1_Pizza", 1, 1, "Selected");
    Shown("2_Pizza", 6, 4, "Held");
    Tap(ScreenOf(1, 1));
    Settle(1.0);

    const auto frame = TestDrawn::DrawnCentreOf("FramePicture");
    ASSERT_TRUE(frame.has_value());
    EXPECT_NEAR(frame->x, ScreenOf(1, 1).x, 1.0f);
    EXPECT_NEAR(frame->y, ScreenOf(1, 1).y, 1.0f);
    const auto folder = TestScreenshots::Folder("board_input");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "selected.png"));

    const Engine::Vector2 finger = ScreenOf(Engine::Vector3{2.4f, -3.6f, 0.0f});
    DragTo(ScreenOf(6, 4), finger, false);
    EXPECT_FALSE(TestDrawn::Drawn("FramePicture"));
    const auto held = TestDrawn::DrawnCentreOf("Held");
    ASSERT_TRUE(held.has_value());
    EXPECT_NEAR(held->x, finger.x, 1.0f);
    EXPECT_NEAR(held->y, finger.y, 1.0f);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "held.png"));
    Release(finger);
}

}  // namespace
}  // namespace mover_test
