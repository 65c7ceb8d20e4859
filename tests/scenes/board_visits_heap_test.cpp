// A player who goes from the map to the merge board and back, again and again, leaves the heap
// as the first visits left it: whatever the board's items, cells and views filed in the
// component library leaves it with them. The count is of the blocks the main thread took from
// operator new and no thread gave back (support/allocation_count.h), so what other threads take
// meanwhile (a test beside this one, a worker's buffers) is not in it; it is taken once the save
// writer, the stand-ins' writer and the log's thread have let go of what the frames handed them.
// The first visits settle what a visit learns once (each class's filings, the pools, the tables'
// room). The fixture's record of the game manager's calls, which grows with every call, is off.
// What the main thread holds is a saw, not a line: it climbs by about 33 blocks a visit and
// falls back every fifth one, and what the SDK stand-in's thread and the tracker's timers do
// meanwhile moves it further; one count after the 20th visit and one after the 80th grew by 260
// blocks in one of two copies run side by side. So each side of the comparison is the least of
// the counts after each of its last ten visits (two teeth of the saw): what a visit leaves
// behind raises every count, the least among them too.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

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
    // Visits the board `visits` times and returns the least settled count over the last
    // `samples` of them.
    long LeastLiveBlocksOver(int visits, int samples, int& visitNo) {
        long least = std::numeric_limits<long>::max();
        for (int i = 0; i < visits; ++i, ++visitNo) {
            Visit();
            if (testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "visit " << visitNo;
                return least;
            }
            if (i >= visits - samples) least = std::min(least, SettledLiveBlocks());
        }
        return least;
    }
};

TEST_F(BoardVisitsHeapTest, VisitsToAFullBoardLeaveTheHeapAsTheFirstOnesLeftIt) {
    // One step of about 175 blocks comes once, between the 30th and the 45th visit, whatever
    // the visits after it (15 blocks over the next 60, 22 over the next 120): something the game
    // learns late and keeps. The settling visits take it in.
    constexpr int kSettlingVisits = 60;
    constexpr int kMeasuredVisits = 60;
    constexpr int kSamples = 10;
    SaveLevelAndBoard(8, ReturningPlayer::FullBoardCells());
    SavePurse({.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    game->callTrace = nullptr;
    int visitNo = 0;
    const long settled = LeastLiveBlocksOver(kSettlingVisits, kSamples, visitNo);
    ASSERT_FALSE(HasFailure());
    const long after = LeastLiveBlocksOver(kMeasuredVisits, kSamples, visitNo);
    ASSERT_FALSE(HasFailure());
    // A board files hundreds of components a visit, each entry a few blocks. What may still
    // come is bounded whatever the visits: a key the game first asks for late (a periodic
    // snapshot's) learnt once, what other threads hold for a moment (a request on its way).
    EXPECT_LT(after - settled, 3 * kMeasuredVisits) << settled << " blocks after " << kSettlingVisits << " visits, " << after
                                                << " after " << kSettlingVisits + kMeasuredVisits;
}

}  // namespace
