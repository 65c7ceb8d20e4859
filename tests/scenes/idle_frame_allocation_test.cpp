// Idle frames of the shipped screens allocate nothing: the tutorial's board, a full board of a
// returning player with its orders shown, and the map screen with its panels. The count comes
// from replacing the global allocation functions of this test executable: under
// AddressSanitizer malloc is intercepted, but a user-defined operator new is still the one
// called. Only allocations made on the thread that asked for the count are counted, so a
// worker of another test cannot disturb it. The first few counted allocations of a run print
// their stack, so a failure says where they come from.

#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "analytics/data/analytics_record.h"
#include "board/grid/board_prefabs.h"
#include "content/orders/views/game_order_view.h"
#include "gameflow/shell/language_selection_view.h"
#include "persistence/connectivity/internet_checker.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/scene_taps.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

thread_local bool tCounting = false;
thread_local long tAllocations = 0;

// The stacks of the first allocations of a frame, taken as raw addresses (taking them
// allocates nothing through operator new) and printed once the frame is known to count.
constexpr int kStacksAFrame = 3;
constexpr int kStackDepth = 24;
thread_local void* tStacks[kStacksAFrame][kStackDepth];
thread_local int tStackDepths[kStacksAFrame];
thread_local int tStacksTaken = 0;
thread_local bool tTaking = false;

void TakeStack() {
    if (tTaking || tStacksTaken >= kStacksAFrame) return;
    tTaking = true;
    tStackDepths[tStacksTaken] = backtrace(tStacks[tStacksTaken], kStackDepth);
    ++tStacksTaken;
    tTaking = false;
}

void PrintTakenStacks() {
    for (int i = 0; i < tStacksTaken; ++i) {
        std::fprintf(stderr, "An idle frame allocated here:\n");
#if defined(__SANITIZE_ADDRESS__)
        for (int frame = 0; frame < tStackDepths[i]; ++frame) {
            char line[512];
            __sanitizer_symbolize_pc(tStacks[i][frame], "    %F %L\n", line, sizeof(line));
            std::fputs(line, stderr);
        }
#else
        backtrace_symbols_fd(tStacks[i], tStackDepths[i], STDERR_FILENO);
#endif
    }
}

void Count() {
    if (!tCounting || tTaking) return;
    ++tAllocations;
    TakeStack();
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded)) return p;
    throw std::bad_alloc();
}

// Counts the allocations made on this thread while it lives.
class AllocationCount {
public:
    AllocationCount() {
        tAllocations = 0;
        tStacksTaken = 0;
        tCounting = true;
    }
    ~AllocationCount() { tCounting = false; }
    long Value() const { return tAllocations; }
};

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
    return operator new(size, align, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace BoardWalk;

constexpr int kIdleFrames = 600;
constexpr double kFrame = 1.0 / 30.0;

// The allocations of the idle frames that follow, once the screen has settled: its entrance
// tweens done, its first second's timers run, and on the merge board the merge hint and the
// nudge started (they wait for the board to be left alone for a while, and their first start
// learns the look-ups they ask).
//
// Left out are the frames of the work that is not a frame's: the analytics record, saved
// once a second from a level's tenth second on as its level time grows, and the connectivity
// check the game sends every half minute, while it is on its way.
long AllocationsOverIdleFrames(GameManager& game) {
    for (int i = 0; i < 15 * 30; ++i) Engine::Step(kFrame);
    auto* analytics = game.FindOne<Orvyn::Analytics::AnalyticsRecord>();
    const std::int32_t* levelSeconds = analytics ? &analytics->SdkData().levelCompleteTime : nullptr;
    auto* checker = game.FindOne<Orvyn::Persistence::InternetChecker>();
    const auto checking = [checker] { return checker && checker->IsChecking(); };
    long allocations = 0;
    int framesToShow = 3;
    for (int i = 0; i < kIdleFrames; ++i) {
        const std::int32_t before = levelSeconds ? *levelSeconds : 0;
        const bool checkedBefore = checking();
        long frameAllocations = 0;
        {
            AllocationCount count;
            Engine::Step(kFrame);
            frameAllocations = count.Value();
        }
        if ((levelSeconds && *levelSeconds != before) || checkedBefore || checking()) continue;
        allocations += frameAllocations;
        if (frameAllocations > 0 && framesToShow-- > 0) PrintTakenStacks();
    }
    return allocations;
}

using IdleFrameAllocationTest = BootTest;

TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMapScreenAllocateNothing) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInMeta());
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// A new player ends the start on the merge board, the first tutorial step and its dim shown.
TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMergeBoardAllocateNothing) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    SceneTaps::Click(SceneTaps::ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInCoreGame());
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// A returning player past the first levels, whose map shows its side buttons and panels, and
// whose board is full: the shipped starting board's generators, chests, boxes and collectables
// in their cells, every other cell holding an item of the merge chains.
class FullGameIdleFrameTest : public BoardWalkTest {
protected:
    static constexpr int kLevel = 8;

    static void SaveFullBoard() {
        nlohmann::json cells = nlohmann::json::object();
        for (const auto& [id, cell] : ShippedStartingBoard())
            cells[std::to_string(id)] = {{"itemType", cell.first}, {"data", cell.second}};
        const char* chains[] = {"1_Pizza", "2_Pizza", "3_Pizza", "1_Honey", "2_Honey", "3_Honey", "1_XP", "1_Gem"};
        int next = 0;
        for (std::int32_t row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row) {
            for (std::int32_t column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column) {
                const std::string key = std::to_string(row * 10 + column);
                if (cells.contains(key)) continue;
                const std::string item = chains[next++ % std::size(chains)];
                const ItemType type = item == "1_XP" || item == "1_Gem" ? ItemType::Collectable : ItemType::Simple;
                cells[key] = {{"itemType", static_cast<int>(type)}, {"data", nlohmann::json{{"itemId", item}}.dump()}};
            }
        }
        SaveLevelAndBoard(kLevel, cells);
        SavePurse({.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
    }
    // The starting board's cells as the content ships them: cell id to kind and data.
    static std::map<std::int32_t, std::pair<int, std::string>> ShippedStartingBoard() {
        Engine::DataAssets::Register<Orvyn::Persistence::StartingBoardDataSO>();
        auto asset = Engine::DataAssets::Load<Orvyn::Persistence::StartingBoardDataSO>("gameplay/starting_board");
        std::map<std::int32_t, std::pair<int, std::string>> cells;
        if (!asset) return cells;
        for (const auto& [id, cell] : asset->liveBuildData)
            if (cell) cells[id] = std::make_pair(static_cast<int>(cell->itemType), std::string(cell->data));
        return cells;
    }
};

TEST_F(FullGameIdleFrameTest, IdleFramesOfAFullBoardWithItsOrdersAllocateNothing) {
    SaveFullBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_EQ(Board()->GetEmptySpaceCount(), 0);
    auto* orders = View<Orvyn::CoreGame::GameOrderView>();
    ASSERT_NE(orders, nullptr);
    ASSERT_FALSE(orders->GetOrderViews().empty()) << "the board shows no orders";
    ASSERT_TRUE(Drawn("GameOrderView"));
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// The same player's map: the bottom bar, the side buttons of the offers and the mail, and the
// offer the start opens over them.
TEST_F(FullGameIdleFrameTest, IdleFramesOfTheMapWithItsPanelsAllocateNothing) {
    SaveFullBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(game->IsInMeta());
    for (const char* shown : {"PlayButton", "TasksButton", "ShopButton", "OffersButton", "MailButton"})
        ASSERT_TRUE(Drawn(shown)) << shown;
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

}  // namespace
