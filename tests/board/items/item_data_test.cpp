/*
 * Writes a small item catalogue as JSON files into a temporary assets root, loads it through
 * DataAssets and checks what the typed assets answer. A catalogue lists chains by address and a
 * chain lists its items the same way, so loading the top file leads to the rest. Addresses that
 * lead nowhere are left out with a warning while their neighbours stay usable. The files must be
 * written before the catalogue is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/items/data/base_item_data_so.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/collectable_item_data_so.h"
#include "board/items/data/simple_item_data_so.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "foundation/values/ranges.h"
#include "support/engine_fixture.h"

using namespace Orvyn::CoreGame;

namespace {

class ItemDataTest : public EngineTest {
protected:
    Engine::ScopedAssetsRoot root;

    void SetUp() override {
        EngineTest::SetUp();
        // DataAssets is shared by the whole process, so it is emptied before the board's types are
        // registered and again in TearDown, keeping one test's assets out of the next.
        Engine::DataAssets::Clear();
        RegisterBoardItemDataAssets();
    }
    void TearDown() override {
        Engine::DataAssets::Clear();
        EngineTest::TearDown();
    }
    // The address is the path below data/ without its ending: "items/gem/1_gem" becomes
    // data/items/gem/1_gem.json.
    void Write(const std::string& address, const std::string& json) {
        ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json));
    }
    // Two addresses, items/pizza/missing and items/nowhere, have no file on purpose. Soda is
    // likewise named as servable without having a chain.
    void WritePizzaCatalogue() {
        Write(
            "items/pizza/1_pizza",
            R"({"$type":"SimpleItemDataSO","categoryId":"Pizza","itemId":"1_Pizza","itemType":1,"nextItemId":"2_Pizza","level":1,"itemName":"Slice","sellingCost":{"rewardId":"Coin","quantity":1}})");
        Write(
            "items/pizza/2_pizza",
            R"({"$type":"SimpleItemDataSO","categoryId":"Pizza","itemId":"2_Pizza","itemType":1,"nextItemId":"None","level":2,"itemName":"Pie"})");
        Write(
            "items/gem/1_gem",
            R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"1_Gem","itemType":6,"level":1,"quantity":10})");
        Write(
            "items/pizza_chain",
            R"({"$type":"CategoryDataSO","categoryId":"Pizza","categoryName":"Pizza","baseItemDatas":["items/pizza/1_pizza","items/pizza/2_pizza","items/pizza/missing"],"obtainFromIds":["1_FoodTruck"]})");
        Write(
            "items/gem_chain",
            R"({"$type":"CategoryDataSO","categoryId":"Gem","categoryName":"Gems","baseItemDatas":["items/gem/1_gem"]})");
        Write(
            "items/catalogue",
            R"({"$type":"BoardItemsDataSO","categoryDataSOs":["items/pizza_chain","items/gem_chain","items/nowhere"],"sourceChainCatagoryList":["Food Truck"],"servableChainCatagoryList":["Pizza","Soda"]})");
    }
};

TEST_F(ItemDataTest, OnlyTheFourGeneratorTypesAreSourceTypes) {
    // The range runs past the four expected codes on both sides, so a type wrongly counted as a
    // source shows up with its number.
    for (int code = 0; code <= 30; ++code) {
        const bool source = code == 2 || code == 10 || code == 11 || code == 13;
        EXPECT_EQ(BaseItemDataSO::IsSourceItem(static_cast<ItemType>(code)), source) << code;
    }
}

TEST_F(ItemDataTest, RangesHoldBothEnds) {
    const IntRange range{3, 5};
    EXPECT_TRUE(range.IsInRange(3));
    EXPECT_TRUE(range.IsInRange(5));
    EXPECT_FALSE(range.IsInRange(2));
    EXPECT_FALSE(range.IsInRange(6));
}

TEST_F(ItemDataTest, TheCatalogueFindsChainsAndItemsAndLeavesOutWhatItCannotRead) {
    WritePizzaCatalogue();
    // The capture starts before the load, so that warnings given while the files are read are
    // caught.
    Engine::LogCapture log;
    auto catalogue = Engine::DataAssets::Load<BoardItemsDataSO>("items/catalogue");
    ASSERT_TRUE(catalogue);
    // Three chains are listed and two have a file, so two remain.
    EXPECT_EQ(catalogue->Categories().size(), 2u);
    EXPECT_TRUE(log.Contains("items/nowhere", Engine::LogLevel::Warning));

    EXPECT_EQ(catalogue->GetCategoryName("Gem"), "Gems");
    // Soda has no chain and therefore no name, yet the servable list below still returns it: that
    // list is handed out as written and not checked against the chains.
    EXPECT_EQ(catalogue->GetCategoryName("Soda"), std::nullopt);
    EXPECT_EQ(catalogue->GetCategoryByItemId("2_Pizza"), "Pizza");
    EXPECT_EQ(catalogue->GetCategoryByItemId("9_Pizza"), std::nullopt);
    EXPECT_FALSE(catalogue->GetCategorySOByItemId("9_Pizza"));
    EXPECT_EQ(catalogue->GetSourceChainCategoryList(), std::vector<std::string>{"Food Truck"});
    EXPECT_EQ(catalogue->GetServableChainCategoryList(), (std::vector<std::string>{"Pizza", "Soda"}));
    EXPECT_TRUE(catalogue->IsSourceChainCategory("Food Truck"));
    EXPECT_FALSE(catalogue->IsSourceChainCategory("Pizza"));

    auto pizza = catalogue->GetCategorySOByCategoryId("Pizza");
    ASSERT_TRUE(pizza);
    EXPECT_EQ(pizza->ItemDatas().size(), 2u);
    EXPECT_TRUE(log.Contains("items/pizza/missing", Engine::LogLevel::Warning));
    EXPECT_EQ(pizza->GetObtainItemList(), std::vector<std::string>{"1_FoodTruck"});
    EXPECT_EQ(pizza->GetPreviousItemId("2_Pizza"), "1_Pizza");
    // The first item of a chain has no predecessor, which is told by an empty string and not by
    // nullopt as in the lookups above.
    EXPECT_EQ(pizza->GetPreviousItemId("1_Pizza"), "");
    // The same lookup takes a level, as here, or an item id, as in the next test; level 2 finds
    // 2_Pizza.
    ASSERT_TRUE(pizza->GetBaseItemDataSO(2));
    EXPECT_EQ(pizza->GetBaseItemDataSO(2)->itemId.stringId, "2_Pizza");
}

TEST_F(ItemDataTest, ItemAssetsReadTheirFieldsAndDescribeThemselvesByTheirChain) {
    WritePizzaCatalogue();
    auto catalogue = Engine::DataAssets::Load<BoardItemsDataSO>("items/catalogue");
    ASSERT_TRUE(catalogue);
    auto first = catalogue->GetCategorySOByCategoryId("Pizza")->GetBaseItemDataSO("1_Pizza");
    auto last = catalogue->GetCategorySOByCategoryId("Pizza")->GetBaseItemDataSO("2_Pizza");
    auto gem = catalogue->GetCategorySOByCategoryId("Gem")->GetBaseItemDataSO("1_Gem");
    ASSERT_TRUE(first && last && gem);

    // The "$type" in the file picks the class, so the cast succeeds for a pizza written as
    // SimpleItemDataSO.
    auto* slice = dynamic_cast<const SimpleItemDataSO*>(first.get());
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->itemType, ItemType::Simple);
    EXPECT_EQ(slice->sellingCost.rewardId.stringId, "Coin");
    EXPECT_EQ(slice->sellingCost.quantity, 1);
    EXPECT_FALSE(slice->IsMaxLevel());
    // The text "None" as next item ends a chain just as a missing field does for the gem below.
    EXPECT_TRUE(last->IsMaxLevel());
    EXPECT_FALSE(slice->SpawnItemList().has_value());
    EXPECT_EQ(last->GetDescription(), "Pizza Level 2.");
    // The text starts with the chain's name, "Gems", and not its id, "Gem", so the item must be
    // able to reach its chain. A collectable adds a sentence with its quantity, here 10.
    EXPECT_EQ(gem->GetDescription(), "Gems Level 1. Tap to collect 10 Gems.");
    // Fields the file leaves out keep their defaults: no next item, no bubble.
    EXPECT_TRUE(gem->IsMaxLevel());
    EXPECT_FALSE(gem->bubbleData.canBubbleGenerate);
}

}  // namespace
