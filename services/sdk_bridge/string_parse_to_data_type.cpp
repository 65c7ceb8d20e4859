/*
 * Turns optional texts into numbers with the Culture parsers, giving zero for a missing or
 * unreadable one. The three plain parsers do so silently, while the currency parser first filters
 * its text and logs a failure.
 */
#include "services/sdk_bridge/string_parse_to_data_type.h"

#include "engine/core/log.h"

namespace Orvyn::TessaraSdk {

using Engine::Culture;
using Engine::NumberStyles;

int32_t StringParseToDataType::ParseToInt(std::optional<std::string_view> text, NumberStyles styles) {
    return text ? Culture::ParseInt32(*text, styles).value_or(0) : 0;
}

int64_t StringParseToDataType::ParseToLong(std::optional<std::string_view> text, NumberStyles styles) {
    return text ? Culture::ParseInt64(*text, styles).value_or(0) : 0;
}

double StringParseToDataType::ParseToDouble(std::optional<std::string_view> text, NumberStyles styles) {
    return text ? Culture::ParseDouble(*text, styles).value_or(0.0) : 0.0;
}

double StringParseToDataType::ParseGameSuppliedCurrencyToDouble(std::optional<std::string_view> raw,
                                                                std::string_view paramName) {
    const std::string_view input = raw.value_or(std::string_view());
    std::string kept;
    kept.reserve(input.size());
    // Works byte by byte, so each byte of a multi-byte sign such as the euro is dropped on its
    // own. "4,99 €" leaves "4.99". A missing text leaves nothing to parse.
    for (char c : input) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') kept += c;
        else if (c == ',') kept += '.';
    }
    if (auto value = Culture::ParseDouble(kept, NumberStyles::Float)) return *value;
    Engine::Log::Error("TessaraSDK: Kivra: ParseGameSuppliedCurrencyToDouble: " + std::string(paramName) + " value '" +
                       std::string(input) + "' could not parse. Defaulting to 0.0.");
    return 0.0;
}

}  // namespace Orvyn::TessaraSdk
