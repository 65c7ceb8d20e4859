// The items that pay out on the shipped board, each tapped where it is drawn: a collectable's
// currency and its flying icons, a package's contents, a mystery box's chosen reward.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/guidance/reward_selection_view.h"
#include "board/items/kinds/collectable_item.h"
#include "board/items/kinds/package_item.h"
#include "board/items/kinds/wraped_item.h"
#include "board/items/reward_items_walk.h"

using namespace RewardItemsWalk;

namespace {

constexpr int kTruckCell = 43;

class RewardItemsTapTest : public RewardItemsWalkTest {
protected:
    // Selects the item, then taps it again: what a player does to use it.
    void UseItemAt(int cellId) {
        TapCell(cellId);
        TapCell(cellId);
    }
};

// A pile of 8 gems pays 8 gems and flies five icons; a single shard pays one and flies one.
TEST_F(RewardItemsTapTest, ACollectablePaysItsChainsCurrencyWithAtMostFiveIcons) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source},
              {20, "3_Gem", ItemType::Collectable},
              {22, "1_Gem", ItemType::Collectable}},
             {});
    BootToTheMap();
    OpenTheBoard();
    const long gems = Purse("Gem");

    UseItemAt(20);
    EXPECT_EQ(MostIconsInFlight(0.5), 5);
    Seconds(1.5);
    EXPECT_EQ(Purse("Gem"), gems + 8);
    EXPECT_EQ(CellAt(20)->BaseItem(), nullptr);
    EXPECT_TRUE(SavedCellData(20).is_null()) << "the collected pile is still saved";
    EXPECT_EQ(StoredValue("Gem"), gems + 8);

    UseItemAt(22);
    EXPECT_EQ(MostIconsInFlight(0.5), 1);
    Seconds(1.5);
    EXPECT_EQ(Purse("Gem"), gems + 9);
}

TEST(CollectableIcons, OneToFiveIconsWhateverTheQuantity) {
    const std::vector<std::pair<int, int>> cases{{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {5, 5}, {12, 5}};
    for (const auto& [quantity, icons] : cases)
        EXPECT_EQ(Orvyn::CoreGame::CollectableItem::FlyingIconCount(quantity), icons) << quantity;
}

// The basket holds A {min 2, max 3} and B {min 0, max 5} with 4 drops: every basket the gift
// stack hands out holds two or three A and the rest B, saved with it; each use releases the
// saved list's first id, wrapped, and the last one takes the empty basket away.
TEST_F(RewardItemsTapTest, APackageHoldsItsDrawAndReleasesItInOrder) {
    constexpr int kPackages = 12;
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source}}, std::vector<std::string>(kPackages, "1_HoneyPack"));
    BootToTheMap();
    OpenTheBoard();
    for (int i = 0; i < kPackages; ++i) {
        Click(ButtonUnder(GiftView(), "GiftButton"), kDt);
        Seconds(0.5);
    }
    // The last basket lands and is selected.
    Seconds(1.5);
    const std::vector<int> packages = CellsOf("1_HoneyPack");
    ASSERT_EQ(static_cast<int>(packages.size()), kPackages);
    for (int cellId : packages) {
        auto* package = dynamic_cast<Orvyn::CoreGame::PackageItem*>(CellAt(cellId)->BaseItem());
        ASSERT_NE(package, nullptr);
        const std::vector<std::string>& held = package->ItemsLeft();
        ASSERT_EQ(held.size(), 4u);
        const auto pizzas = std::count(held.begin(), held.end(), "1_Pizza");
        EXPECT_TRUE(pizzas == 2 || pizzas == 3) << pizzas << " pizzas in the basket at " << cellId;
        EXPECT_EQ(std::count(held.begin(), held.end(), "1_Honey"), 4 - pizzas);
        EXPECT_EQ(SavedCellData(cellId)["itemList"].get<std::vector<std::string>>(), held);
    }

    const int cellId = packages.front();
    auto* package = dynamic_cast<Orvyn::CoreGame::PackageItem*>(CellAt(cellId)->BaseItem());
    const std::vector<std::string> held = package->ItemsLeft();
    TapCell(cellId);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto wrappedBefore = Board()->GetEmptySpaceCount();
        TapCell(cellId);
        Seconds(1);
        EXPECT_EQ(Board()->GetEmptySpaceCount(), wrappedBefore - (i + 1 < held.size() ? 1 : 0));
        if (i + 1 < held.size()) {
            EXPECT_EQ(SavedCellData(cellId)["itemList"].get<std::vector<std::string>>(),
                      std::vector<std::string>(held.begin() + static_cast<long>(i) + 1, held.end()));
        }
    }
    // The empty basket left; its cell now holds the last release or stays empty.
    auto* left = CellAt(cellId)->BaseItem();
    EXPECT_TRUE(left == nullptr || left->ItemId() != "1_HoneyPack");
    int wrapped = 0;
    for (const auto& row : Board()->allCellList)
        for (const auto& cell : row.cellList)
            if (dynamic_cast<Orvyn::CoreGame::WrapedItem*>(cell->BaseItem())) ++wrapped;
    EXPECT_EQ(wrapped, 4);
    EXPECT_EQ(static_cast<int>(CellsOf("1_HoneyPack").size()), kPackages - 1);
}

// A saved basket releases what its save holds, in that order, with no new draw.
TEST_F(RewardItemsTapTest, AReloadedPackageReleasesItsSavedList) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source},
              {30, "1_HoneyPack", ItemType::Package, R"(,"itemList":["1_Honey","1_Pizza"])"}},
             {});
    BootToTheMap();
    OpenTheBoard();
    auto* package = dynamic_cast<Orvyn::CoreGame::PackageItem*>(CellAt(30)->BaseItem());
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->ItemsLeft(), (std::vector<std::string>{"1_Honey", "1_Pizza"}));
    UseItemAt(30);
    Seconds(1);
    EXPECT_EQ(SavedCellData(30)["itemList"].get<std::vector<std::string>>(), std::vector<std::string>{"1_Pizza"});
    const std::vector<int> honey = CellsOf("1_Honey");
    ASSERT_EQ(honey.size(), 1u);
    EXPECT_NE(dynamic_cast<Orvyn::CoreGame::WrapedItem*>(CellAt(honey[0])->BaseItem()), nullptr);
    EXPECT_EQ(SavedType(honey[0]), static_cast<int>(ItemType::Wrapped));
}

// The mystery box opens its choice; picking one reward and then another highlights only the
// second, and confirming puts the second in the box's cell and saves it.
TEST_F(RewardItemsTapTest, AMysteryBoxIsReplacedByTheChosenReward) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source}, {31, "1_Mystery Box_Blue", ItemType::RewardSelection}}, {});
    BootToTheMap();
    OpenTheBoard();
    auto* view = game->FindOne<Orvyn::CoreGame::RewardSelectionView>();
    ASSERT_NE(view, nullptr);
    UseItemAt(31);
    Seconds(1);
    ASSERT_TRUE(view->gameObject()->activeInHierarchy()) << "the reward choice did not open";
    ASSERT_EQ(view->_rewardViews.size(), 3u);
    auto* first = view->_rewardViews[0].get();
    auto* second = view->_rewardViews[1].get();
    EXPECT_EQ(first->RewardId(), "3_Pizza");
    EXPECT_EQ(second->RewardId(), "3_Honey");
    EXPECT_FALSE(view->_confirmButton->gameObject()->activeInHierarchy());

    Click(ButtonUnder(first, "RewardButton"), kDt);
    Click(ButtonUnder(second, "RewardButton"), kDt);
    EXPECT_FALSE(first->IsHighlighted());
    EXPECT_TRUE(second->IsHighlighted());
    Click(view->_confirmButton.get(), kDt);
    Seconds(1);
    EXPECT_FALSE(view->gameObject()->activeInHierarchy());
    ASSERT_NE(CellAt(31)->BaseItem(), nullptr);
    EXPECT_EQ(CellAt(31)->BaseItem()->ItemId(), "3_Honey");
    EXPECT_EQ(SavedCellData(31).value("itemId", std::string()), "3_Honey");
    EXPECT_TRUE(CellsOf("1_Mystery Box_Blue").empty());
}

// Closing the choice keeps the box, and a later choice still works.
TEST_F(RewardItemsTapTest, ClosingTheChoiceKeepsTheBox) {
    SaveGame({{kTruckCell, "1_FoodTruck", ItemType::Source}, {31, "1_Mystery Box_Blue", ItemType::RewardSelection}}, {});
    BootToTheMap();
    OpenTheBoard();
    auto* view = game->FindOne<Orvyn::CoreGame::RewardSelectionView>();
    UseItemAt(31);
    Seconds(1);
    Click(ButtonUnder(view->_rewardViews[2].get(), "RewardButton"), kDt);
    Click(ButtonUnder(view, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(view->gameObject()->activeInHierarchy());
    EXPECT_EQ(CellsOf("1_Mystery Box_Blue"), std::vector<int>{31});
    EXPECT_EQ(SavedCellData(31).value("itemId", std::string()), "1_Mystery Box_Blue");
    EXPECT_TRUE(CellsOf("2_Gem").empty());
}

}  // namespace
