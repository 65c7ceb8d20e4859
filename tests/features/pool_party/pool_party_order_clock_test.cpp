// What the milestone order's card and the race screen's tubes show of the order's time.

#include <gtest/gtest.h>

#include "features/pool_party/pool_party_order_handler.h"

namespace {

using Orvyn::Feature::PoolParty::PoolPartyOrderClock;

TEST(PoolPartyOrderClock, TextAndBar) {
    const struct {
        double remaining;
        double minutesGiven;
        const char* text;
        float fill;
    } cases[] = {
        {20 * 60, 20, "20:00", 1.0f},
        {75 * 60, 75, "01:15:00", 1.0f},
        {3599.2, 75, "01:00:00", 3599.2f / 4500.0f},
        {0.2, 10, "00:01", 0.2f / 600.0f},
        {-3, 10, "00:00", 0.0f},
        // A milestone cut short by the window's end still starts full.
        {4 * 60 + 59, 4.0 + 59.0 / 60.0, "04:59", 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PoolPartyOrderClock::TimerText(c.remaining), c.text) << c.remaining;
        EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(c.remaining, PoolPartyOrderClock::TotalSeconds(c.minutesGiven)),
                        c.fill)
            << c.remaining;
    }
    EXPECT_DOUBLE_EQ(PoolPartyOrderClock::TotalSeconds(0), 1.0);
    EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(5, 0), 0.0f);
}

}  // namespace
