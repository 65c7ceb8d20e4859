/*
 * Runs level strings against the real shipped catalogue instead of a small test one. The first
 * test walks the catalogue's order and generator chains, turns the items into tokens and reads
 * them back; the second reads a level that asks for tiers the catalogue doesn't have. Together
 * they catch an item added without a token as well as a token that leads to a different id.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "board/grid/catalogue_fixture.h"
#include "board/items/data/board_item_data_assets.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "engine/assets/assets.h"
#include "support/source_folders.h"

namespace {

using Orvyn::CoreGame::BoardItemDataHandler;
using Orvyn::CoreGame::BoardItemsDataSO;
using Orvyn::CoreGame::LevelDataRuntimeValidationResult;
using Orvyn::CoreGame::LevelDataSO;
using Orvyn::CoreGame::LevelDataStringParser;

// Level strings against the catalogue the game ships, in a scene as the main scene holds it.
class ShippedCatalogueLevelTest : public board_test::CatalogueTest {
protected:
    BoardItemDataHandler* catalogue = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        // Must come before the scene is built, because the callback loads the catalogue asset by
        // its address under this root.
        Engine::Assets::SetRoot(TestSourceFolders::Assets());
        BuildScene([&] {
            catalogue = Add<BoardItemDataHandler>("BoardItemDataHandler");
            catalogue->boardItemsDataSOs.push_back(Load<BoardItemsDataSO>(Orvyn::CoreGame::kCoreBoardItemsDataAddress));
        });
    }
};

// Every item of the shipped order and generator chains has a token, and that token read as
// a level string gives the item back without a warning: the token vocabulary and the
// catalogue's ids agree.
TEST_F(ShippedCatalogueLevelTest, EveryShippedChainItemRoundTripsThroughALevelString) {
    // Counts the items that made the full trip. Without the minimum at the end, an empty catalogue
    // or a filter that matches nothing would let the loops pass without checking anything.
    std::size_t checked = 0;
    const std::vector<std::string> servableChains = catalogue->GetServableChainCategoryList();
    for (const auto& catalogueAsset : catalogue->GetAllBoardItemDataSO()) {
        for (const auto& chain : catalogueAsset->Categories()) {
            const bool servable = std::find(servableChains.begin(), servableChains.end(), chain->categoryId.stringId) !=
                                  servableChains.end();
            const bool source = catalogue->IsSourceChainCategory(chain->categoryId.stringId);
            // Chains that are neither asked for in orders nor generators are skipped; no token is
            // demanded of them here.
            if (!servable && !source) continue;
            for (const auto& item : chain->ItemDatas()) {
                const std::string& itemId = item->itemId.stringId;
                SCOPED_TRACE(itemId);
                std::string token;
                std::string error;
                ASSERT_TRUE(LevelDataStringParser::TryConvertStringIdToRewardToken(itemId, 1, token, error)) << error;
                // Order chains are asked for by orders; generators are given as level rewards.
                const std::string line = servable ? "1@" + token + ";1.1_1" : "1@9.1_1_1;" + token;
                LevelDataSO level;
                level.levelNo = 1;
                LevelDataRuntimeValidationResult result;
                ASSERT_TRUE(level.TrySetFromCompactLevelString(line, nullptr, result, error)) << error;
                // The message calls front() on the warnings, which is valid only because gtest
                // evaluates the streamed part when the expectation fails, that is, when there is
                // at least one warning.
                EXPECT_TRUE(result.warnings.empty()) << line << ": " << result.warnings.front();
                // Looks where the token was placed: the first order's first item for an order
                // chain, the first level reward for a generator. A chain that is both is tested as
                // an order item. If the reader dropped the item, at() throws instead of reading
                // past the end.
                const std::string read =
                    servable ? level.orderDatas.at(0).itemIds.at(0).stringId : level.rewardDatas.at(0).rewardId.stringId;
                EXPECT_EQ(read, itemId) << line;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 10u);
}

TEST_F(ShippedCatalogueLevelTest, ItemsBeyondTheShippedChainsAreDropped) {
    LevelDataSO level;
    level.levelNo = 3;
    LevelDataRuntimeValidationResult result;
    std::string error;
    // Order 1 asks for 3_Pizza and 5_Honey, which ship. Order 2 asks only for 6_Pizza, which
    // doesn't, and of the tiered level rewards 2_FoodTruck exists while 9_FoodTruck doesn't.
    ASSERT_TRUE(level.TrySetFromCompactLevelString("4@9.1_1_3#9.11_1_5@2.1_2&9@9.1_1_6;1.1_3@5.1_1_2@5.1_1_9", nullptr,
                                                   result, error))
        << error;
    ASSERT_EQ(level.orderDatas.size(), 2u);
    std::vector<std::string> first;
    for (const auto& id : level.orderDatas[0].itemIds) first.push_back(id.stringId);
    EXPECT_EQ(first, (std::vector<std::string>{"3_Pizza", "5_Honey"}));
    // An order that loses its last item stays in the list, empty, and its id is reported as
    // completed. The position and number of the other orders therefore don't shift.
    EXPECT_TRUE(level.orderDatas[1].itemIds.empty());
    EXPECT_EQ(result.autoCompletedOrderIds, std::vector<std::string>{"L3_O2"});
    // Two of the three level rewards remain: the untiered one at index 0 and 2_FoodTruck at index
    // 1. A dropped reward leaves no empty entry behind, unlike an emptied order.
    ASSERT_EQ(level.rewardDatas.size(), 2u);
    EXPECT_EQ(level.rewardDatas[1].rewardId.stringId, "2_FoodTruck");
    EXPECT_EQ(result.warnings,
              (std::vector<std::string>{
                  "Order L3_O2 item token '9.1_1_6' resolves to unavailable board item '6_Pizza' and was removed.",
                  "Order L3_O2 has no valid order items and was marked complete.",
                  "Level reward token '5.1_1_9' resolves to unavailable board item '9_FoodTruck' and was discarded."}));
}

}  // namespace
