// The generators of the shipped game played with a finger: the food truck and the apiary tapped
// where the camera draws them, their drops merged, the truck's cooldown skipped on the recharge
// panel, and every step read back from the saved files.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/generators/new_simple_source_item.h"
#include "board/generators/simple_source_item.h"
#include "board/guidance/common_energy_animation.h"
#include "board/guidance/cool_down_timer_effect.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/guidance/timer.h"
#include "board/input/item_frame_handler.h"
#include "engine/input/input_injector.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Cell;

namespace {

class GeneratorWalkTest : public BoardWalkTest {
protected:

    // A returning player's board: the truck with `charges` of its 12, the apiary, a purse.
    static void SaveBoard(int charges) {
        const std::string truck = SavedFoodTruck(charges);
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", truck}};
        cells["45"] = {{"itemType", 2}, {"data", R"({"itemId":"1_Apiary"})"}};
        SaveLevelAndBoard(2, cells);
        SavePurse();
    }

    // Where the board holds each item id, once the drops have landed.
    std::vector<std::pair<int, std::string>> Cells(const std::string& itemId) const {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem() && cell->BaseItem()->ItemId() == itemId) found.emplace_back(cell->CellId(), itemId);
        return found;
    }
    static int SavedCount(const std::string& itemId) {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        int count = 0;
        if (!record || !record->contains("boardData")) return 0;
        for (const auto& [key, cell] : (*record)["boardData"].items()) {
            if (!cell.is_object()) continue;
            const auto data = nlohmann::json::parse(cell["data"].get<std::string>(), nullptr, false);
            count += data.value("itemId", std::string()) == itemId ? 1 : 0;
        }
        return count;
    }
};

}  // namespace

// The truck tapped where it is drawn (once to select it, then to use it) drops a pizza beside
// it for one energy and saves both; pizzas keep coming until two equal ones stand on the board,
// and a drag merges them. The saved file tells the same after a new start.
TEST_F(GeneratorWalkTest, TappingTheFoodTruckDropsPizzasThatMerge) {
    SaveBoard(12);
    BootToTheMap();
    OpenTheBoard();
    auto* truck = dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(CellAt(4, 3)->BaseItem());
    ASSERT_NE(truck, nullptr);
    const long energy = Purse("Energy");

    TapCell(4, 3);
    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(Purse("Energy"), energy - 1);
    EXPECT_EQ(truck->PlayerData().remainingSpawnItemCount, 11);
    EXPECT_EQ(Cells("1_Pizza").size() + Cells("2_Pizza").size(), 1u);
    EXPECT_EQ(SavedCellData(43).value("remainingSpawnItemCount", -1), 11);
    EXPECT_EQ(SavedCount("1_Pizza") + SavedCount("2_Pizza"), 1);

    int taps = 1;
    while (Cells("1_Pizza").size() < 2 && taps < 11) {
        TapCell(4, 3);
        ++taps;
    }
    Seconds(1);
    ASSERT_GE(Cells("1_Pizza").size(), 2u) << "eleven taps gave fewer than two small pizzas";
    EXPECT_EQ(Purse("Energy"), energy - taps);
    const int before2 = static_cast<int>(Cells("2_Pizza").size());
    const auto pizzas = Cells("1_Pizza");
    const int from = pizzas[0].first;
    const int to = pizzas[1].first;
    DragCell(from / 10, from % 10, to / 10, to % 10);
    Seconds(1.5);
    ASSERT_NE(CellAt(to / 10, to % 10)->BaseItem(), nullptr);
    EXPECT_EQ(CellAt(to / 10, to % 10)->BaseItem()->ItemId(), "2_Pizza");
    EXPECT_EQ(static_cast<int>(Cells("2_Pizza").size()), before2 + 1);
    EXPECT_EQ(SavedCount("2_Pizza"), before2 + 1);
    EXPECT_EQ(SavedCellData(43).value("remainingSpawnItemCount", -1), 12 - taps);
}

// The apiary is a weighted generator: its tap drops honey and saves its draw statistics and its
// place in the cool-down table.
TEST_F(GeneratorWalkTest, TappingTheApiaryDropsHoneyAndSavesItsStatistics) {
    SaveBoard(12);
    BootToTheMap();
    OpenTheBoard();
    auto* apiary = dynamic_cast<Orvyn::CoreGame::NewSimpleSourceItem*>(CellAt(4, 5)->BaseItem());
    ASSERT_NE(apiary, nullptr) << "the apiary is not a weighted generator";
    const long energy = Purse("Energy");
    TapCell(4, 5);
    TapCell(4, 5);
    TapCell(4, 5);
    Seconds(1);
    EXPECT_EQ(Purse("Energy"), energy - 2);
    EXPECT_EQ(Cells("1_Honey").size() + Cells("2_Honey").size(), 2u);
    const nlohmann::json saved = SavedCellData(45);
    const auto statistics = nlohmann::json::parse(saved.value("aIPlayerData", std::string()), nullptr, false);
    EXPECT_EQ(statistics.value("totalSpawnCount", -1), 2);
    const auto timer = nlohmann::json::parse(saved.value("timerData", std::string()), nullptr, false);
    EXPECT_EQ(timer.value("itemCount", -1), 2);
}

// The truck's twelfth tap spends its last charge and starts its cooldown: the recharge panel takes the info bar's place
// with the price of the time left; its skip button, tapped where it is drawn, pays the gems
// and the truck drops again.
TEST_F(GeneratorWalkTest, TheRechargePanelsSkipEndsTheCooldown) {
    SaveBoard(12);
    BootToTheMap();
    OpenTheBoard();
    auto* truck = dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(CellAt(4, 3)->BaseItem());
    ASSERT_NE(truck, nullptr);
    TapCell(4, 3);
    for (int i = 0; i < 12; ++i) TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(SavedCellData(43).value("remainingSpawnItemCount", -1), 0);
    EXPECT_FALSE(SavedCellData(43).value("canSpawn", true));
    ASSERT_FALSE(truck->GetCanSpawn());
    auto* panel = game->FindOne<Orvyn::CoreGame::RechargePanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    const int price = truck->GetCurrentSkipCost();
    EXPECT_GT(price, 0);
    EXPECT_EQ(panel->_skipCostText->text(), std::to_string(price));
    const long gems = Purse("Gem");
    ASSERT_GE(gems, price);

    // The cooling truck shows its clock in its energy icon's place.
    Orvyn::CoreGame::Timer* clock = truck->_timer.get();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(clock->_coolDownTimerEffect, nullptr) << "the truck's clock has no closing effect";
    ASSERT_NE(clock->_energyAnimation, nullptr) << "the truck has no energy icon";
    EXPECT_TRUE(clock->IsTimerOn());
    EXPECT_FALSE(clock->_energyAnimation->gameObject()->activeInHierarchy());

    Click(ButtonUnder(panel, "SkipButton"), kDt);
    Engine::Step(kDt);
    EXPECT_TRUE(clock->_coolDownTimerEffect->IsPlaying()) << "the clock went without its closing effect";
    Seconds(1);
    EXPECT_FALSE(clock->_coolDownTimerEffect->IsPlaying());
    EXPECT_FALSE(clock->IsTimerOn());
    EXPECT_TRUE(clock->_energyAnimation->gameObject()->activeInHierarchy()) << "the energy icon did not come back";
    EXPECT_EQ(Purse("Gem"), gems - price);
    EXPECT_TRUE(truck->GetCanSpawn());
    EXPECT_GE(truck->PlayerData().remainingSpawnItemCount, 10);
    const int pizzas = static_cast<int>(Cells("1_Pizza").size() + Cells("2_Pizza").size());
    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(static_cast<int>(Cells("1_Pizza").size() + Cells("2_Pizza").size()), pizzas + 1);
    EXPECT_TRUE(SavedCellData(43).value("canSpawn", false));
}
