#pragma once

#include <cstdint>

#include "analytics/data/analytics_record_part.h"

namespace Orvyn::Analytics {

// The record's spend tallies by day, session, level and energy resource event, from the reward
// store's value listeners, with what the same changes tell the SDK's trackers: the lowest gem
// balances, the earn actions of the session and the stars earned in the level.
class AnalyticsSpendTallies : public AnalyticsRecordPart {
public:
    // The four currency listeners of the reward store, once.
    void Listen() override;

    void AddEnergyData(std::int32_t oldValue, std::int32_t newValue);
    void AddCoinsData(std::int32_t oldValue, std::int32_t newValue);
    void AddGemsData(std::int32_t oldValue, std::int32_t newValue);
    void AddLeafData(std::int32_t oldValue, std::int32_t newValue);

private:
    // To the day, session and level tallies.
    void AddSpend(const char* currency, std::int32_t spent);
    void LowerLowestGems(std::int32_t newGems);
    void CountEarnAction(const char* currency);

    bool _listening = false;
};

}  // namespace Orvyn::Analytics
