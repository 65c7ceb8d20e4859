// The start popup's countdown text to the next free run, by the span left.

#include <gtest/gtest.h>

#include "engine/time/time_span.h"
#include "features/hot_plate/views/hot_plate_start_view.h"

namespace {

TEST(HotPlateStartViewText, TheTimeToTheNextFreeRun) {
    using Orvyn::Feature::HotPlate::HotPlateStartView;
    const struct {
        Engine::TimeSpan left;
        const char* text;
    } cases[] = {{Engine::TimeSpan::FromSeconds(42), "42s"},
                 {Engine::TimeSpan::FromSeconds(5 * 60 + 7), "5m 7s"},
                 {Engine::TimeSpan::FromMinutes(3 * 60 + 25), "3h 25m"},
                 {Engine::TimeSpan::FromHours(26.5), "1d 2h"}};
    for (const auto& c : cases) EXPECT_EQ(HotPlateStartView::GetFormatTimeString(c.left), c.text);
}

}  // namespace
