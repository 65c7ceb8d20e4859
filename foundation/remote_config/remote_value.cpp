/*
 * Checks remote numbers against an inclusive range and logs one warning for each value refused.
 * The three public functions share InRange and differ in what follows a refusal: a fallback, an
 * empty optional, or a fallback chosen by list position.
 */
#include "foundation/remote_config/remote_value.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace Orvyn::Foundation {

namespace {

// The caller words the consequence in `instead`, as this function only tests and logs; it changes
// no value.
bool InRange(std::string_view config, std::string_view field, std::int32_t value, RemoteValueRange range,
             const std::string& instead) {
    if (value >= range.minimum && value <= range.maximum) return true;
    const std::string bound =
        value < range.minimum ? "below " + std::to_string(range.minimum) : "above " + std::to_string(range.maximum);
    Engine::Log::Warning("[" + std::string(config) + "] " + std::string(field) + " is " + std::to_string(value) + ", " +
                         bound + "; " + instead);
    return false;
}

}  // namespace

std::int32_t CheckedRemoteValue(std::string_view config, std::string_view field, std::int32_t value,
                                std::int32_t fallback, RemoteValueRange range) {
    return InRange(config, field, value, range, "the default " + std::to_string(fallback) + " is used") ? value
                                                                                                        : fallback;
}

std::optional<std::int32_t> CheckedRemoteEntry(std::string_view config, std::string_view field, std::int32_t value,
                                               RemoteValueRange range) {
    if (InRange(config, field, value, range, "the entry is left out")) return value;
    return std::nullopt;
}

// The list is taken by value and corrected in that copy. Its length and order stay as received, so
// surplus fallbacks go unused and an empty list returns empty.
std::vector<std::int32_t> CheckedRemoteValues(std::string_view config, std::string_view field,
                                              std::vector<std::int32_t> values,
                                              const std::vector<std::int32_t>& fallbacks, RemoteValueRange range) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Emptiness is tested first because size() - 1 would wrap around on an empty list. With
        // fallbacks {10, 20}, entry 3 takes index min(3, 1) = 1, so 20.
        const std::int32_t fallback = fallbacks.empty() ? range.minimum : fallbacks[std::min(i, fallbacks.size() - 1)];
        values[i] =
            CheckedRemoteValue(config, std::string(field) + "[" + std::to_string(i) + "]", values[i], fallback, range);
    }
    return values;
}

}  // namespace Orvyn::Foundation
