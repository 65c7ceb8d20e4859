// Cost of keeping the merge board: every cell change the board wants kept ends in a write of
// the whole core gameplay record (level, all cells, storage, the order queues).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_budget.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_detail.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"
#include "persistence/storage/game_data_storage.h"

namespace {

using namespace Orvyn::Persistence;

// A full board of 9 rows of 7 cells, every cell a generator (the largest item record), at a
// late level with its served orders, a full storage bar and both welcome-back queues.
void FillFullRecord(CoreGamePlayDataManager& core, BoardDataHandler& board) {
    LevelPlayerData level{120, {}};
    for (int i = 0; i < 30; ++i) level.servedOrderIdList.push_back("L120_O" + std::to_string(i));
    core.SetLevelData(level);

    for (int key = 0; key < 63; ++key) {
        SimpleSourcePlayerData generator;
        generator.itemId = "Toolbox_" + std::to_string(key % 7 + 1);
        generator.stacksLimit = {12, 8, 6};
        generator.lastItemSpawnTime = 53123456.25 + key;
        generator.remainingSpawnItemCount = key % 12;
        generator.timerData = R"({"startTime":53123456,"duration":3600})";
        generator.coolDownStartTime = 53120000.5;
        board.SaveCellData(MakeCellPlayerData(ItemType::Source, generator), key);
    }

    Engine::JsonDetail::Json storage{{"CurrentSlotCount", 10}, {"items", Engine::JsonDetail::Json::array()}};
    for (int i = 0; i < 10; ++i)
        storage["items"].push_back({{"itemType", 1}, {"data", R"({"itemId":"Wood_)" + std::to_string(i) + R"("})"}});
    core.SetStorageData(storage);
    WelcomeBackDayOrderSaveData day;
    day.isActive = true;
    day.totalOrder = 3;
    day.activeOrderAtaTime = 3;
    for (const char* id : {"wcd_0", "wcd_1", "wcd_2"}) day.activeOrders.push_back({id, 4, {"Wood_2", "Wood_3"}, {{"Leaf", 1, 0}}});
    core.SaveWelcomeBackDayOrderData(day);
    WelcomeBackSessionOrderSaveData session;
    session.totalOrder = 3;
    session.activeOrders.push_back({"wcs_0", 2, {"Wood_1"}, {{"Leaf", 1, 0}}});
    core.SaveWelcomeBackSessionOrderData(session);
    board.SaveBoardData();
}

struct BoardScene {
    Engine::ScopedTempDataPath temp;
    CoreGamePlayDataManager* core = nullptr;
    BoardDataHandler* board = nullptr;

    BoardScene() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            core = Engine::GameObject::Create("CoreGamePlayDataManager")->AddComponent<CoreGamePlayDataManager>();
            board = Engine::GameObject::Create("BoardDataHandler")->AddComponent<BoardDataHandler>();
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        FillFullRecord(*core, *board);
    }
    ~BoardScene() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FailAtOneMillisecond(benchmark::State& state, double totalMs, const char* what) {
    FailOverBudget(state, state.iterations() > 0 && totalMs / static_cast<double>(state.iterations()) >= 1.0, what);
}

// The record's text alone.
void BuildTheFullBoardRecord(benchmark::State& state) {
    BoardScene scene;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene.core->GetSaveData());
        totalMs += MillisecondsSince(start);
    }
    state.counters["record_bytes"] = static_cast<double>(scene.core->GetSaveData().size());
    FailAtOneMillisecond(state, totalMs, "building the board record takes 1 ms or more");
}
BENCHMARK(BuildTheFullBoardRecord)->Unit(benchmark::kMicrosecond);

// What the board pays per kept change: the working map handed over, the record built and
// handed to the storage, which parks it in memory here (saving off, as during the first
// tutorial), so the figure is the game's own work and must stay under 1 ms.
void SaveTheFullBoardRecord(benchmark::State& state) {
    BoardScene scene;
    GameDataStorage::SetCanDataSave(false);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.board->SaveBoardData();
        totalMs += MillisecondsSince(start);
    }
    FailAtOneMillisecond(state, totalMs, "saving the board record takes 1 ms or more");
}
BENCHMARK(SaveTheFullBoardRecord)->Unit(benchmark::kMicrosecond);

// The same written through to the disk. The storage's atomic write flushes the file and its
// folder, so this follows the disk; reported, not checked.
void SaveTheFullBoardRecordToDisk(benchmark::State& state) {
    BoardScene scene;
    for (auto _ : state) scene.board->SaveBoardData();
}
BENCHMARK(SaveTheFullBoardRecordToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
