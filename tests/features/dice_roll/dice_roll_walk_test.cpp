// The dice roll met in the shipped game, its manager, record and configuration placed by its
// scene part with the shipped sample content: a run saved mid-way, an order served on the merge
// board paying dice by its tier total into the saved record.

#include <gtest/gtest.h>

#include <string>

#include "board/items/reward_items_walk.h"
#include "content/orders/normal_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/assets/data_assets.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_event_manager.h"

using namespace RewardItemsWalk;
using namespace Orvyn::Feature::DiceRollEvent;

namespace {

class DiceRollWalkTest : public RewardItemsWalkTest {
protected:
    // The shipped run 1 (27 February to 9 March 2026) holds the walks' clock; introduced already.
    static void SaveRecord(std::int32_t dice) {
        nlohmann::json record{{"id", 1},           {"dice", dice},        {"notes", 0},
                              {"announced", true}, {"intorduced", true},  {"completed", false},
                              {"over", false},     {"playerTile", 1},     {"currentMultiplier", 1}};
        WriteGameData(DiceRollDataManager::kDataId, record.dump());
    }
    static void SaveLevel(std::int32_t level) {
        auto record = ReadGameData("CoreGamePlayDataManager");
        ASSERT_TRUE(record.has_value());
        (*record)["levelData"]["levelNo"] = level;
        WriteGameData("CoreGamePlayDataManager", record->dump());
    }
};

TEST_F(DiceRollWalkTest, AServedOrderPaysDiceByItsTierTotalIntoTheSavedRecord) {
    diceRollOff = false;
    // The player met the event's tutorials: its start popup does not hold a hand over the map.
    for (const auto tutorial : {Orvyn::CoreGame::Tutorials::TutorialType::DiceRollIntro,
                                Orvyn::CoreGame::Tutorials::TutorialType::DiceRollButton,
                                Orvyn::CoreGame::Tutorials::TutorialType::DiceRollRewardRoad})
        alsoCompleted.push_back(tutorial);
    SaveGame({}, {});
    ASSERT_NO_FATAL_FAILURE(SaveLevel(6));
    SaveRecord(3);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    auto* manager = View<DiceRollEventManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsEventRunningRightNow()) << "the shipped run 1 holds the walks' clock";
    ASSERT_NE(manager->CurrentRemoteDate(), std::nullopt);
    EXPECT_EQ(manager->CurrentRemoteDate()->eventId, 1);
    EXPECT_EQ(manager->Board().Tiles().size(), 24u);
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());

    auto* orders = View<Orvyn::CoreGame::OrderSystem::NormalOrderHandler>();
    auto* levels = View<Orvyn::CoreGame::ICoreLevelManager>();
    ASSERT_TRUE(orders && levels && !orders->Orders().empty());
    const Orvyn::CoreGame::OrderData order = orders->Orders().front()->orderData;
    const std::optional<Orvyn::Foundation::RewardData> dice = manager->eventData->GetRewardAccordingToOrder(
        order.GetOrderDifficulty());
    ASSERT_TRUE(dice) << "the shipped table pays every tier total";
    EXPECT_EQ(manager->OrderExtraFor(order)->quantity, dice->quantity) << "the card shows the dice it pays";
    Seconds(1);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dice_roll") / "board_orders_with_dice.png"));
    levels->Serve(order.orderId, Orvyn::CoreGame::ServeKind::Normal);
    Seconds(1);
    const auto saved = ReadGameData(DiceRollDataManager::kDataId);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["dice"].get<int>(), 3 + dice->quantity);
    EXPECT_EQ((*saved)["id"].get<int>(), 1);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dice_roll") / "board_after_serve.png"));
}

}  // namespace
