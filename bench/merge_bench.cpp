// Cost of one merge on a nearly full main board: the rule manager's whole road (two items
// destroyed, the next one made by the factory, the registries, the merge task) and the board
// write at its end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_budget.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/board_prefabs.h"
#include "board/grid/item_handler.h"
#include "board/grid/item_templates.h"
#include "board/grid/items_factory.h"
#include "board/grid/servable_item_handler.h"
#include "board/input/rule_manager.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "engine/assets/data_assets.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/storage/game_data_storage.h"

namespace {

using namespace Orvyn::CoreGame;

// The shipped catalogue on a 9 × 7 board holding 61 items of several chains; the merge pair
// stands at (4, 3) and (4, 4).
struct MergeScene {
    Engine::ScopedTempDataPath temp;
    BoardManager* board = nullptr;
    RuleManager* rules = nullptr;
    Orvyn::Persistence::BoardDataHandler* saved = nullptr;

    MergeScene() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::DataAssets::Clear();
        RegisterBoardItemDataAssets();
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            Engine::GameObject::Create("CoreGamePlayDataManager")
                ->AddComponent<Orvyn::Persistence::CoreGamePlayDataManager>();
            saved =
                Engine::GameObject::Create("BoardDataHandler")->AddComponent<Orvyn::Persistence::BoardDataHandler>();
            saved->liveBuildData = "{}";
            auto* catalogue = Engine::GameObject::Create("BoardItemDataHandler")->AddComponent<BoardItemDataHandler>();
            catalogue->boardItemsDataSOs.push_back(
                Engine::DataAssets::Load<BoardItemsDataSO>(kCoreBoardItemsDataAddress));
            auto* factory = Engine::GameObject::Create("ItemsFactory")->AddComponent<ItemsFactory>();
            ItemTemplates::Fill(*factory);
            Engine::GameObject* services = Engine::GameObject::Create("Board Services");
            services->AddComponent<ItemHandler>();
            services->AddComponent<ServableItemHandler>();
            rules = services->AddComponent<RuleManager>();
            services->AddComponent<Orvyn::Foundation::TaskEngine>();
            board = BoardPrefabs::BuildMainBoard(nullptr);
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        saved->LoadData();
        board->Init();
        const char* fill[] = {"1_Pizza", "2_Pizza", "5_Pizza", "1_Honey", "2_Honey", "1_XP", "1_Gem"};
        int next = 0;
        for (const Row& row : board->allCellList) {
            for (const auto& cell : row.cellList) {
                if (cell->rowIndex == 4 && (cell->columnIndex == 3 || cell->columnIndex == 4)) continue;
                board->SpawnItemWithNoOrderSync(fill[next++ % 7], cell.get());
            }
        }
        saved->SaveBoardData();
    }
    ~MergeScene() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Engine::DataAssets::Clear();
    }

    // The pair alternates between two levels, so every board write differs from the last one
    // (an unchanged text is not written at all).
    BaseItem* SetUpPair() {
        Cell* target = board->GetSellByRowAndColumn(4, 3);
        if (BaseItem* merged = target->BaseItem()) {
            merged->ResetCell();
            merged->DestroyItem();
        }
        const char* pair = (pairs_++ % 2 == 0) ? "3_Pizza" : "2_Pizza";
        board->SpawnItemWithNoOrderSync(pair, target);
        return board->SpawnItemWithNoOrderSync(pair, board->GetSellByRowAndColumn(4, 4));
    }

private:
    int pairs_ = 0;
};

// The rule manager's merge with its board write, the write parked in memory (saving off, as
// during the first tutorial) so that the figure is the game's own work: under 200 µs.
void OneMergeWithItsBoardSave(benchmark::State& state, bool toDisk) {
    MergeScene scene;
    Orvyn::Persistence::GameDataStorage::SetCanDataSave(toDisk);
    Cell* target = scene.board->GetSellByRowAndColumn(4, 3);
    // The first merges learn the library's keys and fill the caches; a run of one iteration
    // would count them.
    for (int i = 0; i < 4; ++i) {
        scene.rules->CheckOnDropRule(target, dynamic_cast<IDraggable*>(scene.SetUpPair()));
        Engine::Step(1.0 / 60.0);
    }
    double totalUs = 0;
    for (auto _ : state) {
        auto* dragged = dynamic_cast<IDraggable*>(scene.SetUpPair());
        const auto start = std::chrono::steady_clock::now();
        scene.rules->CheckOnDropRule(target, dragged);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(us / 1e6);
        totalUs += us;
        // The destroyed items are freed at the end of a frame.
        Engine::Step(1.0 / 60.0);
    }
    if (state.iterations() > 0) state.counters["us_per_merge"] = totalUs / static_cast<double>(state.iterations());
    if (!toDisk)
        FailOverBudget(state, state.iterations() > 0 && totalUs / static_cast<double>(state.iterations()) >= 200.0,
                       "one merge with its board save takes 200 µs or more");
}
void OneMergeWithItsBoardSave(benchmark::State& state) { OneMergeWithItsBoardSave(state, false); }
BENCHMARK(OneMergeWithItsBoardSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same written through to the disk, which flushes the file and its folder; reported, not
// checked.
void OneMergeWithItsBoardSaveToDisk(benchmark::State& state) { OneMergeWithItsBoardSave(state, true); }
BENCHMARK(OneMergeWithItsBoardSaveToDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
