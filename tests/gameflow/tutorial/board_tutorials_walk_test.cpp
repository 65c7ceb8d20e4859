// The tutorials of the board's items and bars met on the shipped board: a closed chest opened
// free, a cooling generator recharged free, a bubble popped free, the storage pointed at when
// the board is full, and the experience bar's first level-up; each shown over its drawn target,
// followed by a player's taps and saved as done.

#include <gtest/gtest.h>

#include <string>

#include "board/generators/simple_source_item.h"
#include "board/grid/board_prefabs.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/special_item.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/time/utility.h"
#include "gameflow/tutorial/board_tutorials_walk.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_view.h"

using namespace BoardTutorialsWalk;

namespace {

nlohmann::json Entry(int type, const nlohmann::json& data) { return {{"itemType", type}, {"data", data.dump()}}; }

class BoardItemTutorialsWalkTest : public BoardTutorialsWalkTest {
protected:
    Orvyn::CoreGame::ItemInfoView* InfoBar() const { return View<Orvyn::CoreGame::ItemInfoView>(); }
    std::size_t ItemCount() const {
        std::size_t count = 0;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (cell->BaseItem()) ++count;
        return count;
    }
    // The game's clock before it has started: the device's.
    static double Now() { return Orvyn::CoreGame::Utility::GetTotalSeconds(Engine::Clocks::Device().UtcNow()); }
};

}  // namespace

// A closed timer chest on the board: its tutorial selects it and points at the info bar's free
// button over the dim; the player's tap there opens it without a gem, the chest is saved open,
// and its next tap releases an item.
TEST_F(BoardItemTutorialsWalkTest, AClosedChestIsOpenedFreeByItsTutorial) {
    stillToMeet = {TutorialType::RewardChest};
    SaveLevelAndBoard(2, {{"40", Entry(5, {{"itemId", "1_Timer Spiffy Chest"}})}});
    SavePurse({.gems = 15});
    Engine::LogCapture log;
    BootToTheMap();
    OpenTheBoard();
    auto* chest = dynamic_cast<Orvyn::CoreGame::SpecialItem*>(CellAt(4, 0)->BaseItem());
    ASSERT_NE(chest, nullptr);
    ASSERT_FALSE(chest->IsTimerOver());
    Engine::Button* free = InfoBar()->_freeTutorialButton.get();
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::RewardChest, free->gameObject(), true, "reward_chest"));
    EXPECT_EQ(InfoBar()->SelectedItem(), chest) << "the bar does not describe the chest";
    EXPECT_FALSE(log.Contains("Tutorial not found for type :RewardChest", Engine::LogLevel::Warning));

    TapOn(free, kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::RewardChest));
    Seconds(1);
    EXPECT_TRUE(chest->IsTimerOver()) << "the free tap did not open the chest";
    EXPECT_EQ(Purse("Gem"), 15);
    EXPECT_FALSE(free->gameObject()->activeInHierarchy()) << "the free button stays after the tutorial";
    const std::size_t before = ItemCount();
    TapCell(4, 0);
    Seconds(1);
    EXPECT_EQ(ItemCount(), before + 1) << "the opened chest released nothing";
}

// The food truck's last charge starts its cooldown with the recharge panel shown: its tutorial
// points at the panel's free button; the player's tap recharges the truck without a gem, and
// it drops again.
TEST_F(BoardItemTutorialsWalkTest, ACoolingGeneratorIsRechargedFreeByItsTutorial) {
    stillToMeet = {TutorialType::SourceCoolDown};
    SaveLevelAndBoard(2, {{"43", Entry(2, nlohmann::json::parse(SavedFoodTruck()))}});
    SavePurse({.gems = 15, .energy = 50});
    BootToTheMap();
    OpenTheBoard();
    auto* truck = dynamic_cast<Orvyn::CoreGame::SimpleSourceItem*>(CellAt(4, 3)->BaseItem());
    ASSERT_NE(truck, nullptr);
    // The first tap selects the truck; twelve more spend its charges.
    for (int tap = 0; tap < 13; ++tap) TapCell(4, 3);
    Seconds(0.5);
    ASSERT_FALSE(truck->GetCanSpawn()) << "the last charge did not start the cooldown";
    auto* panel = View<Orvyn::CoreGame::RechargePanelView>();
    ASSERT_NE(panel, nullptr);
    Engine::Button* free = panel->_tutorialFreeButton.get();
    ASSERT_NO_FATAL_FAILURE(
        ExpectShownOver(TutorialType::SourceCoolDown, free->gameObject(), true, "source_cool_down"));

    TapOn(free, kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::SourceCoolDown));
    Seconds(1);
    EXPECT_TRUE(truck->GetCanSpawn()) << "the free tap did not recharge the truck";
    EXPECT_EQ(Purse("Gem"), 15);
    EXPECT_GE(SavedCellData(43).value("remainingSpawnItemCount", -1), 10);
    const std::size_t before = ItemCount();
    TapCell(4, 3);
    Seconds(1);
    EXPECT_EQ(ItemCount(), before + 1) << "the recharged truck drops nothing";
    EXPECT_TRUE(SavedCellData(43).value("canSpawn", false));
}

// A bubble floating on the board: its tutorial selects it and points at the info bar's free
// button; the player's tap pops it without a gem and its item stays on the cell.
TEST_F(BoardItemTutorialsWalkTest, ABubbleIsPoppedFreeByItsTutorial) {
    stillToMeet = {TutorialType::BubbleBlast};
    SaveLevelAndBoard(2, {{"40", Entry(4, {{"itemId", "3_Pizza"}, {"startTime", Now()}, {"canShowAd", false}})}});
    SavePurse({.gems = 15});
    BootToTheMap();
    OpenTheBoard();
    auto* bubble = dynamic_cast<Orvyn::CoreGame::BubbleItem*>(CellAt(4, 0)->BaseItem());
    ASSERT_NE(bubble, nullptr);
    Engine::Button* free = InfoBar()->_freeTutorialButton.get();
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::BubbleBlast, free->gameObject(), true, "bubble_blast"));
    EXPECT_EQ(InfoBar()->SelectedItem(), bubble);

    TapOn(free, kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::BubbleBlast));
    Seconds(1);
    Orvyn::CoreGame::BaseItem* popped = CellAt(4, 0)->BaseItem();
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->ItemId(), "3_Pizza");
    EXPECT_EQ(popped->ItemType(), ItemType::Simple) << "the bubble was not popped";
    EXPECT_EQ(Purse("Gem"), 15);
}

// At level 4 with every cell taken, a generator's tap finds no room: the storage tutorial points
// at the storage bar without dimming the board; the player's drag of a pizza onto the bar puts
// it away and the tutorial is saved as done.
TEST_F(BoardItemTutorialsWalkTest, AFullBoardPointsAtTheStorage) {
    stillToMeet = {TutorialType::Storage};
    nlohmann::json cells = nlohmann::json::object();
    for (int row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row)
        for (int column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column)
            cells[std::to_string(row * 10 + column)] =
                Entry(1, {{"itemId", (row + column) % 2 ? "1_Pizza" : "1_Honey"}});
    cells["43"] = Entry(2, nlohmann::json::parse(SavedFoodTruck()));
    SaveLevelAndBoard(4, cells);
    SavePurse({.energy = 50});
    BootToTheMap();
    OpenTheBoard();
    TapCell(4, 3);
    TapCell(4, 3);
    auto* bar = View<Orvyn::CoreGame::StorageSystem::StorageMiniView>();
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* target = bar->emptyStorageGO && bar->emptyStorageGO->activeInHierarchy()
                                     ? bar->emptyStorageGO.get()
                                     : bar->storageSlotViewList.front()->gameObject();
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::Storage, target, false, "storage"));

    const std::optional<Engine::Vector2> slot = TapPointOf(bar->gameObject());
    ASSERT_TRUE(slot.has_value());
    Drag(ScreenOf(0, 1), *slot);
    Seconds(1);
    EXPECT_TRUE(CellAt(0, 1)->IsEmpty()) << "the dragged pizza did not go into the storage";
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::Storage));
}

// A level-1 player one point short of the experience bar's top collects an experience star: the
// bar fills and its tutorial points at the bar; the tap opens the level-up popup, whose collect
// button the tutorial points at next; that tap levels up.
TEST_F(BoardItemTutorialsWalkTest, TheFirstFullExperienceBarLeadsToTheLevelUp) {
    stillToMeet = {TutorialType::XP};
    SaveLevelAndBoard(2, {{"40", Entry(6, {{"itemId", "1_XP"}})}});
    SavePurse({.xpPoint = 9});
    BootToTheMap();
    OpenTheBoard();
    TapCell(4, 0);
    TapCell(4, 0);
    auto* xp = View<Orvyn::UI::XpView>();
    ASSERT_NE(xp, nullptr);
    Engine::Transform* star = xp->transform()->Find("Star");
    ASSERT_NE(star, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectShownOver(TutorialType::XP, star->gameObject(), true, "xp_bar"));

    TapOn(star->gameObject(), kDt);
    auto* popup = View<Orvyn::UI::ReputationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->gameObject()->activeInHierarchy(); }, 3.0)) << "no level-up popup";
    Seconds(1);
    const std::optional<Engine::Rect> collect = DrawnRectOf(popup->_collectButton->gameObject());
    ASSERT_TRUE(collect.has_value());
    const std::optional<Engine::Rect> hand = DrawnRectOf("HandImage");
    ASSERT_TRUE(hand.has_value()) << "the tutorial does not point at the collect button";
    EXPECT_TRUE(collect->Overlaps(*hand));
    EXPECT_TRUE(TestDrawn::Drawn("Dim 0"));

    TapOn(popup->_collectButton.get(), kDt);
    ASSERT_NO_FATAL_FAILURE(ExpectCompletedAndSaved(TutorialType::XP));
    EXPECT_TRUE(StepUntil([&] { return Purse("XP Level") == 2; }, 3.0)) << "the collect tap did not level up";
}

// A new player's first start opens the board with its orders ready and a chest on it, under the
// first-time tutorial: every tutorial the board, the orders and the level's end ask for is
// there, so none is reported missing (they wait while the first-time tutorial runs).
TEST_F(BoardItemTutorialsWalkTest, ANewPlayersFirstStartFindsEveryTutorialItAsksFor) {
    Engine::LogCapture log;
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    // The developer settings narrow the log to errors outside debug mode; a missing tutorial is
    // a warning.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Click(ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(StepUntil([&] { return TestDrawn::Drawn("HandImage"); }, 5.0))
        << "the first-time tutorial did not show";
    Seconds(3);
    for (const TutorialType type : BoardTutorials()) {
        EXPECT_FALSE(log.Contains(std::string(TutorialManager::kNotFoundLog) + TutorialTypeName(type)))
            << TutorialTypeName(type);
        EXPECT_NE(Tutorials()->GetTutorialByType(type), nullptr) << TutorialTypeName(type) << " is not registered";
    }
    EXPECT_TRUE(Tutorials()->IsTutorialRunning(TutorialType::FTUE));
    for (const TutorialType type : BoardTutorials())
        EXPECT_FALSE(Tutorials()->IsTutorialRunning(type)) << TutorialTypeName(type);
}
