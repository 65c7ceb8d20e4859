/*
 * Replaces out-of-range numbers with their defaults and words the warnings for values that do not
 * read. Both checks end in KeepIf, which reports through Warn, so the log flag silences their
 * messages but never the correction. The two free functions log unconditionally, leaving that
 * decision to their caller.
 */
#include "foundation/remote_config/over_shipped_default.h"

#include "engine/core/log.h"

namespace Orvyn::Foundation {

void ShippedDefaultChecks::KeepIf(bool bad, std::int32_t& value, std::int32_t fallback, std::string_view field,
                                  std::string_view rule) const {
    if (!bad) return;
    // The message is built before the assignment because value is a reference: a 0 with fallback 5
    // must be reported as 0, then become 5.
    Warn(std::string(field) + " is " + std::to_string(value) + " (" + std::string(rule) + "); the default " +
         std::to_string(fallback) + " is kept");
    value = fallback;
}

void ShippedDefaultChecks::KeepInRange(std::int32_t& value, std::int32_t fallback, std::string_view field,
                                       RemoteValueRange range) const {
    // Both bounds are allowed values. The fallback is taken as given, without a range check.
    if (value < range.minimum)
        KeepIf(true, value, fallback, field, "below " + std::to_string(range.minimum));
    else if (value > range.maximum)
        KeepIf(true, value, fallback, field, "above " + std::to_string(range.maximum));
}

void ShippedDefaultChecks::Warn(const std::string& line) const {
    if (log_) Engine::Log::Warning(std::string(prefix_) + line);
}

namespace OverShippedDefaultDetail {

void LogUnreadableValue(std::string_view logPrefix) {
    Engine::Log::Error(std::string(logPrefix) + "the value cannot be read; the shipped default applies");
}

void LogUnreadableField(std::string_view logPrefix, const Engine::FieldReadFailure& bad, std::string_view kept) {
    Engine::Log::Warning(std::string(logPrefix) + bad.field + " does not read (" + bad.reason + "); " +
                         std::string(kept) + " is kept");
}

}  // namespace OverShippedDefaultDetail

}  // namespace Orvyn::Foundation
