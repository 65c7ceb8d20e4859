/*
 * Checks the board item catalogue against JSON content written under a temporary assets root, and
 * then the gift queue that consults it. The content goes to disk first and the scene is built
 * second, because the catalogue loads its main asset while the scene is being made and builds its
 * indexes when it wakes. The tests then cover known ids, unknown ids with their log lines, content
 * added later with repeated ids, and the walk from an item back to the generators it comes from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "catalogue_fixture.h"
#include "engine/core/log.h"
#include "persistence/gifts/character_data_handler.h"

using namespace Orvyn::CoreGame;
using Requirement = BoardItemDataHandler::SourceChainRequirement;

namespace {

// Each test starts with a freshly woken catalogue over the standard content. The scene owns the
// component, and the pointer is only borrowed.
class BoardItemDataHandlerTest : public board_test::CatalogueTest {
protected:
    BoardItemDataHandler* catalogue = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        // Must come before BuildScene: AddCatalogue loads "catalogue/main" inside the build
        // callback, so files written later would not be found.
        WriteContent();
        BuildScene([&] { catalogue = AddCatalogue(); });
    }
};

TEST_F(BoardItemDataHandlerTest, TheLookUpsAnswerFromTheCatalogueBuiltWhenTheComponentWakes) {
    ASSERT_TRUE(catalogue->GetBaseItemDataSO("2_Pizza"));
    EXPECT_EQ(catalogue->GetBaseItemDataSO("2_Pizza")->level, 2);
    EXPECT_EQ(catalogue->GetBaseItemDataSO("Food Truck", 3)->itemId.stringId, "3_FoodTruck");
    // The fixture writes the same string as category id and category name, so this cannot tell the
    // two apart.
    EXPECT_EQ(catalogue->GetCategoryName("Sauce"), "Sauce");
    EXPECT_EQ(catalogue->GetCategoryByItemId("1_Sauce"), "Sauce");
    EXPECT_EQ(catalogue->GetObtainData("Sauce"), (std::vector<std::string>{"1_Pizza", "3_FoodTruck"}));
    EXPECT_EQ(catalogue->GetPreviousItemId("2_FoodTruck"), "1_FoodTruck");
    // The first item of a chain has no predecessor, and the answer is an empty string.
    EXPECT_EQ(catalogue->GetPreviousItemId("1_FoodTruck"), "");
    EXPECT_EQ(catalogue->GetServableChainCategoryList(), (std::vector<std::string>{"Pizza", "Sauce"}));
    EXPECT_TRUE(catalogue->IsSourceChainCategory("Food Truck"));
    EXPECT_TRUE(catalogue->IsSourceChainCatagory("Food Truck"));
    EXPECT_FALSE(catalogue->IsSourceChainCatagory("Pizza"));
    EXPECT_EQ(catalogue->FindBoardItemsDataSOByCatagoryId("Gem"), catalogue->boardItemsDataSOs.front());

    // Both outputs start with junk values, so the unknown id below proves that a miss overwrites
    // them with "" and 0 instead of leaving the old answer.
    std::string name = "stale";
    std::int32_t level = 9;
    catalogue->SplitItemIdToNameAndLevel("3_FoodTruck", name, level);
    EXPECT_EQ(name, "Food Truck");
    EXPECT_EQ(level, 3);
    catalogue->SplitItemIdToNameAndLevel("9_Nowhere", name, level);
    EXPECT_EQ(name, "");
    EXPECT_EQ(level, 0);

    const auto info = catalogue->GetItemInfo("1_Gem");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->categoryId, "Gem");
    // The fixture writes 1_Gem with itemType 6, which has to come back as Collectable.
    EXPECT_EQ(info->itemType, ItemType::Collectable);
    EXPECT_FALSE(catalogue->GetItemInfo("9_Nowhere"));
}

TEST_F(BoardItemDataHandlerTest, UnknownIdsAnswerNoneAndSayWhy) {
    Engine::LogCapture log;
    std::string categoryId = "stale";
    EXPECT_FALSE(catalogue->TryGetCategoryIdByItemId("9_Nowhere", categoryId));
    EXPECT_EQ(categoryId, "");
    EXPECT_TRUE(log.Contains("No BaseItemDataSO Found for itemId [9_Nowhere]", Engine::LogLevel::Error));

    // Look-ups the game makes with ids of the catalogue itself: a stray id is an error line.
    Engine::Ref<CategoryDataSO> chain;
    EXPECT_FALSE(catalogue->TryGetCategoryDataSO("Soda", chain));
    EXPECT_FALSE(catalogue->GetCategoryDataSO("Soda"));
    EXPECT_FALSE(catalogue->GetBaseItemDataSO("Soda", 1));
    EXPECT_EQ(catalogue->GetCategoryName("Soda"), "");
    EXPECT_TRUE(catalogue->GetObtainData("Soda").empty());
    EXPECT_EQ(catalogue->GetCategoryByItemId("9_Nowhere"), "");
    EXPECT_FALSE(catalogue->FindBoardItemsDataSOByCatagoryId("Soda"));
    // Eight look-ups miss in this test but six error lines are expected, so not every miss logs
    // one. A change to what any of them logs shifts this total.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 6u);
}

TEST_F(BoardItemDataHandlerTest, ARepeatedIdIsAContentErrorAndTheFirstOneStays) {
    Item("Pizza", "7_Pizza", 1, "None", 7);
    Item("Soda", "1_Soda", 1, "None", 1);
    // The event's chain repeats the chain id "Pizza" and the item id "2_Pizza" (its level 7).
    Write("items/2_Pizza_event", R"({"$type":"SimpleItemDataSO","categoryId":"Pizza","itemId":"2_Pizza","level":7})");
    Chain("chains/event_pizza", "Pizza", R"("items/2_Pizza_event","items/7_Pizza")", "");
    Chain("chains/soda", "Soda", R"("items/1_Soda")", "");
    // Soda is a source chain only through this second asset, so the check on it below shows that
    // the source list is extended as well as the items.
    Write("catalogue/event", R"({"$type":"BoardItemsDataSO","categoryDataSOs":["chains/event_pizza","chains/soda"],)"
                             R"("sourceChainCatagoryList":["Soda"]})");

    Engine::LogCapture log;
    catalogue->AddBoardItemsDataSO(Load<BoardItemsDataSO>("catalogue/event"));
    EXPECT_TRUE(log.Contains("[2_Pizza]", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[Pizza]", Engine::LogLevel::Error));
    // Level 2 is the first asset's item; the event's 2_Pizza has level 7 and would show up here if
    // it had won.
    EXPECT_EQ(catalogue->GetBaseItemDataSO("2_Pizza")->level, 2);
    EXPECT_EQ(catalogue->GetCategoryDataSO("Pizza")->address(), "chains/pizza");
    // The repeated chain "Pizza" is refused as a chain, yet its new item 7_Pizza is still indexed.
    EXPECT_TRUE(catalogue->GetBaseItemDataSO("7_Pizza"));
    EXPECT_TRUE(catalogue->GetBaseItemDataSO("1_Soda"));
    EXPECT_TRUE(catalogue->IsSourceChainCategory("Soda"));
    EXPECT_EQ(catalogue->boardItemsDataSOs.size(), 2u);

    // Rebuilding from the grown list gives the same answers.
    catalogue->Init();
    EXPECT_EQ(catalogue->GetBaseItemDataSO("2_Pizza")->level, 2);
    EXPECT_TRUE(catalogue->GetBaseItemDataSO("1_Soda"));
}

// For 1_Sauce the walk goes to 1_Pizza, whose chain comes from 3_FoodTruck, and also straight to
// 3_FoodTruck; Food Truck must appear once. 1_LoopA leads to 1_LoopB and back, so the walk has to
// remember where it has been or it would not end.
TEST_F(BoardItemDataHandlerTest, TheSourceChainsOfAnItemAreEachListedOnceAndACycleEnds) {
    const struct {
        std::string itemId;
        std::vector<std::string> chains;
    } cases[] = {
        {"2_FoodTruck", {"Food Truck"}},  // its own chain is a source chain
        {"2_Pizza", {"Food Truck"}},
        {"1_Sauce", {"Food Truck"}},  // two roads, one chain
        {"1_LoopA", {}},              // chains obtained from each other
        {"9_Nowhere", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(catalogue->GetSourceChainCategoryIdsForItem(c.itemId), c.chains) << c.itemId;
}

// A requirement names the exact generator and not just its chain: Pizza is obtained from
// 3_FoodTruck, hence level 3. An item that is itself in a source chain requires itself, as
// 2_FoodTruck does at level 2.
TEST_F(BoardItemDataHandlerTest, TheGeneratorsNeededForAnItemAreEachListedOnceWithTheirLevel) {
    const Requirement truck3{"Food Truck", "3_FoodTruck", 3};
    const struct {
        std::string itemId;
        std::vector<Requirement> requirements;
    } cases[] = {
        {"1_Pizza", {truck3}},
        {"1_Sauce", {truck3}},  // through Pizza and directly
        {"2_FoodTruck", {{"Food Truck", "2_FoodTruck", 2}}},
        {"1_LoopB", {}},
        {"9_Nowhere", {}},
    };
    for (const auto& c : cases) {
        const auto found = catalogue->GetSourceChainRequirementsForItem(c.itemId);
        // The sizes must match before the loop, which indexes the expected list by the positions
        // found.
        ASSERT_EQ(found.size(), c.requirements.size()) << c.itemId;
        for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], c.requirements[i]) << c.itemId;
    }
}

// Builds its scene inside the test, because the gift queue has to be made in the same scene build
// as the catalogue it consults.
class GiftQueueCatalogueTest : public board_test::CatalogueTest {};

TEST_F(GiftQueueCatalogueTest, TheGiftQueueChecksItsItemsAgainstTheCatalogue) {
    WriteContent();
    Orvyn::Persistence::CharacterDataHandler* gifts = nullptr;
    BuildScene([&] {
        AddCatalogue();
        gifts = Add<Orvyn::Persistence::CharacterDataHandler>("CharacterDataHandler");
    });
    // Capturing starts after the scene has woken, so the warning below comes from SetData.
    Engine::LogCapture log;
    gifts->SetData(R"({"giftRewardList":["3_FoodTruck","9_Nowhere"]})");
    // The unknown id keeps its place in the queue but is swapped for 1_Gem, with a warning, so the
    // player's gift count stays at two.
    EXPECT_EQ(gifts->GetGiftRewardList(), (std::vector<std::string>{"3_FoodTruck", "1_Gem"}));
    EXPECT_TRUE(log.Contains("[9_Nowhere]", Engine::LogLevel::Warning));
    EXPECT_TRUE(gifts->IsAnySourceItemAvailableForCategory("Food Truck"));
}

}  // namespace
