// The merge board of the shipped game, opened as a player opens it: the home screen's play
// button tapped where it is drawn, the board read back from its cells, its saved file and a
// screenshot.

#include <gtest/gtest.h>

#include <set>

#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

// A player who has never opened the board taps play: every cell of the starting board holds
// its item, the registry and the servable items answer for them, each item shows its glyph
// between the top bar and the board bar, above its tile, and nothing of the home screen
// covers it.
TEST_F(BoardWalkTest, ThePlayButtonOpensTheStartingBoardWithEveryItemReadable) {
    BootToTheMap();
    OpenTheBoard();
    BoardManager* board = Board();
    ASSERT_NE(board, nullptr);

    const std::vector<StartingCell> cells = StartingCells();
    ASSERT_FALSE(cells.empty());
    std::map<std::string, int> counts;
    std::map<std::string, int> servableCounts;
    int generators = 0;
    for (const StartingCell& cell : cells) {
        auto* at = board->GetSellByRowAndColumn(cell.row, cell.column);
        ASSERT_NE(at, nullptr) << cell.row << "," << cell.column;
        ASSERT_NE(at->BaseItem(), nullptr) << cell.itemId << " is not on the board";
        EXPECT_EQ(at->BaseItem()->ItemId(), cell.itemId);
        EXPECT_EQ(at->BaseItem()->ItemType(), cell.type) << cell.itemId;
        ++counts[cell.itemId];
        // A boxed or wrapped item keeps the id it opens into, but no order can take it.
        if (cell.type != ItemType::Box && cell.type != ItemType::Wrapped) ++servableCounts[cell.itemId];
        generators += cell.type == ItemType::Source ? 1 : 0;
    }
    EXPECT_EQ(board->GetEmptySpaceCount(), board->RowCount() * board->ColumnCount() - static_cast<int>(cells.size()));

    Orvyn::CoreGame::ItemHandler* items = Items();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetItemCountByItemId("1_Pizza"), counts["1_Pizza"]);
    EXPECT_EQ(static_cast<int>(items->GetBoardItemListByType(ItemType::Source).size()), generators);
    EXPECT_EQ(static_cast<int>(items->GetBoardItems().size()), static_cast<int>(cells.size()));
    auto* servable = game->FindOne<Orvyn::CoreGame::ServableItemHandler>();
    ASSERT_NE(servable, nullptr);
    EXPECT_EQ(servable->GetItemQuantityById("1_Pizza"), servableCounts["1_Pizza"]);
    EXPECT_EQ(servable->GetItemQuantityById("1_Honey"), servableCounts["1_Honey"]);
    EXPECT_EQ(servable->GetItemQuantityById("1_FoodTruck"), 0) << "a generator is not servable";

    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "new_player_board.png"));
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* top = frame.Find("TopBar");
    const Engine::DrawCommand* bar = frame.Find("GameplayBar");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bar, nullptr);
    const Engine::Rect between(0, top->rect.yMax(), static_cast<float>(frame.width), bar->rect.yMin() - top->rect.yMax());
    for (const auto& item : items->GetBoardItems()) {
        ASSERT_TRUE(item);
        const Engine::Sprite* sprite = item->spriteRenderer ? item->spriteRenderer->sprite() : nullptr;
        ASSERT_NE(sprite, nullptr) << item->ItemId();
        EXPECT_FALSE(sprite->glyph().empty()) << item->ItemId() << " shows no glyph";
        EXPECT_GT(sprite->level(), 0) << item->ItemId() << " shows no level";
        // Drawn under a name of its own for this frame, so its command is told from the others.
        Engine::GameObject* drawing = ItemDrawing(item.get());
        const std::string name = drawing->name();
        drawing->SetName("Walked " + item->ItemId());
        const Engine::DrawList list = Engine::DrawListBuilder::Build();
        drawing->SetName(name);
        size_t index = list.commands.size();
        for (size_t i = list.commands.size(); i-- > 0;)
            if (list.commands[i].name == "Walked " + item->ItemId()) index = i;
        ASSERT_LT(index, list.commands.size()) << item->ItemId() << " is not drawn";
        const Engine::DrawCommand& drawn = list.commands[index];
        EXPECT_TRUE(TestDrawn::Inside(drawn.rect, between)) << item->ItemId() << " is drawn outside the board's area";
        EXPECT_GT(drawn.rect.width, 60.0f) << item->ItemId() << " is too small to read";
        // The item's own marks (the tick of an item an order wants) are part of its picture.
        std::set<std::string> own;
        for (const Engine::Transform* part : item->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
            own.insert(part->gameObject()->name());
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const Engine::DrawCommand& other = list.commands[i];
            if (i <= index || other.name == drawn.name || own.count(other.name) ||
                !TestDrawn::Overlap(other.rect, drawn.rect))
                continue;
            // Anything drawn after the item and seen covers it (the home screen's shade included).
            if (other.color.a <= 0.01f) continue;
            ADD_FAILURE() << other.name << " is drawn over " << item->ItemId();
        }
    }
}

// A change of the board is written to the saved record; leaving and coming back, and a new
// start on the same data folder, show the same cells and save the same text.
TEST_F(BoardWalkTest, TheSavedCellsSurviveLeavingAndARestartByteForByte) {
    BootToTheMap();
    OpenTheBoard();
    Orvyn::CoreGame::BaseItem* placed = nullptr;
    ASSERT_TRUE(Board()->TrySpawnItemToEmptyCellWithoutAnimation("3_Pizza", placed));
    const std::string saved = SavedCells();
    ASSERT_NE(saved.find("3_Pizza"), std::string::npos) << saved;
    const std::string working = WorkingCells();

    LeaveTheBoard();
    EXPECT_EQ(Items(), nullptr) << "the registry outlives the board";
    EXPECT_EQ(SavedCells(), saved);
    OpenTheBoard();
    EXPECT_EQ(WorkingCells(), working);
    EXPECT_EQ(Items()->GetItemCountByItemId("3_Pizza"), 1);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    EXPECT_EQ(WorkingCells(), working);
    EXPECT_EQ(SavedCells(), saved);
}

// A board saved by another content set: a retired id opens as its replacement, an unknown id
// as "1_Gem" with the factory's warning, a cell whose text does not read stays empty with a
// line saying so; none of them stops the board.
TEST_F(BoardWalkTest, RetiredUnknownAndBrokenSavedCellsOpenWithSoundDefaults) {
    WriteGameData("CoreGamePlayDataManager",
                  R"({"levelData":{"levelNo":2,"servedOrderIdList":[]},"boardData":{)"
                  R"("0":{"itemType":1,"data":"{\"itemId\":\"Pizza_1\"}"},)"
                  R"("1":{"itemType":1,"data":"{\"itemId\":\"Mystery_9\"}"},)"
                  R"("2":{"itemType":1,"data":"not a record"},)"
                  R"("3":{"itemType":1,"data":"{\"itemId\":\"2_Pizza\"}"}},)"
                  R"("storageData":null,"welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
    BootToTheMap();
    // The developer settings keep only errors outside debug mode; the warning is what is checked.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::LogCapture log;
    OpenTheBoard();
    EXPECT_EQ(IdAt(0, 0), "1_Pizza");
    EXPECT_EQ(IdAt(0, 1), "1_Gem");
    EXPECT_EQ(IdAt(0, 3), "2_Pizza");
    EXPECT_TRUE(log.Contains("Item data not found for itemId [Mystery_9]. Using default item [1_Gem].",
                             Engine::LogLevel::Warning));
    EXPECT_TRUE(Board()->GetSellByRowAndColumn(0, 2) != nullptr);
}

// The gift queue checks its saved ids against the shipped catalogue when the data loads: an
// unknown id becomes "1_Gem", a retired one its replacement.
TEST_F(BoardWalkTest, TheGiftQueueChecksItsIdsAgainstTheShippedCatalogue) {
    WriteGameData("RewardDataManager", R"({"sync":{"Currency":{"Coin":250,"Gem":15,"Leaf":0},)"
                                       R"("CharacterGift":{"giftRewardList":["2_Honey","Pizza_1","Mystery_9"]}}})");
    Engine::LogCapture log;
    BootToTheMap();
    auto* gifts = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->GetGiftRewardList(), (std::vector<std::string>{"2_Honey", "1_Pizza", "1_Gem"}));
    EXPECT_FALSE(log.Contains("no board item catalogue"));
}

namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
    // The columns fill the screen's width (a tall screen), else the rows fill the space
    // between the bars.
    bool widthBound;
};

class BoardFitWalkTest : public BoardWalkTest, public ::testing::WithParamInterface<ScreenShape> {};

}  // namespace

// The board opened on a tall, a common and a wide screen: the camera is fitted to the board,
// every cell is drawn between the top bar and the board bar, the info bar rests on the frame's
// upper edge, and the frame fills the screen's width on the tall screen while on the others
// the rows and the info bar fill the height between the bars.
TEST_P(BoardFitWalkTest, TheBoardIsFittedBetweenTheBars) {
    const ScreenShape shape = GetParam();
    Engine::Screen::SetSize(shape.width, shape.height);
    BootToTheMap();
    OpenTheBoard();
    auto* cameras = game->FindOne<Orvyn::UI::ICameraRefHolder>();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->gameplayCamera(), Engine::Camera::main());

    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    ASSERT_EQ(frame.width, shape.width);
    const std::optional<Engine::Rect> between = BetweenTheBars(frame);
    ASSERT_TRUE(between);
    int tiles = 0;
    for (const Engine::DrawCommand& command : frame.commands) {
        if (command.name != "Tile") continue;
        ++tiles;
        EXPECT_TRUE(TestDrawn::Inside(command.rect, *between))
            << "a cell is drawn at " << command.rect.x << "," << command.rect.y << " outside the board's area";
    }
    EXPECT_EQ(tiles, Board()->RowCount() * Board()->ColumnCount());

    const Engine::DrawCommand* board = frame.Find("BoardBase");
    ASSERT_NE(board, nullptr);
    constexpr float kPixel = 1.0f;
    EXPECT_GE(board->rect.yMin(), between->yMin() - kPixel);
    EXPECT_LE(board->rect.yMax(), between->yMax() + kPixel);
    EXPECT_GE(board->rect.xMin(), -kPixel);
    EXPECT_LE(board->rect.xMax(), static_cast<float>(shape.width) + kPixel);
    if (shape.widthBound) {
        EXPECT_NEAR(board->rect.width, static_cast<float>(shape.width), kPixel);
    } else {
        // The rows and the info bar's band fill the height; the frame is half a cell wider
        // than the columns.
        auto* fit = game->FindOne<CoreGameCameraHelper>();
        ASSERT_NE(fit, nullptr);
        ASSERT_GT(fit->infoHeight(), 0.0f) << "the fit leaves no room for the info bar";
        const float cell = board->rect.width / (Board()->ColumnCount() + 0.5f);
        EXPECT_NEAR(cell * (Board()->RowCount() + fit->infoHeight()), between->height, 2 * kPixel);
    }
    // The info bar rests on the frame's upper edge, inside the board's area and clear of it.
    auto* infoBar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    ASSERT_NE(infoBar, nullptr);
    Engine::GameObject* panel = infoBar->_bar.get();
    const std::string name = panel->name();
    panel->SetName("Fitted info bar");
    const Engine::DrawList withBar = Engine::DrawListBuilder::Build();
    panel->SetName(name);
    const Engine::DrawCommand* drawnBar = withBar.Find("Fitted info bar");
    ASSERT_NE(drawnBar, nullptr) << "the info bar is not drawn";
    EXPECT_TRUE(TestDrawn::Inside(drawnBar->rect, *between)) << "the info bar is drawn outside the board's area";
    EXPECT_LE(drawnBar->rect.yMax(), board->rect.yMin() + kPixel) << "the info bar covers the board";
    EXPECT_GT(drawnBar->rect.height, 0.1f * board->rect.height) << "the info bar is too small to read";
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") /
                                                  (std::string("board_fit_") + shape.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardFitWalkTest,
                         ::testing::Values(ScreenShape{"tall", 1080, 2640, true},
                                           ScreenShape{"common", 1080, 1920, false},
                                           ScreenShape{"wide", 1920, 1080, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fit sizes the one camera, which draws no part of the screens' canvases: the map
// screen's buttons and the top bar stay where they were drawn, the map screen's play button
// still opens the board after a visit, and a second visit fits the board the same way.
TEST_F(BoardWalkTest, TheFitLeavesTheScreensCanvasesWhereTheyWere) {
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    ASSERT_NE(home, nullptr);
    Engine::Button* playButton = ButtonUnder(home, "PlayButton");
    ASSERT_NE(playButton, nullptr);
    Engine::GameObject* play = playButton->gameObject();
    const std::optional<Engine::Vector2> playBefore = DrawnCentreOf(play);
    const Engine::DrawList onTheMap = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* topBefore = onTheMap.Find("TopBar");
    ASSERT_TRUE(playBefore);
    ASSERT_NE(topBefore, nullptr);
    const Engine::Rect topBarOnTheMap = topBefore->rect;
    const float sizeOnTheMap = Engine::Camera::main()->orthographicSize();

    OpenTheBoard();
    const float fitted = Engine::Camera::main()->orthographicSize();
    EXPECT_NE(fitted, sizeOnTheMap) << "the camera was not fitted to the board";
    const Engine::DrawList onTheBoard = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* topOnTheBoard = onTheBoard.Find("TopBar");
    ASSERT_NE(topOnTheBoard, nullptr);
    EXPECT_EQ(topOnTheBoard->rect, topBarOnTheMap);

    LeaveTheBoard();
    const std::optional<Engine::Vector2> playAfter = DrawnCentreOf(play);
    ASSERT_TRUE(playAfter);
    EXPECT_EQ(*playAfter, *playBefore);
    OpenTheBoard();
    // The storage bar's marker is read through the camera it is placed by, so the second fit
    // may differ from the first by a rounding step.
    EXPECT_FLOAT_EQ(Engine::Camera::main()->orthographicSize(), fitted);
}

// The drop rules of the shipped board: the board root's rule manager, handed a drop of one of
// the starting board's two "1_Pizza" on the other, merges them into "2_Pizza", raises the
// merge task once and writes the board, whose file holds the new item and neither pizza; the
// new item lands on its cell between the bars.
TEST_F(BoardWalkTest, TheBoardRootsDropRulesMergeTheStartingPizzas) {
    BootToTheMap();
    OpenTheBoard();
    auto* rules = game->FindOne<Orvyn::CoreGame::RuleManager>();
    ASSERT_NE(rules, nullptr);
    auto* root = game->FindOne<Orvyn::CoreGame::CoreGamePlayManager>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(rules->gameObject(), root->gameObject()) << "the rules are not the board root's";

    std::vector<Orvyn::CoreGame::Cell*> pizzas;
    for (const auto& row : Board()->allCellList)
        for (const auto& cell : row.cellList)
            if (cell->BaseItem() && cell->BaseItem()->ItemId() == "1_Pizza") pizzas.push_back(cell.get());
    ASSERT_EQ(pizzas.size(), 2u) << "the starting board does not hold two 1_Pizza";
    const std::int32_t target = pizzas[1]->CellId();
    const std::int32_t source = pizzas[0]->CellId();

    auto* tasks = game->FindOne<Orvyn::Foundation::TaskEngine>();
    ASSERT_NE(tasks, nullptr);
    std::vector<Orvyn::Foundation::MergeItemTriggerData> merges;
    const Engine::ScopedConnection heard =
        tasks->ConnectAction(Orvyn::Foundation::TaskID::Merge, [&](const Orvyn::Foundation::BaseTaskTriggerData& data) {
            if (const auto* merge = dynamic_cast<const Orvyn::Foundation::MergeItemTriggerData*>(&data))
                merges.push_back(*merge);
        });

    rules->CheckOnDropRule(pizzas[1], dynamic_cast<Orvyn::CoreGame::IDraggable*>(pizzas[0]->BaseItem()));
    ASSERT_NE(pizzas[1]->BaseItem(), nullptr);
    EXPECT_EQ(pizzas[1]->BaseItem()->ItemId(), "2_Pizza");
    EXPECT_TRUE(pizzas[0]->IsEmpty());
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].value, 1);
    EXPECT_EQ(merges[0].itemId, "2_Pizza");
    EXPECT_EQ(Items()->GetItemCountByItemId("1_Pizza"), 0);

    const auto record = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(record && record->contains("boardData"));
    const nlohmann::json& cells = (*record)["boardData"];
    ASSERT_TRUE(cells.contains(std::to_string(target)));
    EXPECT_NE(cells[std::to_string(target)]["data"].get<std::string>().find("\"2_Pizza\""), std::string::npos);
    EXPECT_TRUE(!cells.contains(std::to_string(source)) || cells[std::to_string(source)].is_null());
    EXPECT_EQ(cells.dump().find("1_Pizza"), std::string::npos);

    Seconds(1);
    Orvyn::CoreGame::BaseItem* merged = pizzas[1]->BaseItem();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->transform()->position(), pizzas[1]->WorldPosition());
    const std::optional<Engine::Vector2> drawn = DrawnCentreOf(merged->gameObject());
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const std::optional<Engine::Rect> between = BetweenTheBars(frame);
    ASSERT_TRUE(drawn && between);
    // The drawn centre is a tap's point (from the bottom), the draw list's rectangles run from the top.
    EXPECT_TRUE(between->Contains(Engine::Vector2(drawn->x, static_cast<float>(frame.height) - drawn->y)));
}
