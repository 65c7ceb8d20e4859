/*
 * Flattens a currency list into '@'-joined texts, in list order, for the trackers' records.
 */
#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::TessaraSdk::Track {

CurrencyTexts BuildCurrencyTexts(const CurrencyList& currencies) {
    CurrencyTexts texts;
    for (const CurrencyInfo& c : currencies) {
        // Both texts grow in the same pass, so the first name belongs to the first movement. A
        // coins entry of 100, 5, 20, 30, 95 gives "coins" and "100_5_20_30_95".
        if (!texts.names.empty()) texts.names += '@';
        texts.names += c.CurrencyName;
        if (!texts.infos.empty()) texts.infos += '@';
        texts.infos += c.StartValue + "_" + c.FreeEarn + "_" + c.Earn + "_" + c.Spend + "_" + c.FinalValue;
    }
    return texts;
}

std::string BuildEarnText(const CurrencyList& currencies) {
    std::string text;
    for (const CurrencyInfo& c : currencies) {
        if (!text.empty()) text += '@';
        text += c.Earn;
    }
    return text;
}

}  // namespace Orvyn::TessaraSdk::Track
