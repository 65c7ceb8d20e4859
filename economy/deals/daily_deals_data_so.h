#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "economy/deals/deal_records.h"
#include "engine/random/random.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame::DailyDeals {

// One deal slot: from which core level it shows, and the deals it draws from by weight.
struct DailyDealsDataSO {
    std::int32_t unlockAtLevel = 0;
    std::vector<DailyDealInfo> dailyDealInfos;

    std::vector<std::int32_t> GetProbability() const {
        std::vector<std::int32_t> weights;
        weights.reserve(dailyDealInfos.size());
        for (const DailyDealInfo& info : dailyDealInfos) weights.push_back(info.probability);
        return weights;
    }
    // -1 for a slot without deals.
    int SelectedIndex(Engine::RandomSource& random) const {
        if (dailyDealInfos.empty()) return -1;
        return Foundation::ProbabilityCalculator::Calculate(GetProbability(), random);
    }
    std::optional<DailyDealInfo> GetDealInfo(Engine::RandomSource& random) const {
        const int index = SelectedIndex(random);
        if (index < 0) return std::nullopt;
        return dailyDealInfos[static_cast<std::size_t>(index)];
    }
};

}  // namespace Orvyn::CoreGame::DailyDeals
