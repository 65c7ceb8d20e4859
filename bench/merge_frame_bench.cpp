// The frame in which a player drops one item on its twin on a full board of the shipped game:
// the scenes as the executable builds them, a returning player's saved game in a data folder on
// the disk, the save writer started as the executable starts it. Everything the merge sets off
// runs in that frame (the board's record, the analytics record, the discovery book, the
// rewards, the tasks) but the records it changed, which are built in the first frame after the
// writer's gap; that frame is measured apart. The frame thread's processor time, allocations and
// syncs of the disk are what the player's frames pay; the writer's thread writes the files
// afterwards.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "bench_budget.h"
#include "board/grid/board_manager.h"
#include "board/input/rule_manager.h"
#include "board/items/base_item.h"
#include "board/items/capabilities/i_draggable.h"
#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_manager.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/home_view.h"
#include "support/allocation_count.h"
#include "support/returning_player.h"
#include "support/shipped_game_on_disk.h"

namespace {

using namespace Orvyn::CoreGame;

constexpr double kFrame = 1.0 / 60.0;
// Shorter than the game's second so the run stays short; the frames do the same work.
constexpr std::chrono::milliseconds kWriterGap{100};

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Frames on the virtual clock that wait for the replies on their way, as a device waits for the
// network: frames run while the connectivity check is still out would time it out on the
// virtual clock, and a start on a loaded machine would then stop at the offline notice.
template <class Condition>
bool StepUntil(Condition&& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) ShippedGameOnDisk::Frame(kFrame);
    return done();
}

// Every file of the data folder with its size and time of change.
using Listing = std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
Listing ListDataFolder() {
    Listing listing;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(Engine::DataPath::Persistent(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error)) listing[it->path()] = {it->file_size(error), it->last_write_time(error)};
    return listing;
}

// The bytes of the files written between the two listings (each written whole).
std::uintmax_t WrittenBytes(const Listing& before, const Listing& after) {
    std::uintmax_t bytes = 0;
    for (const auto& [path, file] : after)
        if (const auto it = before.find(path); it == before.end() || it->second != file) bytes += file.first;
    return bytes;
}

// The shipped game on the merge board of a returning player, every cell filled.
class FullBoardGame {
public:
    static constexpr int kRow = 4;
    static constexpr int kColumn = 3;

    FullBoardGame() {
        ShippedGameOnDisk::ResetProcess();
        // A returning player of level 2 past the first-time tutorial, with a purse to play with.
        ReturningPlayer::Save(2, nlohmann::json::object(), {});
        Engine::SaveWriter::Start(kWriterGap);
        shipped_.Start();
        if (!StepUntil([&] { return shipped_.Arrived(); }, 60 * 60)) return;
        game_ = shipped_.Game();
        if (!game_ || !game_->IsInMeta()) return;
        StepUntil([] { return false; }, 120);
        auto* home = game_->FindOne<HomeView>();
        if (!home || !ShippedGameOnDisk::Press(*home, "PlayButton")) return;
        if (!StepUntil([&] { return Board() != nullptr; }, 60 * 10)) return;
        StepUntil([] { return false; }, 180);
        board_ = Board();
        rules_ = game_->FindOne<RuleManager>();
        if (!rules_) return;
        const char* fill[] = {"1_Pizza", "2_Pizza", "5_Pizza", "1_Honey", "2_Honey", "1_XP", "1_Gem"};
        int next = 0;
        for (const Row& row : board_->allCellList)
            for (const auto& cell : row.cellList)
                if (!IsPairCell(*cell) && !cell->BaseItem())
                    board_->SpawnItemWithNoOrderSync(fill[next++ % 7], cell.get());
        board_->SaveBoard();
        StepUntil([] { return false; }, 60);
        ready_ = true;
    }
    ~FullBoardGame() {
        Engine::SaveWriter::Stop();
        ShippedGameOnDisk::ResetProcess();
        Engine::SceneManager::ClearRegistry();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    }

    bool Ready() const { return ready_; }
    RuleManager& Rules() const { return *rules_; }
    Cell* Target() const { return board_->GetSellByRowAndColumn(kRow, kColumn); }

    // Clears the pair's cells and puts a pair there; the dragged one. The level alternates so
    // that every board record differs from the last one.
    IDraggable* SetUpPair() {
        for (int column : {kColumn, kColumn + 1}) {
            Cell* cell = board_->GetSellByRowAndColumn(kRow, column);
            if (BaseItem* item = cell->BaseItem()) {
                item->ResetCell();
                item->DestroyItem();
            }
        }
        const char* pair = (pairs_++ % 2 == 0) ? "3_Pizza" : "2_Pizza";
        board_->SpawnItemWithNoOrderSync(pair, Target());
        return dynamic_cast<IDraggable*>(
            board_->SpawnItemWithNoOrderSync(pair, board_->GetSellByRowAndColumn(kRow, kColumn + 1)));
    }

private:
    BoardManager* Board() const { return game_ ? game_->FindOne<BoardManager>() : nullptr; }
    static bool IsPairCell(const Cell& cell) {
        return cell.rowIndex == kRow && (cell.columnIndex == kColumn || cell.columnIndex == kColumn + 1);
    }

    ShippedGameOnDisk shipped_;
    GameManager* game_ = nullptr;
    BoardManager* board_ = nullptr;
    RuleManager* rules_ = nullptr;
    int pairs_ = 0;
    bool ready_ = false;
};

// What a measured stretch of the frame thread cost.
struct FrameCost {
    double cpuUs = 0;
    long allocations = 0;
    size_t syncs = 0;
    // The heaviest single stretch: a merge that completes a daily goal does more than most.
    double maxCpuUs = 0;
    long maxAllocations = 0;
};

template <class Work>
void Measure(FrameCost& into, Work&& work) {
    const size_t syncsBefore = Engine::Files::SyncsOnThisThreadForTesting();
    const double before = ThreadCpuUs();
    long allocations = 0;
    {
        AllocationCount count;
        work();
        allocations = count.Value();
    }
    const double cpuUs = ThreadCpuUs() - before;
    into.cpuUs += cpuUs;
    into.allocations += allocations;
    into.maxCpuUs = std::max(into.maxCpuUs, cpuUs);
    into.maxAllocations = std::max(into.maxAllocations, allocations);
    into.syncs += Engine::Files::SyncsOnThisThreadForTesting() - syncsBefore;
}

// The drop and the rest of its frame, then apart the frame after the writer's gap that builds
// the records the merge changed; the pair is set up, and the frame before it written away,
// outside the count.
void MergeFrameOnAFullBoard(benchmark::State& state) {
    FullBoardGame game;
    if (!game.Ready()) {
        FailBeforeMeasuring(state, "the game did not reach a full merge board");
        return;
    }
    FrameCost drop;
    FrameCost build;
    std::uintmax_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        IDraggable* dragged = game.SetUpPair();
        Engine::Step(kFrame);
        Engine::SaveWriter::Flush();
        const Listing before = ListDataFolder();
        state.ResumeTiming();
        Measure(drop, [&] {
            game.Rules().CheckOnDropRule(game.Target(), dragged);
            Engine::Step(kFrame);
        });
        state.PauseTiming();
        std::this_thread::sleep_for(kWriterGap + std::chrono::milliseconds(5));
        Measure(build, [] { Engine::Step(kFrame); });
        Engine::SaveWriter::Flush();
        written += WrittenBytes(before, ListDataFolder());
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    if (n == 0) return;
    const auto per = [n](double total) { return total / n; };
    state.counters["cpu_us"] = per(drop.cpuUs);
    state.counters["allocations"] = per(static_cast<double>(drop.allocations));
    state.counters["cpu_us_max"] = drop.maxCpuUs;
    state.counters["allocations_max"] = static_cast<double>(drop.maxAllocations);
    state.counters["frame_thread_syncs"] = per(static_cast<double>(drop.syncs));
    state.counters["build_cpu_us"] = per(build.cpuUs);
    state.counters["build_allocations"] = per(static_cast<double>(build.allocations));
    state.counters["build_syncs"] = per(static_cast<double>(build.syncs));
    // The merge's batch: its pair set up, the drop and the records it changed, the frame
    // before it written away.
    state.counters["written_bytes"] = per(static_cast<double>(written));
    // The figures go into the failure too, so that its line says by how much.
    static std::string failure;
    failure = std::to_string(per(drop.cpuUs)) + " µs of processor time, " +
              std::to_string(per(static_cast<double>(drop.allocations))) + " allocations and " +
              std::to_string(per(static_cast<double>(drop.syncs))) +
              " syncs of the disk a merge's frame on the frame thread (the budget is 300 µs, 200 and none), " +
              std::to_string(drop.maxAllocations) + " allocations in the heaviest (the budget is 300); "
              "the next batch's build frame " +
              std::to_string(per(build.cpuUs)) + " µs, " + std::to_string(per(static_cast<double>(build.allocations))) +
              " allocations and " + std::to_string(per(static_cast<double>(build.syncs))) + " syncs (none allowed); " +
              std::to_string(per(static_cast<double>(written))) + " bytes written for the merge";
    if (drop.syncs > 0 || build.syncs > 0)
        Fail(state, failure);
    else
        FailOverBudget(state,
                       per(drop.cpuUs) > 300.0 || per(static_cast<double>(drop.allocations)) > 200.0 ||
                           drop.maxAllocations > 300,
                       failure.c_str());
}
BENCHMARK(MergeFrameOnAFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
