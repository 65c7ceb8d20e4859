#include <gtest/gtest.h>

#include "board/guidance/info_bar_fixture.h"
#include "board/items/kinds/box_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/wraped_item.h"

namespace {

using Orvyn::CoreGame::BoxItem;
using Orvyn::CoreGame::ItemInfoView;
using Orvyn::CoreGame::ItemType;
using Orvyn::CoreGame::SimpleItem;
using Orvyn::CoreGame::WrapedItem;

class InfoBarTest : public info_bar_test::InfoBarFixture {};

// The bar names the item and opens its chain's popup; a sale pays the price into the store at
// once and offers its undo; the undo brings the same item back into its cell, selected and
// saved, and takes the price back.
TEST_F(InfoBarTest, SellThenUndoRestoresTheItemAndTakesThePriceBack) {
    BarScene(10, 0);
    Engine::LogCapture log;
    auto* pizza = Put("2_Pizza", 0, 0);
    Select(pizza);
    EXPECT_EQ(TextOf(bar->_titleText), "Pizza 2");
    EXPECT_EQ(TextOf(bar->_descriptionText), "Pizza Level 2.");
    ASSERT_TRUE(Shown(bar->_sellButton));
    EXPECT_FALSE(Shown(bar->_deleteButton));
    EXPECT_EQ(TextOf(bar->_sellingCostText), "5");
    EXPECT_EQ(TextOf(bar->_actionText), "Sell");
    bar->_infoButton->Press();
    EXPECT_EQ(popups->shown, (std::vector<std::pair<std::string, std::string>>{{"2_Pizza", "MiniItemInfoView"}}));

    bar->_sellButton->Press();
    EXPECT_EQ(Coins(), 10 + kSellPrice);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_FALSE(saved->GetData(At(0, 0)->CellId()).has_value());
    EXPECT_TRUE(Occupied(BoardFileCells()).empty());
    EXPECT_EQ(TextOf(bar->_titleText), ItemInfoView::kUndoSaleTitle);
    EXPECT_EQ(TextOf(bar->_descriptionText), ItemInfoView::kUndoSaleDescription);
    ASSERT_TRUE(Shown(bar->_undoButton));
    EXPECT_FALSE(Shown(bar->_sellButton));

    bar->_undoButton->Press();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(IdAt(0, 0), "2_Pizza");
    EXPECT_NE(dynamic_cast<SimpleItem*>(At(0, 0)->BaseItem()), nullptr);
    EXPECT_EQ(selection->CurrentFramedItem(), At(0, 0)->BaseItem());
    EXPECT_EQ(TextOf(bar->_titleText), "Pizza 2");
    EXPECT_TRUE(Shown(bar->_sellButton));
    EXPECT_FALSE(Shown(bar->_undoButton));
    ExpectItemsInPlace();
    ExpectRecordsShown();
    EXPECT_EQ(Errors(log), "");
}

// The balance no longer covers the price (spent since the sale): the shortage offer opens for
// the coins, nothing is taken, and the sale stands: the item does not come back.
TEST_F(InfoBarTest, UndoWithoutTheCoinsShowsTheShortageAndKeepsTheSale) {
    BarScene(0, 0);
    Select(Put("2_Pizza", 0, 0));
    bar->_sellButton->Press();
    ASSERT_EQ(Coins(), kSellPrice);
    rewards->SubtractRewardValue("Coin", 2, false);

    bar->_undoButton->Press();
    EXPECT_EQ(shortage->ids, std::vector<std::string>{"Coin"});
    EXPECT_EQ(Coins(), kSellPrice - 2);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_FALSE(board->UndoSoldItem()) << "the refused undo left the sale open";
    EXPECT_EQ(TextOf(bar->_descriptionText), ItemInfoView::kDefaultDescription);
    EXPECT_FALSE(Shown(bar->_undoButton));
    ExpectRecordsShown();
}

// A deletable item offers delete, never sell; the deletion pays nothing and its undo brings the
// item back. Showing another item makes a deletion final.
TEST_F(InfoBarTest, DeleteWithUndoAndAnotherSelectionMakesItFinal) {
    BarScene(10, 0);
    Select(Put("1_Pizza", 0, 0));
    ASSERT_TRUE(Shown(bar->_deleteButton));
    EXPECT_FALSE(Shown(bar->_sellButton));

    bar->_deleteButton->Press();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(TextOf(bar->_titleText), ItemInfoView::kUndoDeleteTitle);
    bar->_undoButton->Press();
    EXPECT_EQ(IdAt(0, 0), "1_Pizza");
    EXPECT_EQ(Coins(), 10);

    Select(At(0, 0)->BaseItem());
    bar->_deleteButton->Press();
    Select(Put("3_Pizza", 1, 0));
    EXPECT_FALSE(Shown(bar->_undoButton));
    EXPECT_FALSE(board->UndoDeleteItem());
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    ExpectItemsInPlace();
}

// Unwrapping is refused without the gems (shortage offer, the shop's open location); paid, the
// cell holds the plain item at once, selected and saved, and once the wrapping has played out
// the box beside it opens into its wrapped item.
TEST_F(InfoBarTest, UnwrapForTheCostTurnsTheItemPlainAndOpensTheBoxBeside) {
    BarScene(0, kUnwrapPrice - 1);
    Engine::LogCapture log;
    const Engine::Ref<Orvyn::CoreGame::BaseItem> wrapped(Put("2_Pizza", 0, 0, ItemType::Wrapped));
    auto* box = Put("3_Pizza", 0, 1, ItemType::Box);
    ASSERT_NE(dynamic_cast<WrapedItem*>(wrapped.get()), nullptr);
    ASSERT_NE(dynamic_cast<BoxItem*>(box), nullptr);

    Select(box);
    EXPECT_EQ(TextOf(bar->_descriptionText), BoxItem::kDescription);
    EXPECT_FALSE(Shown(bar->_unlockButton));
    EXPECT_FALSE(Shown(bar->_infoButton));

    Select(wrapped.get());
    EXPECT_EQ(TextOf(bar->_descriptionText), "Open the wrap to get Pizza 2 now.");
    ASSERT_TRUE(Shown(bar->_unlockButton));
    EXPECT_EQ(TextOf(bar->_unlockCostText), "3");
    bar->_unlockButton->Press();
    EXPECT_EQ(shortage->ids, std::vector<std::string>{"Gem"});
    EXPECT_EQ(shop->locations, std::vector<std::string>{"WrappedItemOpen"});
    EXPECT_EQ(At(0, 0)->BaseItem(), wrapped.get());

    rewards->AddRewardValue("Gem", 1, false);
    bar->_unlockButton->Press();
    EXPECT_EQ(Gems(), 0);
    auto* plain = dynamic_cast<SimpleItem*>(At(0, 0)->BaseItem());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ItemId(), "2_Pizza");
    EXPECT_EQ(selection->CurrentFramedItem(), plain);
    EXPECT_TRUE(Shown(bar->_sellButton));
    EXPECT_EQ(BoardFileCells()[At(0, 0)->CellId()]->first, static_cast<int>(ItemType::Simple));
    bar->_unlockButton->Press();  // hidden as it is, a second payment buys nothing
    EXPECT_EQ(shortage->ids.size(), 1u);

    Seconds(0.4);
    EXPECT_EQ(At(0, 1)->BaseItem(), box) << "the box opens once the wrapping has played out";
    Seconds(0.5 + BoxItem::kSpawnDelaySeconds);
    EXPECT_NE(dynamic_cast<WrapedItem*>(At(0, 1)->BaseItem()), nullptr);
    EXPECT_EQ(IdAt(0, 1), "3_Pizza");
    EXPECT_FALSE(wrapped) << "the wrapping is gone";
    Seconds(BoxItem::kDestroyDelaySeconds);
    ExpectItemsInPlace();
    ExpectRecordsShown();
    EXPECT_EQ(Errors(log), "");
}

// The countdowns: minutes and seconds under an hour, hours and minutes from one up, ticking
// each second; at zero the bar hides its action text and the recharge panel keeps "00 : 00".
TEST_F(InfoBarTest, CountdownsTickAndEndAtZero) {
    BarScene(0, 0);
    bar->ActiveActionText(true);
    bar->StartTimerForActionText(90);
    EXPECT_EQ(TextOf(bar->_actionText), "01 : 30");
    Seconds(1.02);
    EXPECT_EQ(TextOf(bar->_actionText), "01 : 29");
    bar->StartTimerForActionText(3700);
    EXPECT_EQ(TextOf(bar->_actionText), "01 : 01");
    bar->StartTimerForActionText(0);
    EXPECT_EQ(TextOf(bar->_actionText), "00 : 00");
    EXPECT_FALSE(bar->_actionText->gameObject()->activeSelf());

    panel->SetView(Orvyn::KestrunFramework::ComponentId("Gem"), Orvyn::KestrunFramework::ComponentId("1_Source"));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(bar->IsShown());
    panel->StartTimerForActionText(2);
    Seconds(2.1);
    EXPECT_EQ(TextOf(panel->_timerText), "00 : 00");
    EXPECT_TRUE(panel->_timerText->gameObject()->activeInHierarchy());
    bar->ShowView();
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
