// The shipped board's less common item kinds, met as a player meets them, with taps and drags
// where they are drawn: a box that a merge beside it opens into a wrapped item, a wrapped item
// paid open, the store that hands out wrapped items, the ice box that breaks and leaves a
// mystery box, the mystery box's reward picked in its choice, and the bee meadow that the choice
// gives, which drops honey by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/guidance/discovery_prefabs.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/new_discoverd_source_popup.h"
#include "board/guidance/reward_selection_view.h"
#include "board/items/kinds/automatic_static_source_item.h"
#include "board/items/kinds/box_item.h"
#include "board/items/kinds/simple_item.h"
#include "board/items/kinds/wraped_item.h"
#include "board/items/reward_items_walk.h"
#include "engine/assets/sprites.h"
#include "scenes/board_screen_report.h"

using namespace RewardItemsWalk;

namespace {

constexpr int kTruckCell = 43;

class ItemKindsWalkTest : public RewardItemsWalkTest {
protected:
    template <class Kind>
    Kind* KindAt(int cellId) const {
        return dynamic_cast<Kind*>(CellAt(cellId)->BaseItem());
    }
    int WrappedOnTheBoard() const {
        int wrapped = 0;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (dynamic_cast<Orvyn::CoreGame::WrapedItem*>(cell->BaseItem())) ++wrapped;
        return wrapped;
    }
    void Drag(int fromCell, int toCell) {
        DragCell(fromCell / 10, fromCell % 10, toCell / 10, toCell % 10);
        Seconds(0.5);
    }
    // Selects the item, then taps it again: what a player does to use it.
    void UseItemAt(int cellId) {
        TapCell(cellId);
        TapCell(cellId);
    }
};

// As on a new player's bottom rows: a honey box beside a wrapped honey, and a pizza box on the
// box's other side. A honey dropped on the wrapped honey merges with it, which opens the honey
// box into a wrapped honey; paying that one open makes it a plain honey, which opens the pizza
// box next to it.
TEST_F(ItemKindsWalkTest, AMergeBesideABoxOpensItAndAnUnwrapOpensTheNext) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source},
              {70, "2_Pizza", ItemType::Box, R"(,"spawnItemType":3)"},
              {80, "1_Honey", ItemType::Box, R"(,"spawnItemType":3)"},
              {81, "1_Honey", ItemType::Wrapped},
              {83, "1_Honey", ItemType::Simple}},
             {});
    BootToTheMap();
    OpenTheBoard();
    ASSERT_NE(KindAt<Orvyn::CoreGame::BoxItem>(80), nullptr);
    ASSERT_NE(KindAt<Orvyn::CoreGame::WrapedItem>(81), nullptr);
    // The report for a driver from outside (--drawn) names what the player sees: the closed box,
    // whose honey is hidden, as a box, and the wrapped honey as wrapped.
    const auto reported = [](int cellId) {
        for (const auto& cell : Orvyn::CoreGame::BoardScreenReport::Cells())
            if (cell.row * 10 + cell.column == cellId) return cell.shown;
        return std::string("no cell");
    };
    EXPECT_EQ(reported(80), Orvyn::CoreGame::BoardScreenReport::kBox);
    EXPECT_EQ(reported(81), std::string(Orvyn::CoreGame::BoardScreenReport::kWrapped) + "1_Honey");
    EXPECT_EQ(reported(83), "1_Honey");

    Drag(83, 81);
    EXPECT_EQ(CellAt(81)->BaseItem()->ItemId(), "2_Honey") << "the honey did not merge with the wrapped honey";
    Seconds(1.5);
    auto* opened = KindAt<Orvyn::CoreGame::WrapedItem>(80);
    ASSERT_NE(opened, nullptr) << "the merge beside the box did not open it";
    EXPECT_EQ(opened->ItemId(), "1_Honey");
    EXPECT_EQ(SavedType(80), static_cast<int>(ItemType::Wrapped));
    EXPECT_EQ(reported(80), std::string(Orvyn::CoreGame::BoardScreenReport::kWrapped) + "1_Honey");
    EXPECT_NE(KindAt<Orvyn::CoreGame::BoxItem>(70), nullptr) << "a box two cells away opened too";

    const long gems = Purse("Gem");
    TapCell(80);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    ASSERT_NE(bar, nullptr);
    // The bar's picture square shows the selected item.
    ASSERT_NE(bar->_itemImage, nullptr);
    EXPECT_TRUE(bar->_itemImage->gameObject()->activeInHierarchy());
    EXPECT_EQ(bar->_itemImage->sprite(), Engine::Sprites::Get("items/1_Honey").get());
    ASSERT_TRUE(bar->_unlockButton->gameObject()->activeInHierarchy()) << "the wrapped honey offers no unwrap";
    EXPECT_EQ(bar->_unlockCostText->text(), "3");
    Click(bar->_unlockButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(Purse("Gem"), gems - 3);
    auto* plain = KindAt<Orvyn::CoreGame::SimpleItem>(80);
    ASSERT_NE(plain, nullptr) << "the paid wrap did not open";
    EXPECT_EQ(plain->ItemId(), "1_Honey");
    EXPECT_EQ(SavedType(80), static_cast<int>(ItemType::Simple));
    EXPECT_EQ(StoredValue("Gem"), gems - 3);
    auto* nextBox = KindAt<Orvyn::CoreGame::WrapedItem>(70);
    ASSERT_NE(nextBox, nullptr) << "the unwrap beside the pizza box did not open it";
    EXPECT_EQ(nextBox->ItemId(), "2_Pizza");
    EXPECT_EQ(SavedType(70), static_cast<int>(ItemType::Wrapped));
}

// The cold store hands out wrapped treats for energy; the ice box, on its last stack, gives its
// two items and breaks, leaving a mystery box in its cell; the box's choice puts the bee meadow
// there, which greets the player once as a new source and then drops honey around itself with
// no tap and no energy.
TEST_F(ItemKindsWalkTest, AnIceBoxBreaksIntoAMysteryBoxWhoseChosenMeadowDropsHoneyByItself) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source},
              {76, "1_Cold Storage", ItemType::StaticWrappedSource,
               R"(,"remainingItemSpawn":[],"coolDownStartTime":0.0,"coolDownCount":0,"canSpawn":false)"},
              {30, "1_Fridge", ItemType::Breakable,
               R"(,"currentStackIndex":1,"stacksRemainCount":[0,2],"lastItemSpawnTime":0.0)"}},
             {});
    BootToTheMap();
    OpenTheBoard();
    const long energy = Purse("Energy");

    UseItemAt(76);
    Seconds(1);
    EXPECT_EQ(WrappedOnTheBoard(), 1) << "the cold store handed out no wrapped treat";
    EXPECT_EQ(Purse("Energy"), energy - 1);

    TapCell(30);
    TapCell(30);
    Seconds(0.5);
    ASSERT_EQ(CellAt(30)->BaseItem()->ItemId(), "1_Fridge") << "the ice box broke a stack early";
    TapCell(30);
    Seconds(1.5);
    EXPECT_EQ(Purse("Energy"), energy - 3);
    EXPECT_TRUE(CellsOf("1_Fridge").empty()) << "the ice box did not break on its last item";
    ASSERT_NE(CellAt(30)->BaseItem(), nullptr);
    ASSERT_EQ(CellAt(30)->BaseItem()->ItemId(), "1_Mystery Box_Blue") << "the break left no mystery box";
    EXPECT_EQ(SavedCellData(30).value("itemId", std::string()), "1_Mystery Box_Blue");

    auto* choice = game->FindOne<Orvyn::CoreGame::RewardSelectionView>();
    ASSERT_NE(choice, nullptr);
    UseItemAt(30);
    Seconds(1);
    ASSERT_TRUE(choice->gameObject()->activeInHierarchy()) << "the mystery box opened no choice";
    Orvyn::CoreGame::RewardView* meadow = nullptr;
    for (const auto& entry : choice->_rewardViews)
        if (entry && entry->RewardId() == "1_Bee") meadow = entry.get();
    ASSERT_NE(meadow, nullptr) << "the choice does not offer the bee meadow";
    Click(ButtonUnder(meadow, "RewardButton"), kDt);
    EXPECT_TRUE(meadow->IsHighlighted());
    // The meadow's first drop comes a second after it lands, into a free cell of its ring.
    const std::vector<int> before = CellsOf("1_Honey");
    const long energyBefore = Purse("Energy");
    Click(choice->_confirmButton.get(), kDt);
    Seconds(0.5);
    ASSERT_NE(KindAt<Orvyn::CoreGame::AutomaticStaticSourceItem>(30), nullptr)
        << "the chosen meadow is not on the board";
    EXPECT_EQ(SavedType(30), static_cast<int>(ItemType::AutomaticStaticSimpleSource));

    auto* popup = game->FindOne<Orvyn::CoreGame::NewDiscoverdSourcePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "the first meadow opened no new-source popup";
    EXPECT_EQ(popup->ShownSourceId(), "1_Bee");
    Click(ButtonUnder(popup, Orvyn::CoreGame::DiscoveryPrefabs::kContinueButton), kDt);
    Seconds(1);

    Seconds(1);
    const std::vector<int> after = CellsOf("1_Honey");
    ASSERT_EQ(after.size(), before.size() + 1) << "the meadow dropped nothing by itself";
    EXPECT_EQ(Purse("Energy"), energyBefore) << "the meadow's drop cost energy";
    for (int cellId : after) {
        if (std::find(before.begin(), before.end(), cellId) != before.end()) continue;
        EXPECT_TRUE(std::abs(cellId / 10 - 3) <= 1 && cellId % 10 <= 1) << "the meadow's honey landed at " << cellId;
    }
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "the meadow greeted the player again";
}

}  // namespace
