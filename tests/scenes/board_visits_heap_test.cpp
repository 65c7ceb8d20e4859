// A player who goes from the map to the merge board and back, again and again, leaves the heap
// as the first visits left it: whatever the board's items, cells and views filed in the
// component library leaves it with them. The count is of the blocks the main thread took from
// operator new and no thread gave back (support/allocation_count.h), so what other threads take
// meanwhile (a test beside this one, a worker's buffers) is not in it; it is taken once the save
// writer, the stand-ins' writer and the log's thread have let go of what the frames handed them.
// The first visits settle what a visit learns once (each class's filings, the pools, the tables'
// room). The fixture's record of the game manager's calls, which grows with every call, is off.

#include <gtest/gtest.h>

#include "engine/core/log_outputs.h"
#include "engine/io/background_writes.h"
#include "engine/io/save_writer.h"
#include "support/allocation_count.h"
#include "support/returning_player.h"
#include "support/shipped_game/board_walk.h"

namespace {

using namespace BoardWalk;

class BoardVisitsHeapTest : public BoardWalkTest {
protected:
    void Visit() {
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
        // The day's first interstitial brings its offer over the map.
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    }
    static long SettledLiveBlocks() {
        Seconds(2);
        Engine::SaveWriter::Flush();
        Engine::BackgroundWrites::Drain();
        Engine::LogOutputs::Flush();
        return AllocationCount::MainThreadLiveBlocks();
    }
};

TEST_F(BoardVisitsHeapTest, VisitsToAFullBoardLeaveTheHeapAsTheFirstOnesLeftIt) {
    constexpr int kSettlingVisits = 20;
    constexpr int kMeasuredVisits = 60;
    SaveLevelAndBoard(8, ReturningPlayer::FullBoardCells());
    SavePurse({.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    game->callTrace = nullptr;
    for (int i = 0; i < kSettlingVisits; ++i) ASSERT_NO_FATAL_FAILURE(Visit()) << "visit " << i;
    const long settled = SettledLiveBlocks();
    for (int i = 0; i < kMeasuredVisits; ++i) ASSERT_NO_FATAL_FAILURE(Visit()) << "visit " << kSettlingVisits + i;
    const long after = SettledLiveBlocks();
    // A board files hundreds of components a visit, each entry a few blocks. What may still
    // come is bounded whatever the visits: a key the game first asks for late (a periodic
    // snapshot's) learnt once, what other threads hold for a moment (a request on its way).
    EXPECT_LT(after - settled, 3 * kMeasuredVisits) << settled << " blocks after " << kSettlingVisits << " visits, " << after
                                                << " after " << kSettlingVisits + kMeasuredVisits;
}

}  // namespace
