// The gift stack beside the shipped board, tapped where it is drawn: newest gift first onto the
// first free cell, the queue saved after each placement, and nothing lost on a full board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/items/reward_items_walk.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"

using namespace RewardItemsWalk;

namespace {

class GiftStackWalkTest : public RewardItemsWalkTest {
protected:
    void TapGift() {
        Click(ButtonUnder(GiftView(), "GiftButton"), kDt);
        Seconds(1);
    }
};

// Three gifts queued A, B, C come out C, B, A, each on the first free cell in row order; the
// badge counts down and the saved queue shrinks with each tap; the last placement hides the stack.
TEST_F(GiftStackWalkTest, GiftsComeOutNewestFirstAndTheEmptyStackHides) {
    SaveGame({{43, "1_FoodTruck", ItemType::Source}}, {"1_Pizza", "1_Honey", "2_Gem"});
    BootToTheMap();
    OpenTheBoard();
    auto* view = GiftView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject()->activeInHierarchy()) << "the stack is not shown with three gifts queued";
    EXPECT_EQ(view->_giftCountText->text(), "3");
    EXPECT_TRUE(Drawn("GiftButton"));

    TapGift();
    ASSERT_EQ(CellsOf("2_Gem").size(), 1u);
    EXPECT_EQ(CellsOf("2_Gem")[0], 0) << "the gift did not take the first free cell";
    EXPECT_EQ(SavedGifts(), (std::vector<std::string>{"1_Pizza", "1_Honey"}));
    EXPECT_EQ(SavedCellData(0).value("itemId", std::string()), "2_Gem");
    EXPECT_EQ(view->_giftCountText->text(), "2");

    TapGift();
    ASSERT_EQ(CellsOf("1_Honey").size(), 1u);
    EXPECT_EQ(CellsOf("1_Honey")[0], 1);
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"1_Pizza"});
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());

    TapGift();
    EXPECT_EQ(CellsOf("1_Pizza"), std::vector<int>{2});
    EXPECT_TRUE(SavedGifts().empty());
    EXPECT_FALSE(view->gameObject()->activeInHierarchy()) << "the empty stack is still shown";
}

// A long queue's count reads whole on its badge: 284 gifts show "284", not its first digits.
TEST_F(GiftStackWalkTest, ALongQueuesCountReadsWhole) {
    SaveGame({}, std::vector<std::string>(284, "1_Pizza"));
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(GiftView(), nullptr);
    ASSERT_EQ(GiftView()->_giftCountText->text(), "284");
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const int index = list.IndexOf("CountBadge");
    ASSERT_GE(index, 0) << "the badge is not drawn";
    const Engine::DrawCommand& count = TestDrawn::One(list, "Count", list.commands[static_cast<size_t>(index)].rect);
    EXPECT_EQ(count.text, "284");
    EXPECT_TRUE(TestDrawn::ShownWhole(count));
    // Kept in the build folder under "screenshots/board" for a look by eye.
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("board") / "gift_stack_284.png"));
}

// On a full board the tap places nothing and the gift stays on top of the saved queue; once a
// cell is free the same gift comes out.
TEST_F(GiftStackWalkTest, AFullBoardKeepsTheGift) {
    std::vector<SavedCell> cells;
    for (int row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row)
        for (int column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column)
            cells.push_back({row * 10 + column, (row + column) % 2 ? "1_Honey" : "3_Pizza"});
    SaveGame(cells, {"1_Gem", "2_XP"});
    BootToTheMap();
    OpenTheBoard();
    ASSERT_EQ(Board()->GetEmptySpaceCount(), 0);
    const int honey = static_cast<int>(CellsOf("1_Honey").size());

    TapGift();
    EXPECT_TRUE(CellsOf("2_XP").empty());
    EXPECT_EQ(SavedGifts(), (std::vector<std::string>{"1_Gem", "2_XP"}));
    EXPECT_EQ(GiftView()->_giftCountText->text(), "2");
    EXPECT_TRUE(GiftView()->gameObject()->activeInHierarchy());

    // The player sells a honey jar from the info bar to make room.
    TapCell(1);
    Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::ItemInfoView>(), "SellButton"), kDt);
    Seconds(1);
    ASSERT_EQ(static_cast<int>(CellsOf("1_Honey").size()), honey - 1);
    TapGift();
    EXPECT_EQ(CellsOf("2_XP"), std::vector<int>{1});
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"1_Gem"});
}

// A tap that reaches the emptied stack (during its hide) places nothing and keeps it hidden.
TEST_F(GiftStackWalkTest, ATapOnAnEmptyStackPlacesNothing) {
    SaveGame({{43, "1_FoodTruck", ItemType::Source}}, {"1_Gem"});
    BootToTheMap();
    OpenTheBoard();
    TapGift();
    ASSERT_TRUE(SavedGifts().empty());
    const int empty = Board()->GetEmptySpaceCount();
    GiftView()->OnGiftButtonClick();
    Seconds(1);
    EXPECT_EQ(Board()->GetEmptySpaceCount(), empty);
    EXPECT_EQ(CellsOf("1_Gem").size(), 1u);
    EXPECT_FALSE(GiftView()->gameObject()->activeInHierarchy());
}

}  // namespace
