#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

// The buckets of one currency for event parameters: ascending lower bounds, and the label of
// an amount outside them all (content, "assets/data/analytics/*_range.json").
class AnalyticsCurrencyRangeDataSO : public Engine::DataAsset {
public:
    std::string currencyId;
    std::vector<std::int32_t> CurrencyRangeMinValue;
    std::string outOfRangeString;

    // The bound whose bucket holds the amount; the last bound only closes the last bucket.
    std::string GetRangeOfCurrency(std::int64_t amount) const;

    MZ_JSON_RECORD_INTRUSIVE(AnalyticsCurrencyRangeDataSO, currencyId, CurrencyRangeMinValue, outOfRangeString)
};

// Turns a currency amount into its bucket label for the events that report the player's purse.
class AnalyticsCurrencyRangeFinder : public KestrunFramework::CustomBehaviour,
                                     public CoreGame::IAnalyticsCurrencyRangeFinder {
public:
    static constexpr const char* kAssetFolder = "analytics/";

    // One per currency ("Energy", "Coin", "Gem", "Leaf"), set in the scene.
    std::vector<Engine::Ref<AnalyticsCurrencyRangeDataSO>> _analyticsCurrencyRanges;

    // The shipped assets of the four currencies; a missing one is logged.
    void LoadShippedRanges();

    std::string GetRangeOfCurrency(const std::string& currencyId, std::int64_t amount) const;
    // The player's current amount, read from the reward store (0 without one).
    std::string GetRangeOfCurrency(const std::string& currencyId) const override;
    // Null for a currency without an asset, whose amounts have no label (the empty text).
    const AnalyticsCurrencyRangeDataSO* GetScriptableByCategory(const std::string& currencyId) const;
};

}  // namespace Orvyn::Analytics
