/*
 * Parses short SDK texts into typed values; a bad reward entry throws, while a bad flag only gives
 * nullopt.
 */
#include "services/sdk_bridge/clients/client_text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/culture/culture.h"

namespace Orvyn::TessaraSdk::ClientText {

// Splits at the first underscore, so a type cannot contain one: "Gem_5" gives {"Gem", 5}, but
// "Big_Gem_5" tries to read "Gem" as the quantity and throws. An empty type, as in "_5", is
// accepted.
std::pair<std::string, std::int32_t> ParseTypedQuantity(std::string_view entry) {
    const size_t separator = entry.find('_');
    if (separator == std::string_view::npos)
        throw std::invalid_argument("reward entry '" + std::string(entry) + "' has no '_'");
    // Only the first two fields count: "Gem_5_x" is 5 gems.
    std::string_view quantityText = entry.substr(separator + 1);
    // Without a second underscore find gives npos, and substr then keeps the whole rest.
    quantityText = quantityText.substr(0, quantityText.find('_'));
    const auto quantity = Engine::Culture::ParseInt32(quantityText);
    if (!quantity)
        throw std::invalid_argument("reward quantity '" + std::string(quantityText) + "' of '" + std::string(entry) +
                                    "' is no whole number");
    return {std::string(entry.substr(0, separator)), *quantity};
}

std::optional<bool> ParseBool(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes
    // can produce.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace Orvyn::TessaraSdk::ClientText
