#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::Economy {

// Energy granted per watched advert in the purchase popup.
struct AdsEnergyData {
    std::int32_t adsCount = 0;
    std::int32_t energyCount = 0;
};
MZ_JSON_RECORD(AdsEnergyData, adsCount, energyCount)

// Gem price and energy amount of the gem pack.
struct GemEnergyData {
    std::int32_t gemCount = 0;
    std::int32_t energyCount = 0;
};
MZ_JSON_RECORD(GemEnergyData, gemCount, energyCount)

// The energy settings: refill interval, cap and the purchase popup's pack tables, one entry per
// purchase (or advert) made today; after the last entry the last pack repeats.
struct EnergyDataSO {
    static constexpr std::int32_t kBaseCap = 100;

    std::int32_t refillTime = 120;
    // The energy component overwrites it with the cap in force (the base cap, or the boosted one).
    std::int32_t maxEnergyCount = kBaseCap;
    std::vector<AdsEnergyData> adsEnergyDatas{{1, 20}};
    std::vector<GemEnergyData> gemEnergyDatas{{10, 100}, {20, 100}, {40, 100}, {80, 100}};

    // An empty table is a setup error; it answers an empty pack rather than reading past it.
    AdsEnergyData GetLatestAdsEnergyData(std::int32_t index) const { return Latest(adsEnergyDatas, index); }
    GemEnergyData GetLatestGemEnergyData(std::int32_t index) const { return Latest(gemEnergyDatas, index); }

private:
    template <class T>
    static T Latest(const std::vector<T>& list, std::int32_t index) {
        if (list.empty()) return T{};
        const auto last = static_cast<std::int32_t>(list.size()) - 1;
        return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }
};

}  // namespace Orvyn::CoreGame::Economy
