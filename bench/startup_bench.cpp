// The start of the game: from a fresh engine, through the loading scene, the connectivity
// gate (over the loopback backend), the first start's language picker (its Apply pressed as
// it shows), the player data and every manager's start, to the first frame of the merge
// board of a new player; and a returning player's start, to the map.
//
// The frames run on the virtual clock, so the waits the start is designed to have (the
// pause before the load, the loading bar's travel, the curtain) cost nothing: what is left
// is the start-up's own work. While the connectivity reply is on its way the loop waits
// without running frames, as a device waits for the network; that wait is not the game's
// work either.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_budget.h"
#include "contracts/neighbours/tutorial_services.h"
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
#include "gameflow/loading/scene_names.h"
#include "gameflow/shell/language_selection_view.h"
#include "persistence/storage/game_data_storage.h"
#include "platform/http/network_http_client.h"
#include "platform/platform_runtime.h"
#include "platform/services.h"
#include "platform/settings/platform_settings.h"
#include "returning_player.h"
#include "scenes/game_scenes.h"
#include "scenes/start_up_reporter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

// A player who has not finished the first-time tutorial: the start ends on the merge board.
class NewPlayerTutorial : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::ITutorialManager {
public:
    void Init() override {}
    bool IsTutorialCompleted(Orvyn::CoreGame::TutorialType) const override { return false; }
    void ActiveTutorial(Orvyn::CoreGame::TutorialType) override {}
};

// The outside services of the run, as the executable starts them: settings, the loopback
// backend and the real HTTP client.
struct RunServices {
    Engine::ScopedTempDataPath folder;
    std::optional<Platform::PlatformRuntime> runtime;
    RunServices() {
        Platform::PlatformRuntime::Options options;
        options.dataDir = folder.Path();
        runtime.emplace(options);
    }
    std::string ConnectivityUrl() const { return runtime->settings().Endpoints().connectivity; }
    static size_t RequestsInFlight() {
        auto client = std::dynamic_pointer_cast<Platform::NetworkHttpClient>(Platform::Services::Http());
        return client ? client->InFlight() : 0;
    }
};

// This thread's processor time: a frame's own work, without the waits of the disk.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void ResetProcess() {
    Engine::ResetEngine();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    Orvyn::Persistence::GameDataStorage::ResetState();
    Orvyn::Foundation::CustomeTimer::Reset();
    Engine::PlayerPrefs::Reload();
}

// Presses the language picker's Apply when the picker shows; whether it was pressed.
bool ApplyLanguageIfAsked(Orvyn::CoreGame::GameManager& game) {
    auto* picker = game.FindOne<Orvyn::CoreGame::LanguageSelectionView>();
    if (!picker || !picker->gameObject()->activeInHierarchy()) return false;
    for (Engine::Button* button : picker->GetComponentsInChildren<Engine::Button>(true)) {
        if (button->gameObject()->name() != "Apply") continue;
        Engine::PointerEventData click;
        click.button = Engine::PointerEventData::InputButton::Left;
        button->OnPointerClick(click);
        return true;
    }
    return false;
}

// Where a start ends: a new player's on the merge board, a returning player's (the first-time
// tutorial finished) on the map.
enum class Arrival { MergeBoard, Map };

// One start; `frame` runs each frame and tells the time it took. False when the start did not
// arrive where it should within a minute of game time.
template <class Frame>
bool StartOnce(const std::string& url, Frame&& frame, Arrival arrival = Arrival::MergeBoard) {
    ResetProcess();
    Orvyn::CoreGame::StartUpReporter* reporter = nullptr;
    Orvyn::CoreGame::GameManager* game = nullptr;
    Orvyn::CoreGame::GameScenes::Options options;
    options.connectivityUrl = url;
    options.extraMainSceneContent = [&reporter, &game, arrival](Orvyn::CoreGame::MainSceneParts& parts) {
        if (arrival == Arrival::MergeBoard)
            Engine::GameObject::Create("TutorialManager", parts.services->transform())
                ->AddComponent<NewPlayerTutorial>();
        reporter = parts.reporter;
        game = parts.gameManager;
    };
    Orvyn::CoreGame::GameScenes::Register(std::move(options));
    Engine::SceneManager::LoadScene(Orvyn::CoreGame::SceneNames::kLoadingScene);
    bool languageChosen = false;
    for (int i = 0; i < 3600; ++i) {
        frame();
        // The first start waits at the language picker: the player takes the offered language
        // in the frame it shows.
        if (!languageChosen && game) languageChosen = ApplyLanguageIfAsked(*game);
        if (reporter && reporter->Reported()) {
            auto* game = reporter->gameManager.get();
            return game && game->IsInCoreGame() == (arrival == Arrival::MergeBoard);
        }
    }
    return false;
}

// A frame on the virtual clock; while the connectivity reply is on its way the device waits
// and no frame runs.
void VirtualFrame() {
    while (RunServices::RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    Engine::Step(kFrame);
}

void StartToTheMergeBoard(benchmark::State& state) {
    RunServices platform;
    const std::string url = platform.ConnectivityUrl();
    long frames = 0;
    bool reached = true;
    // The first start also reads what the process keeps afterwards (the languages, the
    // fonts' metrics): the cold figure of a process start.
    std::optional<double> firstStartCpuMs;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        state.ResumeTiming();
        const double cpuBefore = ThreadCpuMs();
        long count = 0;
        reached = StartOnce(url,
                            [&] {
                                VirtualFrame();
                                ++count;
                            }) &&
                  reached;
        frames = count;
        if (!firstStartCpuMs) firstStartCpuMs = ThreadCpuMs() - cpuBefore;
        state.PauseTiming();
        ResetProcess();
        data.reset();
        state.ResumeTiming();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    state.counters["frames_per_start"] = static_cast<double>(frames);
    state.counters["first_start_cpu_ms"] = firstStartCpuMs.value_or(0);
    if (!reached) state.SkipWithError("the start did not reach the merge board");
}
BENCHMARK(StartToTheMergeBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

// A returning player's start to the map, on the virtual clock: the data folder a new player's
// first start left (it reached the merge board), with the first-time tutorial since finished,
// copied afresh for each start.
void ReturningStartToTheMap(benchmark::State& state) {
    RunServices platform;
    const std::string url = platform.ConnectivityUrl();
    Engine::ScopedTempDataPath played;
    bool reached = StartOnce(url, VirtualFrame);
    ResetProcess();
    reached = SaveFirstTimeTutorialFinished() && reached;
    long frames = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        std::filesystem::copy(played.Path(), data->Path(), std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        const double cpuBefore = ThreadCpuMs();
        long count = 0;
        reached = StartOnce(
                      url,
                      [&] {
                          VirtualFrame();
                          ++count;
                      },
                      Arrival::Map) &&
                  reached;
        cpuMs += ThreadCpuMs() - cpuBefore;
        frames = count;
        state.PauseTiming();
        ResetProcess();
        data.reset();
        state.ResumeTiming();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    const double meanCpuMs = cpuMs / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["frames_per_start"] = static_cast<double>(frames);
    state.counters["cpu_ms"] = meanCpuMs;
    if (!reached) state.SkipWithError("the returning player's start did not reach the map");
    FailOverBudget(state, reached && meanCpuMs > 100.0,
                   "a returning player's start took over 100 ms of processor time");
}
BENCHMARK(ReturningStartToTheMap)->Unit(benchmark::kMillisecond)->Iterations(kBudgetsApply ? 10 : 2);

// The same start in real time, at 60 frames a second on the real clock: the designed waits
// now pass as they do on a device. Reports the longest single frame and the longest frame's
// processor time; the processor time must stay within a frame's budget (16 ms). The save
// files are written and synced on the main thread, so the longest frame's wall time is the
// disk's latency as much as the game's: on the shared build machine's disk a sync alone
// passes 16 ms now and then, which said nothing about the start's work (put TMPDIR on a memory
// file system to see the game's frames alone).
void StartInRealTime(benchmark::State& state) {
    RunServices platform;
    const std::string url = platform.ConnectivityUrl();
    double longestMs = 0;
    double longestCpuMs = 0;
    double startSeconds = 0;
    bool reached = true;
    for (auto _ : state) {
        auto data = std::make_unique<Engine::ScopedTempDataPath>();
        const auto begin = Clock::now();
        auto last = begin;
        auto next = begin;
        reached = StartOnce(url,
                            [&] {
                                std::this_thread::sleep_until(next);
                                const auto now = Clock::now();
                                const double dt = std::chrono::duration<double>(now - last).count();
                                last = now;
                                const double cpuBefore = ThreadCpuMs();
                                Engine::Step(std::max(dt, 1e-4));
                                longestCpuMs = std::max(longestCpuMs, ThreadCpuMs() - cpuBefore);
                                longestMs = std::max(
                                    longestMs, std::chrono::duration<double, std::milli>(Clock::now() - now).count());
                                next = now + std::chrono::microseconds(16'667);
                            }) &&
                  reached;
        startSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
        ResetProcess();
    }
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["longest_frame_cpu_ms"] = longestCpuMs;
    state.counters["start_seconds"] = startSeconds;
    if (!reached) state.SkipWithError("the start did not reach the merge board");
    FailOverBudget(state, reached && longestCpuMs > 16.0, "a frame of the start took over 16 ms of processor time");
}
// One start takes longer than the least measuring time: one iteration a run (measure with
// --benchmark_repetitions).
BENCHMARK(StartInRealTime)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
