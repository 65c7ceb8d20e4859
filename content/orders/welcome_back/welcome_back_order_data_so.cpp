/*
 * Answers lookups in the welcome-back tuning: how many items an order asks for, how long the
 * player was away, which batch that earns and which serve types it cycles through. The day batch
 * is found in two steps, first the level band, then the day break inside it. The lookups leave the
 * asset unchanged, and GetServeTypes returns a pointer into the asset's own list, so callers that
 * keep the types need a copy.
 */
#include "content/orders/welcome_back/welcome_back_order_data_so.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/time_span.h"

namespace Orvyn::CoreGame::OrderSystem {

namespace {

std::int32_t PickCount(const std::vector<std::int32_t>& counts, Engine::RandomSource& random, const char* list) {
    if (counts.empty()) {
        Engine::Log::Error(std::string("WelcomeBackOrderDataSO: ") + list + " is empty; the order asks for nothing");
        return 0;
    }
    return counts[static_cast<std::size_t>(random.Range(0, static_cast<int>(counts.size())))];
}

}  // namespace

std::int32_t WelcomeBackOrderDataSO::GetRandomItemCountForInstantServeOrder(Engine::RandomSource& random) const {
    return PickCount(itemCountsForInstantServeOrders, random, "itemCountsForInstantServeOrders");
}

std::int32_t WelcomeBackOrderDataSO::GetRandomItemCountForEasyServeOrder(Engine::RandomSource& random) const {
    return PickCount(itemCountsForEasyServeOrders, random, "itemCountsForEasyServeOrders");
}

std::int32_t WelcomeBackOrderDataSO::GetOfflineDayCount(Engine::DateTime now, Engine::DateTime lastGameStartTime) {
    if (lastGameStartTime == Engine::DateTime::MinValue()) return 0;
    // Counts full 24-hour spans, not dates: 23 hours give 0 and 47 hours give 1.
    return static_cast<std::int32_t>((now - lastGameStartTime).Ticks() / Engine::TimeSpan::TicksPerDay);
}

std::optional<WelcomeBackOrderConfig> WelcomeBackOrderDataSO::IsDayServeOrderAvailable(
    std::int32_t offlineDays, std::int32_t experienceLevel) const {
    if (offlineDays == 0 || dayServeConfig.empty()) return std::nullopt;
    // A level outside the bands falls to the last one listed; where bands overlap, the first
    // listed wins.
    const WelcomeBackOrderDayData* band = &dayServeConfig.back();
    for (const WelcomeBackOrderDayData& data : dayServeConfig)
        if (data.minLevel <= experienceLevel && experienceLevel <= data.maxLevel) {
            band = &data;
            break;
        }
    return GetDayServeConfig(*band, offlineDays);
}

std::optional<WelcomeBackOrderConfig> WelcomeBackOrderDataSO::GetDayServeConfig(const WelcomeBackOrderDayData& data,
                                                                               std::int32_t offlineDays) {
    std::vector<WelcomeBackOrderDayConfig> sorted = data.dayConfigs;
    // Sorted upwards and walked from the end, so the largest break reached wins: with breaks 1, 3
    // and 7, five days pass over 7 and take 3. As the sort is stable, the later listed of two
    // equal breaks wins.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.minDayBreak < b.minDayBreak; });
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        if (it->minDayBreak <= offlineDays) return it->serveConfig;
    return std::nullopt;
}

const std::vector<OrderServeType>* WelcomeBackOrderDataSO::GetServeTypes(std::int32_t emptySpaces) const {
    if (serveTypeByEmptySpaceRanges.empty()) return nullptr;
    for (const OrderServeTypeByEmptySpaceRange& range : serveTypeByEmptySpaceRanges)
        if (range.minEmptySpaces <= emptySpaces && emptySpaces <= range.maxEmptySpaces) return &range.serveTypes;
    // With ranges 0 to 10 and 11 to 20, a count of 25 uses the second list.
    return &serveTypeByEmptySpaceRanges.back().serveTypes;
}

std::vector<Foundation::RewardData> WelcomeBackOrderDataSO::GetOrderServeRewards() {
    return {Foundation::RewardData(std::string("Leaf"), 1, 0)};
}

}  // namespace Orvyn::CoreGame::OrderSystem
