/*
 * Reads compact level strings with item checks that find the catalogue and the retired-item
 * payload in the current scene. One test builds a scene with both and follows a level from parsing
 * to its difficulty and reward lookups; the other leaves the catalogue out and shows that items
 * are then kept with a warning. The difference matters: an item known to be missing is removed,
 * while one that can't be checked stays.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include "board/grid/catalogue_fixture.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_item_checks.h"
#include "content/formats/scene_level_item_checks.h"

namespace {

using Orvyn::CoreGame::CatalogueAnswer;
using Orvyn::CoreGame::LevelDataRuntimeValidationResult;
using Orvyn::CoreGame::LevelDataSO;
using Orvyn::CoreGame::SceneLevelItemChecks;

// The content-source payload as the scene holds it: retires the Sauce chain from level 4.
class RetiringPayload final : public Orvyn::KestrunFramework::CustomBehaviour,
                              public Orvyn::CoreGame::IRuntimeRemovedItemIds {
public:
    // The threshold is inclusive: level 4 gets the retired id, level 3 an empty set.
    std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t coreLevel) const override {
        if (coreLevel >= 4) return {"1_Sauce"};
        return {};
    }
};

class SceneLevelReadTest : public board_test::CatalogueTest {};

// The level manager's read: tiered items checked against the scene's catalogue, retired
// items taken from the payload component.
TEST_F(SceneLevelReadTest, ReadsAgainstTheScenesCatalogueAndPayload) {
    WriteContent();
    BuildScene([&] {
        AddCatalogue();
        Add<RetiringPayload>("GameContentSourceParser");
    });
    const SceneLevelItemChecks checks;
    // The test catalogue's Pizza chain holds tier 2 but not tier 3, which is what the level string
    // below relies on.
    EXPECT_EQ(checks.FindBoardItem("2_Pizza"), CatalogueAnswer::Known);
    EXPECT_EQ(checks.FindBoardItem("3_Pizza"), CatalogueAnswer::Unknown);

    LevelDataSO level;
    level.levelNo = 4;
    LevelDataRuntimeValidationResult result;
    std::string error;
    // Token 9.1_1_2 resolves to 2_Pizza and stays; 9.1_1_3 resolves to 3_Pizza and is dropped with
    // a warning. Reading still succeeds, because an unavailable item is no syntax error.
    ASSERT_TRUE(level.TrySetFromCompactLevelString("2@9.1_1_2#9.1_1_3;1.1_3", nullptr, result, error)) << error;
    ASSERT_EQ(level.orderDatas.size(), 1u);
    ASSERT_EQ(level.orderDatas[0].itemIds.size(), 1u);
    EXPECT_EQ(level.orderDatas[0].itemIds[0].stringId, "2_Pizza");
    EXPECT_EQ(result.warnings, std::vector<std::string>{
                                   "Order L4_O1 item token '9.1_1_3' resolves to unavailable board item '3_Pizza' and was removed."});
    EXPECT_EQ(checks.GetRemovedItemIdsForLevel(4), std::unordered_set<std::string>{"1_Sauce"});

    // Difficulty is the catalogue level of each item, 8 for the hard chains, 0 for unknown ids.
    Orvyn::CoreGame::OrderData order;
    // Added by hand beside the order L4_O1 that the reader named, so that the lookups by id have
    // two orders to tell apart.
    order.orderId = "L4_O9";
    order.itemIds = {Orvyn::KestrunFramework::ComponentId("2_Pizza"), Orvyn::KestrunFramework::ComponentId("2_SeaFood"),
                     Orvyn::KestrunFramework::ComponentId("7_Calzone")};
    level.orderDatas.push_back(order);
    EXPECT_EQ(order.GetOrderItemsDifficulties(), (std::vector<std::int32_t>{2, 8, 0}));
    // The sum over the order's items, 2+8+0=10. With the 2 of L4_O1's single pizza the whole level
    // comes to 12; an id that no order has counts as 0.
    EXPECT_EQ(level.GetOrderDifficulty("L4_O9"), 10);
    EXPECT_EQ(level.GetOrderDifficulty("L4_O1"), 2);
    EXPECT_EQ(level.GetOrderDifficulty("nope"), 0);
    EXPECT_EQ(level.GetAllOrderDifficulty(), 12);
    // The level string gave this order no reward, so the Leaf found here is the default filled in
    // on reading. An unknown order id yields a null pointer, so callers must test the result
    // before using it.
    ASSERT_NE(level.GetOrderCoreRewardData("L4_O1"), nullptr);
    EXPECT_EQ(level.GetOrderCoreRewardData("L4_O1")->at(0).rewardId.stringId, "Leaf");
    EXPECT_EQ(level.GetOrderCoreRewardData("nope"), nullptr);
}

TEST_F(SceneLevelReadTest, WithoutCatalogueTieredItemsAreKeptWithAWarning) {
    // Created before any scene exists and used again after one is built. The same object then
    // answers NoCatalogue instead of LookupFailed, so the scene is looked up at the time of the
    // call, not on construction.
    const SceneLevelItemChecks checks;
    EXPECT_EQ(checks.FindBoardItem("2_Pizza"), CatalogueAnswer::LookupFailed);  // no scene library at all
    BuildScene([&] { Add<RetiringPayload>("GameContentSourceParser"); });
    EXPECT_EQ(checks.FindBoardItem("2_Pizza"), CatalogueAnswer::NoCatalogue);
    EXPECT_TRUE(checks.GetRemovedItemIdsForLevel(3).empty());

    LevelDataSO level;
    level.levelNo = 2;
    LevelDataRuntimeValidationResult result;
    std::string error;
    ASSERT_TRUE(level.TrySetFromCompactLevelString("2@9.1_1_2;1.1_3", nullptr, result, error));
    EXPECT_EQ(level.orderDatas[0].itemIds[0].stringId, "2_Pizza");
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Order L2_O1 item token '9.1_1_2' could not validate tier availability because "
                                       "BoardItemDataHandler is unavailable."});
}

}  // namespace
