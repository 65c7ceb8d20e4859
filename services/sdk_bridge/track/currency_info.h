#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::TessaraSdk::Track {

// One currency's movement in a tracked window, every value already a text.
struct CurrencyInfo {
    std::string CurrencyName;
    std::string StartValue;
    std::string FreeEarn;
    std::string Earn;
    std::string Spend;
    std::string FinalValue;
};
// The analytics record keeps its tracking tables of these across restarts.
MZ_JSON_RECORD(CurrencyInfo, CurrencyName, StartValue, FreeEarn, Earn, Spend, FinalValue)

using CurrencyList = std::vector<CurrencyInfo>;

// The names joined by '@' and each movement as "start_free_earn_spend_final", joined by '@'.
struct CurrencyTexts {
    std::string names;
    std::string infos;
};
CurrencyTexts BuildCurrencyTexts(const CurrencyList& currencies);
// The Earn values alone, joined by '@'.
std::string BuildEarnText(const CurrencyList& currencies);

}  // namespace Orvyn::TessaraSdk::Track
