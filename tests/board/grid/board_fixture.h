/*
 * Gives board tests a scene to work on: spies that record what the board tells its neighbours, and
 * a fixture that wires the real board, factory and save handler around a small item catalogue.
 * SetUp clears static state and writes the catalogue as JSON; a test then calls Build, which loads
 * it, creates the components and scans the scene last. Build does not itself load the saved cells
 * or call Init; Open or the test does. The fixture's raw pointers refer to scene objects, so after
 * an engine reset they are stale until the next Build.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/board_prefabs.h"
#include "board/grid/i_board_item_animations.h"
#include "board/grid/item_templates.h"
#include "board/grid/items_factory.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/i_item_frame_handler.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace board_test {

using Orvyn::KestrunFramework::CustomBehaviour;

// The neighbours the board tells about its changes, counting what they hear.
struct OrderHandlerSpy : CustomBehaviour, Orvyn::CoreGame::IGameOrderHandler {
    // Nothing sets this back to zero; a new Build makes a new spy, so the count covers one scene.
    int updates = 0;
    void Init() override {}
    void OnServableItemUpdate() override { ++updates; }
    bool IsItemAvailable(const std::string&, std::int32_t) override { return false; }
    std::vector<std::string> GetOrderItemsList() const override { return {}; }
    std::vector<std::string> GetNotReadyOrderItemsList() const override { return {}; }
    std::string GetFirstNotReadyItem() const override { return {}; }
    bool IsItemAvailableInOrder(const std::string&) const override { return false; }
};
struct FrameSpy : CustomBehaviour, Orvyn::CoreGame::IItemFrameHandler {
    // Selections in call order, as pointers the spy does not own. An entry can outlive its item,
    // so once items are destroyed compare addresses and do not follow them.
    std::vector<Orvyn::CoreGame::BaseItem*> selected;
    Orvyn::CoreGame::BaseItem* CurrentFramedItem() const override { return selected.empty() ? nullptr : selected.back(); }
    void SetSelectedFrame(Orvyn::CoreGame::BaseItem* item) override { selected.push_back(item); }
    // Leaves the history alone, so CurrentFramedItem still answers the last selection after a
    // reset and tests can compare the whole list.
    void ResetSelectedFrame() override {}
};
struct AnalyticsSpy : CustomBehaviour, Orvyn::CoreGame::IAnalyticsDataHandler {
    int emptyCellTrackings = 0;
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::int32_t GetTotalIAPCount() const override { return 0; }
    void UpdateEmptyCellTracking() override { ++emptyCellTrackings; }
};
struct LevelSource : CustomBehaviour, Orvyn::Foundation::ICoreGameLevelSource {
    // Low enough that filling the board opens no storage tutorial: the tests expect none at level
    // 2 and one at level 3.
    std::int32_t level = 1;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
};
struct TutorialSpy : CustomBehaviour, Orvyn::CoreGame::ITutorialManager {
    std::vector<Orvyn::CoreGame::TutorialType> started;
    void Init() override {}
    // Never answers completed, so a tutorial cannot be passed over for having been seen before.
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType) const override { return false; }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType type) override { started.push_back(type); }
};

// Animations that take their time: every end action waits until the test runs it.
struct HeldAnimations : CustomBehaviour, Orvyn::CoreGame::IBoardItemAnimations {
    // End actions of PlayItemIn and PlaySpawn in the order they were asked for. Until a test calls
    // them, whatever the board left for the end of a move stays undone.
    std::vector<EndAction> ends;
    // Both positions are ignored, so this does not move the item.
    void PlayItemIn(Orvyn::CoreGame::BaseItem*, const Engine::Vector3&, const Engine::Vector3&, EndAction onEnd) override {
        ends.push_back(std::move(onEnd));
    }
    void PlaySpawn(Orvyn::CoreGame::BaseItem*, EndAction onEnd) override { ends.push_back(std::move(onEnd)); }
    // The two effects bring no end action, so there is nothing to hold back.
    void PlayMergingEffect(Orvyn::CoreGame::Cell*, std::int32_t) override {}
    void PlaySpawnEffect(const Engine::Vector3&) override {}
};

// A main scene holding the board as the builder makes it, its saved board, its factory over a
// small catalogue (the pizza chain 1 to 7, "1_XP" and "7_Gem" collectables) and spies for the
// neighbours. Every test has its own data and content folders.
class BoardFixture : public EngineTest {
protected:
    // Optional, so that both folders open and close at chosen points of SetUp and TearDown and not
    // with the fixture object itself.
    std::optional<Engine::ScopedTempDataPath> data;
    std::optional<Engine::ScopedAssetsRoot> content;
    Orvyn::CoreGame::BoardManager* board = nullptr;
    Orvyn::Persistence::BoardDataHandler* saved = nullptr;
    Orvyn::CoreGame::ItemsFactory* factory = nullptr;
    OrderHandlerSpy* orders = nullptr;
    FrameSpy* frame = nullptr;
    AnalyticsSpy* analytics = nullptr;
    LevelSource* levels = nullptr;
    TutorialSpy* tutorials = nullptr;
    // Made by Build when asked for; without it the board's animations end at once.
    bool holdAnimations = false;
    // Stays null unless holdAnimations was already true when Build ran.
    HeldAnimations* animations = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Framework and storage state is static and would carry over from the test before, so both
        // are cleared before this test makes anything.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        data.emplace();
        content.emplace();
        Engine::DataAssets::Clear();
        Orvyn::CoreGame::RegisterBoardItemDataAssets();
        // Must follow content.emplace(), because Write goes through that folder. A failed write is
        // a fatal failure within SetUp, and GoogleTest then skips the test body.
        WriteCatalogue();
    }
    void TearDown() override {
        // The engine goes down while the folders still exist, so nothing running during its
        // shutdown finds them gone. The folders are released last, in the reverse order of their
        // creation.
        EngineTest::TearDown();
        Engine::DataAssets::Clear();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        content.reset();
        data.reset();
    }

    // The scene with a board of rows × 7, its saved board given as a JSON map of cells.
    void Build(std::int32_t rows = Orvyn::CoreGame::BoardPrefabs::kRows, const std::string& savedBoard = "{}") {
        // Lives until Build returns, so it spans every component made below as well as the scan at
        // the end.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject::Create("CoreGamePlayDataManager")
            ->AddComponent<Orvyn::Persistence::CoreGamePlayDataManager>();
        saved = Engine::GameObject::Create("BoardDataHandler")->AddComponent<Orvyn::Persistence::BoardDataHandler>();
        // Only hands over the text. It turns into cells when LoadData runs, which leaves a test
        // room to look at the record between loading and Init.
        saved->liveBuildData = savedBoard;
        auto* catalogue =
            Engine::GameObject::Create("BoardItemDataHandler")->AddComponent<Orvyn::CoreGame::BoardItemDataHandler>();
        // Reads what WriteCatalogue wrote during SetUp. This is the one asset the handler is
        // given, so an item is known to it only through the chains listed there.
        catalogue->boardItemsDataSOs.push_back(Engine::DataAssets::Load<Orvyn::CoreGame::BoardItemsDataSO>("board/catalogue"));
        factory = Engine::GameObject::Create("ItemsFactory")->AddComponent<Orvyn::CoreGame::ItemsFactory>();
        Orvyn::CoreGame::ItemTemplates::Fill(*factory);
        orders = Engine::GameObject::Create("Orders")->AddComponent<OrderHandlerSpy>();
        frame = Engine::GameObject::Create("Frame")->AddComponent<FrameSpy>();
        analytics = Engine::GameObject::Create("Analytics")->AddComponent<AnalyticsSpy>();
        levels = Engine::GameObject::Create("Levels")->AddComponent<LevelSource>();
        tutorials = Engine::GameObject::Create("Tutorials")->AddComponent<TutorialSpy>();
        // The flag is read here and nowhere else; setting it after Build has no effect.
        if (holdAnimations) animations = Engine::GameObject::Create("Animations")->AddComponent<HeldAnimations>();
        board = Orvyn::CoreGame::BoardPrefabs::BuildMainBoard(nullptr, rows);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Runs after everything else is created, so the board, the handlers and the spies are all
        // in the scene when it is scanned.
        library->ScanScene();
    }
    // Build, then open the board as the board root does.
    void Open(std::int32_t rows, const std::string& savedBoard) {
        Build(rows, savedBoard);
        // Has to come before Init, which fills the cells from the loaded record.
        saved->LoadData();
        board->Init();
    }

    Orvyn::CoreGame::Cell* At(std::int32_t row, std::int32_t column) const {
        return board->GetSellByRowAndColumn(row, column);
    }
    std::string IdAt(std::int32_t row, std::int32_t column) const {
        // The cell is used without a null check, so row and column must lie on the board. An empty
        // cell gives an empty string, which lets tests compare ids without asking IsEmpty first.
        auto* item = At(row, column)->BaseItem();
        return item ? item->ItemId() : std::string();
    }
    // Puts "1_Pizza" into every cell but the listed ones.
    void FillBut(const std::vector<Orvyn::CoreGame::CellPosition>& free) {
        for (const auto& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                // The place is taken from the cell itself and not from loop counters, so the match
                // does not depend on how allCellList is ordered.
                const Orvyn::CoreGame::CellPosition place{cell->rowIndex, cell->columnIndex};
                // Cells that already hold an item are not skipped; list them as well if the board
                // is not empty. On a new 9 × 7 board, listing two cells leaves those two free and
                // places 61 pizzas.
                if (std::find(free.begin(), free.end(), place) == free.end())
                    board->SpawnItemWithNoOrderSync("1_Pizza", cell.get());
            }
        }
    }
    // Counts occupied cells, so an item that was made but never put into a cell is not included.
    std::int32_t ItemCount() const {
        std::int32_t count = 0;
        for (const auto& row : board->allCellList)
            for (const auto& cell : row.cellList) count += cell->IsEmpty() ? 0 : 1;
        return count;
    }
    // Serializes the record in memory, not the file. Taking it before and after a call shows
    // whether the call touched the saved cells.
    std::string SavedBoardJson() const { return Orvyn::Persistence::SerializeItemData(saved->boardData); }

private:
    void Write(const std::string& address, const std::string& json) {
        // The address becomes a path below the content folder: "board/xp/1_XP" is written to
        // "data/board/xp/1_XP.json". A failed ASSERT leaves only this helper, so WriteCatalogue
        // carries on with the next asset.
        ASSERT_TRUE(content->WriteFile("data/" + address + ".json", json));
    }
    void WriteCatalogue() {
        std::string pizzas;
        for (int level = 1; level <= 7; ++level) {
            const std::string id = std::to_string(level) + "_Pizza";
            // Links the chain: "3_Pizza" names "4_Pizza" as its next item, while "7_Pizza" names
            // "None" and ends it.
            const std::string next = level < 7 ? std::to_string(level + 1) + "_Pizza" : "None";
            // The quotes around id and next belong to the raw strings on either side; the level is
            // joined without quotes because it is a JSON number.
            Write("board/pizza/" + id, R"({"$type":"SimpleItemDataSO","categoryId":"Pizza","itemId":")" + id +
                                           R"(","itemType":1,"nextItemId":")" + next + R"(","level":)" +
                                           std::to_string(level) +
                                           // A bubble of a pizza lives long enough for any test.
                                           R"(,"bubbleData":{"canBubbleGenerate":true,"destoryTime":600,"dropItemId":"None"}})");
            // The comma goes in front of every address but the first, so the list can be set
            // between the brackets of the chain below as it is.
            pizzas += std::string(pizzas.empty() ? "" : ",") + "\"board/pizza/" + id + "\"";
        }
        Write(
            "board/xp/1_XP",
            R"({"$type":"CollectableItemDataSO","categoryId":"XP Point","itemId":"1_XP","itemType":6,"nextItemId":"None","level":1,"quantity":1})");
        // Level 7 is above the level at which a merged pizza earns the experience bonus, so a
        // merge into this item shows that collectables are left out whatever their level.
        Write(
            "board/gem/7_Gem",
            R"({"$type":"CollectableItemDataSO","categoryId":"Gem","itemId":"7_Gem","itemType":6,"nextItemId":"None","level":7,"quantity":5})");
        Write("board/pizza_chain",
              R"({"$type":"CategoryDataSO","categoryId":"Pizza","categoryName":"Pizza","baseItemDatas":[)" + pizzas +
                  "]}");
        Write(
            "board/xp_chain",
            R"({"$type":"CategoryDataSO","categoryId":"XP Point","categoryName":"XP Point","baseItemDatas":["board/xp/1_XP"]})");
        // Adding "1_Gem" to this chain would change the test of an unknown gift id, which relies
        // on the default item being absent.
        Write(
            "board/gem_chain",
            R"({"$type":"CategoryDataSO","categoryId":"Gem","categoryName":"Gem","baseItemDatas":["board/gem/7_Gem"]})");
        // The live events' token items: a balloon worth 12 points, a dog rescue token worth 3.
        Write(
            "board/balloon/3_Balloon",
            R"({"$type":"CollectableItemDataSO","categoryId":"Balloon","itemId":"3_Balloon","itemType":21,"nextItemId":"None","level":3,"quantity":12})");
        Write(
            "board/dog_token/2_DogToken",
            R"({"$type":"CollectableItemDataSO","categoryId":"DogToken","itemId":"2_DogToken","itemType":16,"nextItemId":"None","level":2,"quantity":3})");
        Write(
            "board/balloon_chain",
            R"({"$type":"CategoryDataSO","categoryId":"Balloon","categoryName":"Balloons","baseItemDatas":["board/balloon/3_Balloon"]})");
        Write(
            "board/dog_token_chain",
            R"({"$type":"CategoryDataSO","categoryId":"DogToken","categoryName":"Dog Tokens","baseItemDatas":["board/dog_token/2_DogToken"]})");
        // A new item needs its own asset, a place in a chain and that chain in this list. Only
        // "Pizza" is named as servable, so the other chains hold items outside the servable ones.
        Write(
            "board/catalogue",
            R"({"$type":"BoardItemsDataSO","categoryDataSOs":["board/pizza_chain","board/xp_chain","board/gem_chain","board/balloon_chain","board/dog_token_chain"],"servableChainCatagoryList":["Pizza"]})");
    }
};

}  // namespace board_test
