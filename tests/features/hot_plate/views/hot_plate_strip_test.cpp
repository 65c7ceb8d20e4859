// The round strip's arithmetic: the arrow's slot and the content's offset for a round, so that
// the arrow holds on slot A while there are rounds on both sides of the visible window.

#include <gtest/gtest.h>

#include "features/hot_plate/views/rounds_number_holder.h"

namespace {

using Orvyn::Feature::HotPlate::RoundsNumberHolder;

// Twenty rounds, the arrow held on slot 3, eight slots visible.
TEST(HotPlateRoundStrip, TheArrowAndTheContentOfTwentyRounds) {
    const struct {
        int round;
        int arrow;
        int offset;
    } cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {10, 2, 7}, {15, 2, 12}, {16, 3, 12}, {19, 6, 12}, {20, 7, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        EXPECT_EQ(RoundsNumberHolder::ArrowSlot(c.round, 20, 3, 8), c.arrow);
        EXPECT_EQ(RoundsNumberHolder::ContentOffset(c.round, 20, 3, 8), c.offset);
    }
}

// Whatever the table's length, the arrow stands over the current round's slot: its visible
// slot less the content's offset is the round's place. A table shorter than the window stands
// at the window's right end.
TEST(HotPlateRoundStrip, TheArrowStandsOverTheCurrentRoundsSlot) {
    for (const int rounds : {5, 8, 12, 20}) {
        for (int round = 1; round <= rounds; ++round) {
            SCOPED_TRACE(testing::Message() << rounds << " rounds, round " << round);
            EXPECT_EQ(RoundsNumberHolder::ArrowSlot(round, rounds, 3, 8) + RoundsNumberHolder::ContentOffset(round, rounds, 3, 8),
                      round - 1);
        }
    }
    EXPECT_EQ(RoundsNumberHolder::ContentOffset(1, 5, 3, 8), 0);
    EXPECT_EQ(RoundsNumberHolder::ContentOffset(3, 5, 3, 8), -3);
}

}  // namespace
