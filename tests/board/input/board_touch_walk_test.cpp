// The merge board of the shipped game played with a finger: presses, drags and releases go in
// through the input injector at the screen points where the camera draws the cells, and the
// info bar's buttons are tapped where they are drawn. What the board shows is checked against
// the saved board file after each sequence.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_prefabs.h"
#include "board/guidance/item_info_view.h"
#include "board/input/item_frame_handler.h"
#include "engine/input/input_injector.h"
#include "engine/ui/text.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_trigger_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "scenes/board_screen_report.h"
#include "support/shipped_game/board_walk.h"
#include "ui/sound/sound_handler.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Cell;
using Orvyn::CoreGame::ItemInfoView;

namespace {

struct Seed {
    std::int32_t row;
    std::int32_t column;
    const char* itemId;
    ItemType type;
};

// The board as it reads, cell id to item id and kind.
using BoardPicture = std::map<std::int32_t, std::pair<std::string, int>>;

class BoardTouchWalkTest : public BoardWalkTest {
protected:
    static constexpr int kDragSteps = 8;

    // A returning player's saved game: the level, the board's cells and a purse to pay with.
    static void SaveBoard(const std::vector<Seed>& seeds) {
        nlohmann::json cells = nlohmann::json::object();
        for (const Seed& seed : seeds) {
            nlohmann::json data{{"itemId", seed.itemId}};
            if (seed.type == ItemType::Box) data["spawnItemType"] = static_cast<int>(ItemType::Wrapped);
            cells[std::to_string(seed.row * 10 + seed.column)] = {{"itemType", static_cast<int>(seed.type)},
                                                                  {"data", data.dump()}};
        }
        SaveLevelAndBoard(2, cells);
        SavePurse();
    }
    void OpenTheSavedBoard() {
        BootToTheMap();
        OpenTheBoard();
        ASSERT_NE(Board(), nullptr);
        ASSERT_NE(Bar(), nullptr) << "the board has no info bar";
    }

    Cell* CellAt(std::int32_t row, std::int32_t column) const { return Board()->GetSellByRowAndColumn(row, column); }
    Orvyn::CoreGame::BaseItem* ItemAt(std::int32_t row, std::int32_t column) const {
        Cell* cell = CellAt(row, column);
        return cell ? cell->BaseItem() : nullptr;
    }
    ItemType TypeAt(std::int32_t row, std::int32_t column) const {
        auto* item = ItemAt(row, column);
        return item ? item->ItemType() : ItemType::None;
    }
    ItemInfoView* Bar() const { return game->FindOne<ItemInfoView>(); }
    Orvyn::CoreGame::BaseItem* Selected() const {
        auto* frame = game->FindOne<Orvyn::CoreGame::ItemFrameHandler>();
        return frame ? frame->currentFramedItem.get() : nullptr;
    }

    // Where the camera draws the cell's centre, as a pointer position.
    Engine::Vector2 ScreenOf(std::int32_t row, std::int32_t column) const {
        const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(CellAt(row, column)->WorldPosition());
        return {at.x, at.y};
    }
    static void TapAt(const Engine::Vector2& point) {
        Engine::InputInjector::Tap(point);
        Engine::Step(kDt);
        Engine::Step(kDt);
    }
    void TapCell(std::int32_t row, std::int32_t column) { TapAt(ScreenOf(row, column)); }
    // A finger pressed at one point, moved to the other in steps, one frame each, and lifted.
    static void DragBetween(const Engine::Vector2& from, const Engine::Vector2& to) {
        Engine::InputInjector::PointerDown(from);
        Engine::Step(kDt);
        for (int step = 1; step <= kDragSteps; ++step) {
            const float t = static_cast<float>(step) / kDragSteps;
            Engine::InputInjector::PointerMove(from + (to - from) * t);
            Engine::Step(kDt);
        }
        Engine::InputInjector::PointerUp(to);
        Engine::Step(kDt);
    }
    void DragCell(std::int32_t fromRow, std::int32_t fromColumn, std::int32_t toRow, std::int32_t toColumn) {
        DragBetween(ScreenOf(fromRow, fromColumn), ScreenOf(toRow, toColumn));
    }
    Engine::Button* BarButton(const std::string& name) const { return ButtonUnder(Bar(), name); }
    bool Showing(const std::string& name) const {
        Engine::Button* button = BarButton(name);
        return button && button->gameObject()->activeInHierarchy();
    }
    std::string Title() const { return Bar()->_titleText->text(); }
    std::string Description() const { return Bar()->_descriptionText->text(); }

    BoardPicture Shown() const {
        BoardPicture picture;
        for (const auto& row : Board()->allCellList)
            for (const auto& cell : row.cellList)
                if (auto* item = cell->BaseItem())
                    picture[cell->CellId()] = {item->ItemId(), static_cast<int>(item->ItemType())};
        return picture;
    }
    static BoardPicture Saved() {
        BoardPicture picture;
        const auto record = ReadGameData("CoreGamePlayDataManager");
        if (!record || !record->contains("boardData") || !(*record)["boardData"].is_object()) return picture;
        for (const auto& [id, cell] : (*record)["boardData"].items()) {
            if (!cell.is_object()) continue;
            const nlohmann::json data = nlohmann::json::parse(cell["data"].get<std::string>(), nullptr, false);
            picture[std::stoi(id)] = {data.value("itemId", std::string()), cell["itemType"].get<int>()};
        }
        return picture;
    }
    // Once every move has landed, the saved file holds what the board shows, and a new start
    // on it shows the same.
    void ExpectTheSavedBoardIsShown() {
        Seconds(1.5);
        const BoardPicture shown = Shown();
        EXPECT_EQ(Saved(), shown);
        Restart();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
        OpenTheBoard();
        EXPECT_EQ(Shown(), shown) << "a new start shows another board";
    }
    bool Sounding(Orvyn::UI::SoundType type) const {
        auto* sounds = game->FindOne<Orvyn::UI::SoundHandler>();
        const auto* sound = sounds ? sounds->FindSound(type) : nullptr;
        if (!sound) return false;
        const auto state = sound->eventInstance().getPlaybackState();
        return state == Engine::AudioPlaybackState::Starting || state == Engine::AudioPlaybackState::Playing;
    }
};

const std::vector<Seed> kTwoPizzasBesideABox = {{1, 3, "1_Pizza", ItemType::Simple},
                                                {1, 4, "1_Pizza", ItemType::Simple},
                                                {2, 4, "3_Pizza", ItemType::Box},
                                                {0, 0, "1_Honey", ItemType::Simple}};

}  // namespace

// A tap on an item selects it: the frame stands on its cell and the info bar names it with its
// price; a second tap keeps it selected and punches the frame again. A tap on another item
// moves the selection; a tap on an empty cell keeps it.
TEST_F(BoardTouchWalkTest, ATapSelectsAndASecondTapPunchesTheFrameAgain) {
    BootToTheMap();
    OpenTheBoard();
    EXPECT_EQ(Description(), ItemInfoView::kDefaultDescription);
    EXPECT_EQ(Selected(), nullptr);

    TapCell(1, 3);
    ASSERT_EQ(Selected(), ItemAt(1, 3));
    EXPECT_EQ(Title(), "Pizza Slice");
    EXPECT_TRUE(Showing("SellButton"));
    EXPECT_EQ(Bar()->_sellingCostText->text(), "1");
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "board_selected_item.png"));
    auto* frame = game->FindOne<Orvyn::CoreGame::ItemFrameHandler>();
    ASSERT_TRUE(frame->_currentFrameTransform->gameObject()->activeSelf());
    EXPECT_EQ(Engine::Vector2(frame->_currentFrameTransform->position()), Engine::Vector2(CellAt(1, 3)->WorldPosition()));
    Seconds(1);
    const float rest = Orvyn::CoreGame::ItemFrameHandler::kRestScale;
    ASSERT_FLOAT_EQ(frame->_currentFrameTransform->localScale().x, rest);
    TapCell(1, 3);
    EXPECT_EQ(Selected(), ItemAt(1, 3));
    EXPECT_NE(frame->_currentFrameTransform->localScale().x, rest) << "the second tap did not punch the frame";
    Seconds(1);
    EXPECT_FLOAT_EQ(frame->_currentFrameTransform->localScale().x, rest);

    TapCell(1, 5);
    EXPECT_EQ(Selected(), ItemAt(1, 5));
    EXPECT_EQ(Title(), "Honey Drop");
    TapCell(3, 3);
    EXPECT_EQ(Selected(), ItemAt(1, 5)) << "a tap on an empty cell changed the selection";
    EXPECT_EQ(Title(), "Honey Drop");
}

namespace {

struct MergeCase {
    const char* name;
    const char* itemId;
    const char* nextId;
    bool bonusExperience;
    Orvyn::UI::SoundType sound;
};

class MergeTouchWalkTest : public BoardTouchWalkTest, public ::testing::WithParamInterface<MergeCase> {};

}  // namespace

// Two equal items dragged together become the next item on the target cell, selected; a result
// of level 6 or above adds "1_XP" in the nearest empty cell. The merge raises the merge task
// once with the value 1 and plays the merge sound of the merged items' level.
TEST_P(MergeTouchWalkTest, DraggingAnItemOntoAnEqualOneMergesThem) {
    const MergeCase merge = GetParam();
    SaveBoard({{3, 2, merge.itemId, ItemType::Simple}, {3, 3, merge.itemId, ItemType::Simple}});
    OpenTheSavedBoard();
    auto* tasks = game->FindOne<Orvyn::Foundation::TaskEngine>();
    ASSERT_NE(tasks, nullptr);
    std::vector<Orvyn::Foundation::MergeItemTriggerData> merges;
    const Engine::ScopedConnection heard =
        tasks->ConnectAction(Orvyn::Foundation::TaskID::Merge, [&](const Orvyn::Foundation::BaseTaskTriggerData& data) {
            if (const auto* raised = dynamic_cast<const Orvyn::Foundation::MergeItemTriggerData*>(&data))
                merges.push_back(*raised);
        });

    DragCell(3, 2, 3, 3);
    ASSERT_NE(ItemAt(3, 3), nullptr);
    EXPECT_EQ(ItemAt(3, 3)->ItemId(), merge.nextId);
    EXPECT_EQ(ItemAt(3, 2), nullptr);
    EXPECT_EQ(Selected(), ItemAt(3, 3));
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].value, 1);
    EXPECT_EQ(merges[0].itemId, merge.nextId);
    EXPECT_TRUE(Sounding(merge.sound));
    EXPECT_EQ(Items()->GetItemCountByItemId("1_XP"), merge.bonusExperience ? 1 : 0);
    if (merge.bonusExperience) {
        // The target's ring starts above it.
        ASSERT_NE(ItemAt(2, 3), nullptr);
        EXPECT_EQ(ItemAt(2, 3)->ItemId(), "1_XP");
    }
    ExpectTheSavedBoardIsShown();
}

INSTANTIATE_TEST_SUITE_P(
    Chains, MergeTouchWalkTest,
    ::testing::Values(MergeCase{"pizza", "1_Pizza", "2_Pizza", false, Orvyn::UI::SoundType::Merge_1Tier},
                      MergeCase{"honey_to_level_6", "5_Honey", "6_Honey", true, Orvyn::UI::SoundType::Merge_5Tier}),
    [](const auto& info) { return std::string(info.param.name); });

// An item dropped on a different one pushes it aside into the first free cell of the ring
// around the target (the cell above), not into the cell the item came from.
TEST_F(BoardTouchWalkTest, ADropOnAnotherItemPushesItIntoTheRingsFirstFreeCell) {
    BootToTheMap();
    OpenTheBoard();
    ASSERT_EQ(ItemAt(0, 4), nullptr);
    DragCell(1, 5, 1, 4);
    ASSERT_NE(ItemAt(1, 4), nullptr);
    EXPECT_EQ(ItemAt(1, 4)->ItemId(), "1_Honey");
    ASSERT_NE(ItemAt(0, 4), nullptr);
    EXPECT_EQ(ItemAt(0, 4)->ItemId(), "1_Pizza");
    EXPECT_EQ(ItemAt(1, 5), nullptr);
    EXPECT_EQ(Selected(), ItemAt(1, 4));
    ExpectTheSavedBoardIsShown();
}

// On a full board there is nowhere to push to: the two items trade places.
TEST_F(BoardTouchWalkTest, OnAFullBoardTheTwoItemsTradePlaces) {
    std::vector<Seed> full;
    for (std::int32_t row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row)
        for (std::int32_t column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column)
            full.push_back({row, column, (row + column) % 2 ? "1_Honey" : "1_Pizza", ItemType::Simple});
    SaveBoard(full);
    OpenTheSavedBoard();
    ASSERT_EQ(Board()->GetEmptySpaceCount(), 0);
    DragCell(4, 4, 4, 5);
    Seconds(1);
    EXPECT_EQ(ItemAt(4, 5)->ItemId(), "1_Pizza");
    EXPECT_EQ(ItemAt(4, 4)->ItemId(), "1_Honey");
    EXPECT_EQ(Selected(), ItemAt(4, 5));
    EXPECT_EQ(Board()->GetEmptySpaceCount(), 0);
    ExpectTheSavedBoardIsShown();
}

namespace {

enum class DropPlace { Box, OtherWrapped, OffTheBoard };

struct RefusedCase {
    const char* name;
    DropPlace place;
};

class RefusedDropWalkTest : public BoardTouchWalkTest, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// A drop that no rule takes (on a box, on a wrapped item of another id, off the board) sends
// the item back into its cell, selected, and writes nothing.
TEST_P(RefusedDropWalkTest, TheItemGoesBackAndNothingIsWritten) {
    SaveBoard({{3, 3, "1_Pizza", ItemType::Simple},
               {3, 4, "2_Honey", ItemType::Box},
               {4, 3, "2_Pizza", ItemType::Wrapped}});
    OpenTheSavedBoard();
    Orvyn::CoreGame::BaseItem* pizza = ItemAt(3, 3);
    const std::string savedBefore = SavedCells();
    Engine::Vector2 to;
    switch (GetParam().place) {
        case DropPlace::Box: to = ScreenOf(3, 4); break;
        case DropPlace::OtherWrapped: to = ScreenOf(4, 3); break;
        case DropPlace::OffTheBoard: {
            const Engine::DrawList frame = Engine::DrawListBuilder::Build();
            const Engine::DrawCommand* top = frame.Find("TopBar");
            ASSERT_NE(top, nullptr);
            to = {top->rect.center().x, static_cast<float>(Engine::Screen::height()) - top->rect.center().y};
            break;
        }
    }
    DragBetween(ScreenOf(3, 3), to);
    Seconds(1);
    EXPECT_EQ(ItemAt(3, 3), pizza);
    EXPECT_EQ(pizza->transform()->position(), CellAt(3, 3)->WorldPosition());
    EXPECT_EQ(Selected(), pizza);
    EXPECT_EQ(TypeAt(3, 4), ItemType::Box);
    EXPECT_EQ(TypeAt(4, 3), ItemType::Wrapped);
    EXPECT_EQ(SavedCells(), savedBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedDropWalkTest,
                         ::testing::Values(RefusedCase{"on_a_box", DropPlace::Box},
                                           RefusedCase{"on_another_wrapped_item", DropPlace::OtherWrapped},
                                           RefusedCase{"off_the_board", DropPlace::OffTheBoard}),
                         [](const auto& info) { return std::string(info.param.name); });

// A merge beside a box opens it: 0.7 s later its cell holds the wrapped item of the box's id,
// which the saved file keeps; a second merge beside it meanwhile changes nothing.
TEST_F(BoardTouchWalkTest, AMergeBesideABoxOpensItIntoAWrappedItem) {
    std::vector<Seed> seeds = kTwoPizzasBesideABox;
    seeds.push_back({2, 5, "1_Honey", ItemType::Simple});
    seeds.push_back({3, 5, "1_Honey", ItemType::Simple});
    SaveBoard(seeds);
    OpenTheSavedBoard();
    // The second merge lands a third of a second after the first, while the box opens.
    DragCell(1, 3, 1, 4);
    ASSERT_EQ(ItemAt(1, 4)->ItemId(), "2_Pizza");
    DragCell(3, 5, 2, 5);
    ASSERT_EQ(ItemAt(2, 5)->ItemId(), "2_Honey");
    Seconds(0.2);
    EXPECT_EQ(TypeAt(2, 4), ItemType::Box) << "the box opened early";
    Seconds(0.25);
    ASSERT_EQ(TypeAt(2, 4), ItemType::Wrapped);
    EXPECT_EQ(ItemAt(2, 4)->ItemId(), "3_Pizza");
    Seconds(1);
    EXPECT_EQ(Items()->GetItemCountByItemId("3_Pizza"), 1) << "the box opened twice";
    EXPECT_EQ(Saved()[24], (std::pair<std::string, int>{"3_Pizza", static_cast<int>(ItemType::Wrapped)}));
    ExpectTheSavedBoardIsShown();
}

// The info bar's unlock button on a selected wrapped item takes its price and leaves the plain
// item of the same id in its cell, selected.
TEST_F(BoardTouchWalkTest, TheUnlockButtonUnwrapsTheSelectedItem) {
    SaveBoard({{2, 4, "2_Pizza", ItemType::Wrapped}, {0, 0, "1_Honey", ItemType::Simple}});
    OpenTheSavedBoard();
    TapCell(2, 4);
    ASSERT_EQ(Selected(), ItemAt(2, 4));
    EXPECT_EQ(Description(), "Open the wrap to get Two Slices now.");
    ASSERT_TRUE(Showing("UnlockButton"));
    EXPECT_EQ(Bar()->_unlockCostText->text(), "5");
    const long gems = Purse("Gem");
    Click(BarButton("UnlockButton"), kDt);
    Seconds(1.5);
    EXPECT_EQ(Purse("Gem"), gems - 5);
    ASSERT_EQ(TypeAt(2, 4), ItemType::Simple);
    EXPECT_EQ(ItemAt(2, 4)->ItemId(), "2_Pizza");
    EXPECT_EQ(Selected(), ItemAt(2, 4));
    EXPECT_TRUE(Showing("SellButton"));
    ExpectTheSavedBoardIsShown();
}

// Sell pays the price and offers undo; undo brings the item back into its cell, selected, and
// takes the coins back. Selling again and selecting another item makes the sale final.
TEST_F(BoardTouchWalkTest, SellAndUndoDriveTheInfoBar) {
    SaveBoard({{2, 2, "3_Pizza", ItemType::Simple}, {0, 0, "1_Honey", ItemType::Simple}});
    OpenTheSavedBoard();
    const long coins = Purse("Coin");
    TapCell(2, 2);
    ASSERT_TRUE(Showing("SellButton"));
    EXPECT_EQ(Bar()->_sellingCostText->text(), "4");
    Click(BarButton("SellButton"), kDt);
    Seconds(1);
    EXPECT_EQ(ItemAt(2, 2), nullptr);
    EXPECT_EQ(Purse("Coin"), coins + 4);
    EXPECT_EQ(Title(), ItemInfoView::kUndoSaleTitle);
    ASSERT_TRUE(Showing("UndoButton"));
    EXPECT_EQ(Saved().count(22), 0u);

    Click(BarButton("UndoButton"), kDt);
    Seconds(1);
    ASSERT_NE(ItemAt(2, 2), nullptr);
    EXPECT_EQ(ItemAt(2, 2)->ItemId(), "3_Pizza");
    EXPECT_EQ(Selected(), ItemAt(2, 2));
    EXPECT_EQ(Purse("Coin"), coins);
    EXPECT_EQ(Saved().count(22), 1u);

    Click(BarButton("SellButton"), kDt);
    Seconds(1);
    TapCell(0, 0);
    EXPECT_EQ(Title(), "Honey Drop") << Title();
    EXPECT_FALSE(Showing("UndoButton"));
    EXPECT_EQ(Purse("Coin"), coins + 4);
    ExpectTheSavedBoardIsShown();
    EXPECT_EQ(Items()->GetItemCountByItemId("3_Pizza"), 0);
}

// A deletable item offers delete instead of sell; delete pays nothing and offers undo, which
// restores the item.
TEST_F(BoardTouchWalkTest, DeleteAndUndoDriveTheInfoBar) {
    SaveBoard({{2, 2, "2_Honey", ItemType::Simple}, {0, 0, "1_Pizza", ItemType::Simple}});
    OpenTheSavedBoard();
    auto* catalogue = game->FindOne<Orvyn::CoreGame::BoardItemDataHandler>();
    ASSERT_NE(catalogue, nullptr);
    auto asset = catalogue->GetBaseItemDataSO("2_Honey");
    ASSERT_TRUE(asset);
    // Content that marks the item deletable.
    asset->isDeletable = true;
    const long coins = Purse("Coin");
    TapCell(2, 2);
    ASSERT_TRUE(Showing("DeleteButton"));
    EXPECT_FALSE(Showing("SellButton"));
    Click(BarButton("DeleteButton"), kDt);
    Seconds(1);
    EXPECT_EQ(ItemAt(2, 2), nullptr);
    EXPECT_EQ(Title(), ItemInfoView::kUndoDeleteTitle);
    EXPECT_EQ(Purse("Coin"), coins);
    Click(BarButton("UndoButton"), kDt);
    Seconds(1);
    ASSERT_NE(ItemAt(2, 2), nullptr);
    EXPECT_EQ(ItemAt(2, 2)->ItemId(), "2_Honey");
    EXPECT_EQ(Selected(), ItemAt(2, 2));

    Click(BarButton("DeleteButton"), kDt);
    Seconds(1);
    TapCell(0, 0);
    EXPECT_FALSE(Showing("UndoButton"));
    asset->isDeletable = false;
    ExpectTheSavedBoardIsShown();
    EXPECT_EQ(Items()->GetItemCountByItemId("2_Honey"), 0);
}

// Every button the bar shows is where a tap reaches it: nothing of the board or the screens
// lies over the bar.
TEST_F(BoardTouchWalkTest, TheInfoBarsButtonsTakeTapsWhereTheyAreDrawn) {
    SaveBoard({{2, 2, "3_Pizza", ItemType::Simple}, {2, 4, "2_Pizza", ItemType::Wrapped}});
    OpenTheSavedBoard();
    for (const auto& [row, column, button] :
         std::vector<std::tuple<int, int, const char*>>{{2, 2, "SellButton"}, {2, 4, "UnlockButton"}, {2, 2, "InfoButton"}}) {
        TapCell(row, column);
        Engine::Button* shown = BarButton(button);
        ASSERT_TRUE(shown && shown->gameObject()->activeInHierarchy()) << button;
        const std::optional<Engine::Vector2> point = TapPointOf(shown->gameObject());
        ASSERT_TRUE(point) << button << " is not drawn";
        EXPECT_TRUE(TapReaches(shown, *point, kDt)) << "a tap on " << button << " lands on " << PathOf(HitAt(*point).top);
    }
}

// What the executable reports for a driver from outside (--drawn): each cell of the open board
// where its item is drawn, with what the player sees there; nothing once the board is closed.
TEST_F(BoardTouchWalkTest, TheScreenReportTellsWhereEachCellsItemIsDrawn) {
    BootToTheMap();
    EXPECT_TRUE(Orvyn::CoreGame::BoardScreenReport::Cells().empty()) << "a report of a board that is not open";
    OpenTheBoard();
    const auto cells = Orvyn::CoreGame::BoardScreenReport::Cells();
    ASSERT_EQ(static_cast<int>(cells.size()), Board()->RowCount() * Board()->ColumnCount());
    int items = 0;
    for (const auto& cell : cells) {
        Orvyn::CoreGame::BaseItem* item = ItemAt(cell.row, cell.column);
        EXPECT_EQ(cell.shown, !item                                 ? std::string()
                              : item->ItemType() == ItemType::Box     ? std::string(Orvyn::CoreGame::BoardScreenReport::kBox)
                              : item->ItemType() == ItemType::Wrapped ? Orvyn::CoreGame::BoardScreenReport::kWrapped + item->ItemId()
                                                                      : item->ItemId())
            << cell.row << "," << cell.column;
        if (!item) continue;
        ++items;
        const std::optional<Engine::Vector2> drawn = DrawnCentreOf(ItemDrawing(item));
        ASSERT_TRUE(drawn) << item->ItemId() << " is not drawn";
        EXPECT_NEAR(cell.x, drawn->x, 1.0f) << item->ItemId();
        EXPECT_NEAR(cell.y, drawn->y, 1.0f) << item->ItemId();
    }
    EXPECT_EQ(items, static_cast<int>(Items()->GetBoardItems().size()));
    LeaveTheBoard();
    EXPECT_TRUE(Orvyn::CoreGame::BoardScreenReport::Cells().empty()) << "the closed board is still reported";
}
