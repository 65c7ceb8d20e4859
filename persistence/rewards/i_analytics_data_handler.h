#pragma once

#include <cstdint>
#include <string>

#include "persistence/rewards/currency_earn_type.h"

namespace Orvyn::Persistence {

// What the reward store needs of the analytics record's tracking tables: the earnings and spendings of
// currencies and energy. A component of the scene library that implements this interface.
class IAnalyticsDataHandler {
public:
    virtual ~IAnalyticsDataHandler() = default;

    virtual void OnCurrencyEarn(const std::string& currencyId, std::int32_t amount, CurrencyEarnType earnType) = 0;
    virtual void OnCurrencySpend(const std::string& currencyId, std::int32_t amount) = 0;
};

}  // namespace Orvyn::Persistence
