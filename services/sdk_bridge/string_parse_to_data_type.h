#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/culture/culture.h"

namespace Orvyn::TessaraSdk {

// Number parsers of the SDK bridge that never throw: a missing text or one that does not
// parse with the given styles (invariant culture) gives 0. Whole numbers from the SDK are
// read with every style (white space, signs, parentheses, a zero fraction, grouping,
// exponent, currency sign).
struct StringParseToDataType {
    static int32_t ParseToInt(std::optional<std::string_view> text, Engine::NumberStyles styles = Engine::NumberStyles::Any);
    static int64_t ParseToLong(std::optional<std::string_view> text, Engine::NumberStyles styles = Engine::NumberStyles::Any);
    static double ParseToDouble(std::optional<std::string_view> text, Engine::NumberStyles styles = Engine::NumberStyles::Any);

    // A store's price text ("$4.99", "4,99 €") as a number: everything but digits, '.',
    // ',' and '-' dropped, ',' read as the decimal point. Anything left that is not one
    // number ("1,234.56" becomes "1.234.56") gives 0 and an error line naming paramName.
    static double ParseGameSuppliedCurrencyToDouble(std::optional<std::string_view> raw, std::string_view paramName);
};

}  // namespace Orvyn::TessaraSdk
