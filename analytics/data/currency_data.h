#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::Analytics {

// The shape older versions stored their per-day, session, level and energy-event spend in;
// read only by the one-time import of the analytics record.
struct CurrencyData {
    // Empty, not "None", when a stored entry has no id, so the import can skip it.
    KestrunFramework::ComponentId currency{std::string()};
    std::int32_t quantity = 0;

    void ResetData() { quantity = 0; }
    void AddQuantity(std::int32_t count) { quantity += count; }
};
MZ_JSON_RECORD(CurrencyData, currency, quantity)

struct CurrencyDataContainer {
    // None when the stored container had no entry list.
    std::optional<std::vector<CurrencyData>> currency;

    void ResetData();
    // The first entry of the id; 0 when none.
    std::int32_t GetCurrencyQuantity(const std::string& itemId) const;
    // Adds to every entry of the id.
    void AddCurrency(const KestrunFramework::ComponentId& currencyId, std::int32_t quantity);
};
MZ_JSON_RECORD(CurrencyDataContainer, currency)

}  // namespace Orvyn::Analytics
