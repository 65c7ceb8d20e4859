/*
 * Checks the three lookups of the welcome-back order asset: days away from two dates, the day
 * batch for an absence and a level, and the serve types for a number of empty cells. Each test
 * builds its asset in memory through the helpers, so the tables stand next to the results they
 * lead to.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/orders/welcome_back/welcome_back_order_data_so.h"

using namespace Orvyn::CoreGame::OrderSystem;
using Engine::DateTime;

namespace {

WelcomeBackOrderDayData Band(int minLevel, int maxLevel, std::vector<std::pair<int, int>> breaksAndTotals) {
    WelcomeBackOrderDayData band{minLevel, maxLevel, {}};
    // The total doubles as a label: it differs in each config, so a result of 30 shows that the
    // config with a break of 3 was picked.
    for (auto [minBreak, total] : breaksAndTotals) band.dayConfigs.push_back({minBreak, {total, 1}});
    return band;
}

std::optional<int> TotalFor(const WelcomeBackOrderDataSO& asset, int days, int level) {
    const auto config = asset.IsDayServeOrderAvailable(days, level);
    return config ? std::optional<int>(config->totalOrders) : std::nullopt;
}

}  // namespace

TEST(WelcomeBackOrderDataSOTest, DaysAwayCountWholeDaysSinceThePreviousStartDate) {
    // The time of day matters: from midnight on 6 March to 10:30 on the 7th is more than 24 hours
    // but still counts as one day.
    const DateTime now(2026, 3, 7, 10, 30, 0);
    EXPECT_EQ(WelcomeBackOrderDataSO::GetOfflineDayCount(now, DateTime(2026, 3, 7)), 0) << "started earlier today";
    EXPECT_EQ(WelcomeBackOrderDataSO::GetOfflineDayCount(now, DateTime(2026, 3, 6)), 1) << "started yesterday";
    EXPECT_EQ(WelcomeBackOrderDataSO::GetOfflineDayCount(now, DateTime(2026, 3, 2)), 5);
    EXPECT_EQ(WelcomeBackOrderDataSO::GetOfflineDayCount(now, DateTime::MinValue()), 0) << "no previous start";
}

// The largest minimum break the absence reaches, whatever the authored order; the experience
// band that holds the level, else the last band.
TEST(WelcomeBackOrderDataSOTest, DayBatchIsTheLargestBreakReachedInTheLevelsBand) {
    WelcomeBackOrderDataSO asset;
    EXPECT_EQ(TotalFor(asset, 5, 10), std::nullopt) << "no bands";
    // The first band's breaks are deliberately unsorted. Five days at level 4 reach the breaks 1
    // and 3 but not 7, so the answer is 30, although 7 is listed first.
    asset.dayServeConfig = {Band(1, 9, {{7, 70}, {1, 10}, {3, 30}}), Band(10, 20, {{2, 200}})};
    struct Case {
        int days, level;
        std::optional<int> total;
    } cases[] = {
        {5, 4, 30}, {1, 4, 10}, {7, 4, 70}, {0, 4, std::nullopt},
        {2, 15, 200}, {1, 15, std::nullopt},
        {3, 40, 200},  // outside every band: the last band
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotalFor(asset, c.days, c.level), c.total) << c.days << " days at level " << c.level;
}

TEST(WelcomeBackOrderDataSOTest, ServeTypeCycleFollowsTheEmptyCells) {
    WelcomeBackOrderDataSO asset;
    // Without ranges the result is null, so a caller has to check it before use.
    EXPECT_EQ(asset.GetServeTypes(9), nullptr);
    asset.serveTypeByEmptySpaceRanges = {{0, 5, {OrderServeType::InstantServe}},
                                         {6, 20, {OrderServeType::EasyServe, OrderServeType::InstantServe}}};
    const std::vector<OrderServeType> easyFirst{OrderServeType::EasyServe, OrderServeType::InstantServe};
    ASSERT_NE(asset.GetServeTypes(9), nullptr);
    EXPECT_EQ(*asset.GetServeTypes(9), easyFirst);
    // Both ends of a range belong to it: 5 still falls in 0 to 5.
    EXPECT_EQ(*asset.GetServeTypes(5), std::vector<OrderServeType>{OrderServeType::InstantServe});
    EXPECT_EQ(*asset.GetServeTypes(30), easyFirst) << "no range holds 30: the last range's";
}

