// The shipped board's chest, basket and idle hint, played with a finger: taps go in through the
// input injector where the camera draws the cells, and what happens is read back from the board,
// the saved file and a new start.

#include <gtest/gtest.h>

#include <string>

#include "board/guidance/item_merge_hint_manager.h"
#include "board/guidance/single_item_finder.h"
#include "board/guidance/two_mergable_item_finder.h"
#include "board/items/kinds/special_item.h"
#include "board/items/kinds/static_simple_source_item.h"
#include "engine/input/input_injector.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

class ChestAndHintWalkTest : public BoardWalkTest {
protected:
    // The starting board's chest and basket.
    static constexpr std::int32_t kChestRow = 6, kChestColumn = 0;
    static constexpr std::int32_t kBasketRow = 6, kBasketColumn = 6;

    void TapCell(std::int32_t row, std::int32_t column) {
        const Engine::Vector3 at =
            Engine::Camera::main()->WorldToScreenPoint(Board()->GetSellByRowAndColumn(row, column)->WorldPosition());
        Engine::InputInjector::Tap({at.x, at.y});
        Engine::Step(kDt);
        Engine::Step(kDt);
    }
    template <class Kind>
    Kind* At(std::int32_t row, std::int32_t column) const {
        auto* cell = Board()->GetSellByRowAndColumn(row, column);
        return cell ? dynamic_cast<Kind*>(cell->BaseItem()) : nullptr;
    }
    std::int32_t Energy() const {
        auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        return rewards ? rewards->GetRewardValue("Energy") : -1;
    }
    Orvyn::CoreGame::ItemMergeHintManager* Hints() const {
        return game->FindOne<Orvyn::CoreGame::ItemMergeHintManager>();
    }
};

// A new player's board holds the chest and the basket. Two taps on the closed chest select and
// open it, and it counts down through a new start; two taps on the basket release one of its
// items for one energy.
TEST_F(ChestAndHintWalkTest, TheStartingChestOpensAndTheBasketReleases) {
    BootToTheMap();
    OpenTheBoard();
    auto* chest = At<Orvyn::CoreGame::SpecialItem>(kChestRow, kChestColumn);
    auto* basket = At<Orvyn::CoreGame::StaticSimpleSourceItem>(kBasketRow, kBasketColumn);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(chest->RemainingSpawnItemCount(), 3);
    EXPECT_EQ(basket->RemainingSpawnItemCount(), 5);

    TapCell(kChestRow, kChestColumn);
    EXPECT_FALSE(chest->IsCountingDown());
    TapCell(kChestRow, kChestColumn);
    EXPECT_TRUE(chest->IsCountingDown());
    EXPECT_NE(chest->PlayerData().clickedTime, 0);

    const std::int32_t energy = Energy();
    ASSERT_GT(energy, 0);
    const std::int32_t empty = Board()->GetEmptySpaceCount();
    TapCell(kBasketRow, kBasketColumn);
    TapCell(kBasketRow, kBasketColumn);
    Seconds(1);
    EXPECT_EQ(basket->RemainingSpawnItemCount(), 4);
    EXPECT_EQ(Board()->GetEmptySpaceCount(), empty - 1);
    EXPECT_EQ(Energy(), energy - 1);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    chest = At<Orvyn::CoreGame::SpecialItem>(kChestRow, kChestColumn);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsCountingDown());
    EXPECT_EQ(At<Orvyn::CoreGame::StaticSimpleSourceItem>(kBasketRow, kBasketColumn)->RemainingSpawnItemCount(), 4);
}

// Left alone, the shipped board points at a pair that merges; a touch takes the hint away.
TEST_F(ChestAndHintWalkTest, AnIdleBoardHintsAtTheChestWhileTheOrdersHoldThePairsUntilTouched) {
    BootToTheMap();
    OpenTheBoard();
    auto* hints = Hints();
    ASSERT_NE(hints, nullptr) << "the board root has no merge hints";
    EXPECT_FALSE(hints->IsItemHintRunning());
    Seconds(hints->_delayHint + 0.5);
    ASSERT_TRUE(hints->IsItemHintRunning());
    // Level 1's orders hold one of the two small pizzas and one of the two small honeys, so no
    // pair is free to merge: the hint falls to the closed chest.
    EXPECT_EQ(dynamic_cast<Orvyn::CoreGame::TwoMergableItemFinder*>(hints->CurrentItemFinder()), nullptr);
    EXPECT_NE(dynamic_cast<Orvyn::CoreGame::SingleItemFinder*>(hints->CurrentItemFinder()), nullptr);

    TapCell(0, 0);
    EXPECT_FALSE(hints->IsItemHintRunning());
}

}  // namespace
