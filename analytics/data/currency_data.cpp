/*
 * Zeroes, looks up and raises amounts in the legacy spend list; a container without a list stays
 * as it is and reads as 0.
 */
#include "analytics/data/currency_data.h"

namespace Orvyn::Analytics {

void CurrencyDataContainer::ResetData() {
    if (!currency) return;
    for (CurrencyData& entry : *currency) entry.ResetData();
}

std::int32_t CurrencyDataContainer::GetCurrencyQuantity(const std::string& itemId) const {
    if (!currency) return 0;
    for (const CurrencyData& entry : *currency)
        if (entry.currency.stringId == itemId) return entry.quantity;
    return 0;
}

// An id with no entry is not appended, so its amount is dropped.
void CurrencyDataContainer::AddCurrency(const KestrunFramework::ComponentId& currencyId, std::int32_t quantity) {
    if (!currency) return;
    for (CurrencyData& entry : *currency)
        if (entry.currency.stringId == currencyId.stringId) entry.AddQuantity(quantity);
}

}  // namespace Orvyn::Analytics
