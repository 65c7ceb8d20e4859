// Idle frames of the shipped game: a returning player's start, as the executable starts (the
// loopback backend, the real HTTP client, files on a real disk), the play button pressed on
// the map, and the merge board left alone. The board is full: the starting board's generators,
// chests, boxes and collectables in their cells, every other cell an item of the merge chains,
// and the level's orders above it.
//
// Each frame is timed by this thread's processor time, so that a busy machine's other work does
// not count; its wall time is reported beside it. The analytics record is written once a second
// from a level's tenth second on, as its level time grows: those frames are reported apart,
// and the budgets hold for the others.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/data/analytics_record.h"
#include "bench_budget.h"
#include "board/grid/board_manager.h"
#include "board/grid/board_prefabs.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/framework_state.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/home_view.h"
#include "gameflow/loading/scene_names.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/http/network_http_client.h"
#include "platform/platform_runtime.h"
#include "platform/services.h"
#include "scenes/game_scenes.h"
#include "scenes/start_up_reporter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIdleFrames = 3000;

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void ResetProcess() {
    Engine::ResetEngine();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    Orvyn::Persistence::GameDataStorage::ResetState();
    Orvyn::Foundation::CustomeTimer::Reset();
    Engine::PlayerPrefs::Reload();
}

size_t RequestsInFlight() {
    auto client = std::dynamic_pointer_cast<Platform::NetworkHttpClient>(Platform::Services::Http());
    return client ? client->InFlight() : 0;
}

// A frame as the headless executable runs it: a reply on its way is waited for, not framed.
void Frame() {
    while (RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    Engine::Step(kFrame);
}

// The saved game of a returning player at level 8 who has finished the first-time tutorial,
// with a full board.
void SaveReturningPlayerWithAFullBoard() {
    using Orvyn::Persistence::GameDataStorage;
    // The starting board as the content ships it, then the merge chains in the free cells.
    nlohmann::json cells = nlohmann::json::object();
    const char* shipped[][3] = {
        {"3", "2",
         R"({"itemId":"1_FoodTruck","stacksLimit":[12],"lastItemSpawnTime":0.0,"remainingSpawnItemCount":12,"canSpawn":true,"aIPlayerData":"","timerData":"","coolDownStartTime":0.0})"},
        {"5", "2",
         R"({"itemId":"1_Apiary","stacksLimit":[10],"lastItemSpawnTime":0.0,"remainingSpawnItemCount":10,"canSpawn":true,"aIPlayerData":"","timerData":"","coolDownStartTime":0.0})"},
        {"40", "6", R"({"itemId":"1_Gem"})"},
        {"60", "5", R"({"itemId":"1_Timer Spiffy Chest","clickedTime":0.0,"remainingItemSpawn":[]})"},
        {"66", "11",
         R"({"itemId":"1_FruitSupplyBox","remainingItemSpawn":[],"coolDownStartTime":0.0,"coolDownCount":0,"canSpawn":false})"},
        {"70", "10",
         R"({"itemId":"1_Fridge","currentStackIndex":0,"stacksRemainCount":[3,2],"lastItemSpawnTime":0.0})"},
        {"76", "12",
         R"({"itemId":"1_Cold Storage","remainingItemSpawn":[],"coolDownStartTime":0.0,"coolDownCount":0,"canSpawn":false})"},
        {"80", "9", R"({"itemId":"1_Honey","spawnItemType":3})"},
        {"81", "3", R"({"itemId":"1_Honey"})"},
    };
    for (const auto& cell : shipped) cells[cell[0]] = {{"itemType", std::stoi(cell[1])}, {"data", cell[2]}};
    const char* chains[] = {"1_Pizza", "2_Pizza", "3_Pizza", "1_Honey", "2_Honey", "3_Honey", "1_XP", "1_Gem"};
    int next = 0;
    for (std::int32_t row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row) {
        for (std::int32_t column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column) {
            const std::string key = std::to_string(row * 10 + column);
            if (cells.contains(key)) continue;
            const std::string item = chains[next++ % std::size(chains)];
            const int kind = item == "1_XP" || item == "1_Gem" ? 6 : 1;
            cells[key] = {{"itemType", kind}, {"data", nlohmann::json{{"itemId", item}}.dump()}};
        }
    }
    const nlohmann::json board{{"levelData", {{"levelNo", 8}, {"servedOrderIdList", nlohmann::json::array()}}},
                               {"boardData", cells},
                               {"storageData", nullptr},
                               {"welcomeBackDayOrderData", nullptr},
                               {"welcomeBackSessionOrderData", nullptr}};
    GameDataStorage::SaveData("CoreGamePlayDataManager", board.dump());
    GameDataStorage::SaveData(
        "RewardDataManager",
        R"({"sync":{"Currency":{"Coin":5000,"Gem":200,"Leaf":0},"EnergySystemEnergy":{"Energy":100},)"
        R"("Experience":{"XP Level":4,"XP Point":0}}})");
    GameDataStorage::SaveData(Orvyn::CoreGame::TutorialManager::DataId,
                              R"([{"type":1,"state":2,"lastRunningStep":0,"repeatedTime":0}])");
    GameDataStorage::SaveData(Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::DataId,
                              R"({"selectedMultiplierType":1,"isIntroShown":true})");
    Orvyn::CoreGame::LanguageSelectionView::MarkSelected();
}

// Presses the map's play button; whether it was there to press.
bool PressPlay(Orvyn::CoreGame::GameManager& game) {
    auto* home = game.FindOne<Orvyn::CoreGame::HomeView>();
    if (!home) return false;
    for (Engine::Button* button : home->GetComponentsInChildren<Engine::Button>(true)) {
        if (button->gameObject()->name() != "PlayButton") continue;
        Engine::PointerEventData click;
        click.button = Engine::PointerEventData::InputButton::Left;
        button->OnPointerClick(click);
        return true;
    }
    return false;
}

// The start to the map, the play button, and the board's first seconds (its entrance, and the
// merge hint and the nudge the board starts once left alone); the game manager, or nullptr
// when the full board was not reached.
Orvyn::CoreGame::GameManager* OpenTheFullBoard(const std::string& url) {
    Orvyn::CoreGame::StartUpReporter* reporter = nullptr;
    Orvyn::CoreGame::GameManager* game = nullptr;
    Orvyn::CoreGame::GameScenes::Options options;
    options.connectivityUrl = url;
    options.extraMainSceneContent = [&reporter, &game](Orvyn::CoreGame::MainSceneParts& parts) {
        reporter = parts.reporter;
        game = parts.gameManager;
    };
    Orvyn::CoreGame::GameScenes::Register(std::move(options));
    Engine::SceneManager::LoadScene(Orvyn::CoreGame::SceneNames::kLoadingScene);
    for (int i = 0; i < 3600 && !(reporter && reporter->Reported()); ++i) Frame();
    if (!game || !reporter || !reporter->Reported() || !game->IsInMeta()) return nullptr;
    for (int i = 0; i < 60; ++i) Frame();
    if (!PressPlay(*game)) return nullptr;
    for (int i = 0; i < 600 && !game->IsInCoreGame(); ++i) Frame();
    for (int i = 0; i < 15 * 60; ++i) Frame();
    auto* board = game->FindOne<Orvyn::CoreGame::BoardManager>();
    if (!game->IsInCoreGame() || !board || board->GetEmptySpaceCount() != 0) return nullptr;
    return game;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void IdleFrameOfAFullBoard(benchmark::State& state) {
    Platform::PlatformRuntime::Options platformOptions;
    Engine::ScopedTempDataPath folder;
    platformOptions.dataDir = folder.Path();
    std::optional<Platform::PlatformRuntime> runtime(std::in_place, platformOptions);
    const std::string url = runtime->settings().Endpoints().connectivity;
    ResetProcess();
    SaveReturningPlayerWithAFullBoard();
    Orvyn::CoreGame::GameManager* game = OpenTheFullBoard(url);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    if (!game) {
        state.SkipWithError("the start did not reach a full merge board");
        ResetProcess();
        return;
    }
    auto* analytics = game->FindOne<Orvyn::Analytics::AnalyticsRecord>();
    const std::int32_t* levelSeconds = analytics ? &analytics->SdkData().levelCompleteTime : nullptr;

    std::vector<double> cpuUs, wallUs, recordCpuUs;
    cpuUs.reserve(kIdleFrames);
    wallUs.reserve(kIdleFrames);
    for (auto _ : state) {
        cpuUs.clear();
        wallUs.clear();
        recordCpuUs.clear();
        for (int i = 0; i < kIdleFrames; ++i) {
            while (RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
            const std::int32_t before = levelSeconds ? *levelSeconds : 0;
            const auto wallBefore = std::chrono::steady_clock::now();
            const double cpuBefore = ThreadCpuUs();
            Engine::Step(kFrame);
            const double cpu = ThreadCpuUs() - cpuBefore;
            const double wall =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallBefore).count();
            if (levelSeconds && *levelSeconds != before) {
                recordCpuUs.push_back(cpu);
                continue;
            }
            cpuUs.push_back(cpu);
            wallUs.push_back(wall);
        }
    }
    const double p50 = Percentile(cpuUs, 0.50);
    const double p99 = Percentile(cpuUs, 0.99);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = p99;
    state.counters["wall_p50_us"] = Percentile(wallUs, 0.50);
    state.counters["wall_p99_us"] = Percentile(wallUs, 0.99);
    state.counters["record_frames"] = static_cast<double>(recordCpuUs.size());
    state.counters["record_frame_p50_us"] = Percentile(recordCpuUs, 0.50);
    FailOverBudget(state, p50 > 20.0, "an idle frame of a full board takes over 20 µs at the median");
    FailOverBudget(state, p99 > 60.0, "an idle frame of a full board takes over 60 µs at the 99th percentile");
    ResetProcess();
}
// One run of 3,000 frames (50 s of game time) is the measure; --benchmark_repetitions repeats it.
BENCHMARK(IdleFrameOfAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
