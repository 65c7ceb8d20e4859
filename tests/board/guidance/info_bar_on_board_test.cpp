#include <gtest/gtest.h>

#include "board/guidance/info_bar_fixture.h"
#include "board/input/mover_fixture.h"
#include "board/items/kinds/simple_item.h"
#include "support/shipped_game/scene_taps.h"

namespace {

using Orvyn::CoreGame::SimpleItem;

// The movers' board, tapped and dragged through the event system, with the info bar under it.
class InfoBarOnBoardTest : public info_bar_test::InfoBarFixtureOf<mover_test::MoverFixture> {
protected:
    void SetUp() override {
        InfoBarFixtureOf::SetUp();
        Board();
        AddBar(10, 0, false);
        Engine::Step(kFrame);
    }
    bool Green(std::int32_t row, std::int32_t column) const {
        auto* cell = At(row, column);
        return cell->greenBgGO && cell->greenBgGO->activeSelf();
    }
};

// A player's road through the bar: a tap on the item fills the bar, a tap on sell pays and
// offers the undo, a tap on undo brings the item back selected and takes the coins back.
TEST_F(InfoBarOnBoardTest, TapTheItemSellItAndUndoTheSale) {
    auto* pizza = Put("2_Pizza", 4, 3);
    Tap(ScreenOf(4, 3));
    ASSERT_EQ(Selected(), pizza);
    EXPECT_EQ(TextOf(bar->_titleText), "Pizza 2");

    SceneTaps::Click(bar->_sellButton.get(), kFrame);
    EXPECT_EQ(Coins(), 10 + kSellPrice);
    EXPECT_TRUE(At(4, 3)->IsEmpty());
    ASSERT_TRUE(Shown(bar->_undoButton));

    SceneTaps::Click(bar->_undoButton.get(), kFrame);
    Settle(1.0);
    EXPECT_EQ(Coins(), 10);
    ASSERT_EQ(IdAt(4, 3), "2_Pizza");
    EXPECT_EQ(Selected(), At(4, 3)->BaseItem());
    EXPECT_TRUE(Shown(bar->_sellButton));

    // Clearing the selection, as a tap beside the board does, puts the bar to its default.
    input.frame->ResetSelectedFrame();
    EXPECT_EQ(TextOf(bar->_descriptionText), Orvyn::CoreGame::ItemInfoView::kDefaultDescription);
}

// An order that comes to want a held item shows its tick but leaves the cell it left unlit; let
// go where it cannot stay, the item lands back and its cell lights up.
TEST_F(InfoBarOnBoardTest, AHeldItemWantedByAnOrderLeavesItsOldCellUnlit) {
    auto* pizza = dynamic_cast<SimpleItem*>(Put("2_Pizza", 4, 3));
    ASSERT_NE(pizza, nullptr);
    DragTo(ScreenOf(4, 3), ScreenOf(4, 3) + Engine::Vector2(0, 400), false);
    ASSERT_EQ(dynamic_cast<SimpleItem*>(input.mover->GetDraggedItemTransform()), pizza);
    pizza->OnItemReadyToServe(true);
    EXPECT_FALSE(Green(4, 3));

    Release(ScreenOf(4, 3) + Engine::Vector2(0, 400));
    Settle(1.5);
    EXPECT_EQ(At(4, 3)->BaseItem(), pizza);
    EXPECT_TRUE(Green(4, 3));
}

}  // namespace
