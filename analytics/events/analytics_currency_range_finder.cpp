/*
 * Labels currency amounts with the lower bound of their bucket, so events carry a range instead of
 * an exact number. The finder picks the range asset by currency id, reads the player's amount from
 * the reward store if none is given, and leaves the bucket search to the asset.
 */
#include "analytics/events/analytics_currency_range_finder.h"

#include "analytics/events/analytics_handler_base.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Analytics {

std::string AnalyticsCurrencyRangeDataSO::GetRangeOfCurrency(std::int64_t amount) const {
    // Bounds 0, 100, 500 label 100 and 499 as "100", while 500 and -1 get the out-of-range text.
    // Fewer than two bounds form no bucket.
    for (size_t i = 0; i + 1 < CurrencyRangeMinValue.size(); ++i) {
        if (CurrencyRangeMinValue[i] <= amount && amount < CurrencyRangeMinValue[i + 1])
            return Number(CurrencyRangeMinValue[i]);
    }
    return outOfRangeString;
}

void AnalyticsCurrencyRangeFinder::LoadShippedRanges() {
    for (const char* name : {"energy_range", "coin_range", "gem_range", "leaf_range"}) {
        const std::string address = std::string(kAssetFolder) + name;
        if (auto asset = Engine::DataAssets::Load<AnalyticsCurrencyRangeDataSO>(address)) {
            // Appends to the ranges already set; for a repeated currency id the earlier one wins
            // the lookup.
            _analyticsCurrencyRanges.push_back(asset);
        } else {
            Engine::Log::Error("AnalyticsCurrencyRangeFinder: no currency buckets at \"" + address + "\"");
        }
    }
}

const AnalyticsCurrencyRangeDataSO* AnalyticsCurrencyRangeFinder::GetScriptableByCategory(
    const std::string& currencyId) const {
    for (const auto& range : _analyticsCurrencyRanges)
        if (const AnalyticsCurrencyRangeDataSO* asset = range.get(); asset && asset->currencyId == currencyId) return asset;
    return nullptr;
}

std::string AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(const std::string& currencyId, std::int64_t amount) const {
    const AnalyticsCurrencyRangeDataSO* asset = GetScriptableByCategory(currencyId);
    return asset ? asset->GetRangeOfCurrency(amount) : std::string();
}

std::string AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(const std::string& currencyId) const {
    auto* store = FindOne<Persistence::RewardDataManager>();
    return GetRangeOfCurrency(currencyId, store ? store->GetRewardValue(currencyId) : 0);
}

}  // namespace Orvyn::Analytics
