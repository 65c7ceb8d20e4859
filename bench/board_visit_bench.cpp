// A returning player's visits to a full merge board and back to the map: the play button on
// the map, the board's first seconds, the board bar's map button. Saves go through the save
// writer's thread, as in the shipped executable: with it stopped every save of a scene change
// would be written, and synced, in the frame. The frames of the way back
// are timed by this thread's processor time (the board is taken down in them, and every
// component it filed leaves the component library), and the heap in use is read once the
// writer is idle after each visit, so a visit that leaves anything behind shows as growth.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench_budget.h"
#include "board/grid/board_manager.h"
#include "engine/core/log.h"
#include "engine/io/save_writer.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_manager.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/home_view.h"
#include "gameflow/loading/scene_names.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "support/allocation_count.h"
#include "support/returning_player.h"
#include "support/shipped_game/sdk_wait.h"
#include "support/shipped_game_on_disk.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 8;
constexpr int kWarmVisits = 10;
// The SDK's N-second tracking first runs a minute into the session and builds its tables then,
// once: the visits that settle the heap go on past its second run.
constexpr double kWarmSessionSeconds = 2 * Orvyn::TessaraSdk::PeriodicRepeater::kIntervalSeconds + 1.0;

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) ShippedGameOnDisk::Frame(kFrame);
}

template <class Condition>
bool FramesUntil(Condition&& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) ShippedGameOnDisk::Frame(kFrame);
    return done();
}

Engine::GameObject* MainRoot(const std::string& name) {
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(Orvyn::CoreGame::SceneNames::kMainScene);
    if (!scene) return nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (root->name() == name) return root;
    return nullptr;
}

size_t HeapInUse() {
    Engine::SaveWriter::Flush();
    return mallinfo2().uordblks;
}

class Visits {
public:
    explicit Visits(ShippedGameOnDisk& shipped) {
        ShippedGameOnDisk::ResetProcess();
        ReturningPlayer::Save(kLevel, ReturningPlayer::FullBoardCells(),
                              {.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
        Engine::SaveWriter::Start();
        shipped.Start();
        if (!FramesUntil([&] { return shipped.Arrived(); }, 3600)) return;
        game_ = shipped.Game();
        if (!game_ || !game_->IsInMeta()) game_ = nullptr;
        // The SDK stand-in answers in real time while these frames run on the virtual clock as
        // fast as the machine goes: given its time, as a player's first seconds give it, its
        // answers (the daily goals', which make their screen's root) come before the visits
        // that settle the heap, not in the measured ones.
        ShippedGame::SecondsWithTheSdk(2.0, kFrame);
    }
    bool Started() const { return game_ != nullptr; }
    Orvyn::CoreGame::BoardManager* Board() const { return game_->FindOne<Orvyn::CoreGame::BoardManager>(); }

    // Map -> board -> map; the processor time of the map button's press and of the frames after
    // it to the map, and the longest of those. False when a screen was not reached.
    bool Visit(double& backUs, double& longestUs) {
        auto* home = game_->FindOne<Orvyn::CoreGame::HomeView>();
        if (!home || !ShippedGameOnDisk::Press(*home, "PlayButton")) return false;
        if (!FramesUntil([&] { return game_->IsInCoreGame() && Board(); }, 600)) return false;
        Frames(120);
        Engine::GameObject* canvas = MainRoot("HomeCanvas");
        if (!canvas) return false;
        // The press itself takes the board down; the frames after it bring the map in.
        const double pressed = ThreadCpuUs();
        if (!ShippedGameOnDisk::Press(*canvas->transform(), "MapButton")) return false;
        backUs = ThreadCpuUs() - pressed;
        longestUs = backUs;
        for (int i = 0; i < 600 && !(game_->IsInMeta() && !Board()); ++i) {
            const double before = ThreadCpuUs();
            ShippedGameOnDisk::Frame(kFrame);
            const double frame = ThreadCpuUs() - before;
            backUs += frame;
            longestUs = std::max(longestUs, frame);
        }
        if (!(game_->IsInMeta() && !Board())) return false;
        Frames(120);
        return true;
    }

private:
    Orvyn::CoreGame::GameManager* game_ = nullptr;
};

// The writer's last batch goes down before the process's state is reset under its records.
void End() {
    Engine::SaveWriter::Stop();
    ShippedGameOnDisk::ResetProcess();
}

// Visits to settle (ten, and on past the session's second minute), then the measured ones: the
// way back's frames, and the heap's growth over them.
void BoardVisitOfAReturningPlayer(benchmark::State& state) {
    ShippedGameOnDisk shipped;
    Visits visits(shipped);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    if (!visits.Started()) {
        state.SkipWithError("the start did not reach the map");
        End();
        return;
    }
    double back = 0, longest = 0;
    int warmVisits = 0;
    for (; warmVisits < kWarmVisits || Engine::Time::time() < kWarmSessionSeconds; ++warmVisits)
        if (!visits.Visit(back, longest)) {
            state.SkipWithError("a visit to the board did not come back to the map");
            End();
            return;
        }
    const size_t heapAfterWarm = HeapInUse();
    const long blocksAfterWarm = AllocationCount::MainThreadLiveBlocks();
    std::vector<double> backUs, longestUs;
    bool failed = false;
    for (auto _ : state) {
        if (!visits.Visit(back, longest)) {
            failed = true;
            break;
        }
        backUs.push_back(back);
        longestUs.push_back(longest);
    }
    const size_t heapAfter = HeapInUse();
    const long blocksAfter = AllocationCount::MainThreadLiveBlocks();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    if (failed || backUs.empty()) {
        state.SkipWithError("a visit to the board did not come back to the map");
        End();
        return;
    }
    std::sort(backUs.begin(), backUs.end());
    std::sort(longestUs.begin(), longestUs.end());
    const double visited = static_cast<double>(backUs.size());
    state.counters["back_us_median"] = backUs[backUs.size() / 2];
    state.counters["back_us_max"] = backUs.back();
    state.counters["longest_frame_us_median"] = longestUs[longestUs.size() / 2];
    state.counters["heap_growth_per_visit_bytes"] =
        (static_cast<double>(heapAfter) - static_cast<double>(heapAfterWarm)) / visited;
    // The main thread's blocks, as the heap test counts them: whatever other threads hold aside.
    state.counters["main_thread_blocks_growth_per_visit"] = static_cast<double>(blocksAfter - blocksAfterWarm) / visited;
    state.counters["main_thread_blocks_growth"] = static_cast<double>(blocksAfter - blocksAfterWarm);
    state.counters["warm_visits"] = static_cast<double>(warmVisits);
    // The figures go into the error too, as a failed run shows no counters.
    static std::string failure;
    failure = "the way back from the board to the map takes " + std::to_string(backUs[backUs.size() / 2]) +
              " µs at the median (the budget is 1 ms), its longest frame " +
              std::to_string(longestUs[longestUs.size() / 2]) + " µs; the heap grows by " +
              std::to_string(state.counters["heap_growth_per_visit_bytes"].value) + " bytes a visit";
    FailOverBudget(state, backUs[backUs.size() / 2] > 1000.0, failure.c_str());
    End();
}
// MZ_BOARD_VISITS=N measures N visits after the first ten (1000 shows the heap flat over a long
// session); 40 by default.
int MeasuredVisits() {
    const char* visits = std::getenv("MZ_BOARD_VISITS");
    const int n = visits ? std::atoi(visits) : 0;
    return n > 0 ? n : 40;
}
BENCHMARK(BoardVisitOfAReturningPlayer)->Unit(benchmark::kMillisecond)->Iterations(MeasuredVisits());

}  // namespace
