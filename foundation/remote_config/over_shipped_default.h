#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::Foundation {

// The checks a configuration runs over a value read field by field: a value out of its range
// takes the shipped default's value for that field alone, with one warning when `log` is set
// (the shipped default itself is read quietly).
class ShippedDefaultChecks {
public:
    ShippedDefaultChecks(std::string_view logPrefix, bool log) : prefix_(logPrefix), log_(log) {}

    // When `bad`, "<field> is <value> (<rule>); the default <fallback> is kept" and the fallback.
    void KeepIf(bool bad, std::int32_t& value, std::int32_t fallback, std::string_view field,
                std::string_view rule) const;
    // The same for a value outside the range: the rule reads "below <minimum>" or "above
    // <maximum>".
    void KeepInRange(std::int32_t& value, std::int32_t fallback, std::string_view field, RemoteValueRange range) const;
    // One warning line after the prefix, when logging.
    void Warn(const std::string& line) const;
    bool logs() const { return log_; }

private:
    std::string_view prefix_;
    bool log_;
};

namespace OverShippedDefaultDetail {
void LogUnreadableValue(std::string_view logPrefix);
void LogUnreadableField(std::string_view logPrefix, const Engine::FieldReadFailure& bad, std::string_view kept);
}  // namespace OverShippedDefaultDetail

// One JSON object read over `base`: each field that does not read keeps base's value, with
// one warning ("...; <kept> is kept", `kept` naming the base); then `check(data, base, checks)`
// holds the values to their ranges. None when the text is no JSON object.
template <Engine::JsonRecord T, class Check>
std::optional<T> ReadObjectOver(const std::string& text, const T& base, std::string_view logPrefix, bool log,
                                Check&& check, std::string_view kept = "the default") {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    T data = base;
    for (const Engine::FieldReadFailure& bad : Engine::ReadFieldByField(*parsed, data, base))
        if (log) OverShippedDefaultDetail::LogUnreadableField(logPrefix, bad, kept);
    check(data, base, ShippedDefaultChecks(logPrefix, log));
    return data;
}

// A remote configuration's value read over its shipped default: the default is read first,
// quietly, as the base; a value that is not blank is read over it (each bad field logged once
// and defaulted alone, the others kept); a value that is no JSON object logs one error and the
// shipped default applies whole. None only when neither reads.
template <Engine::JsonRecord T, class Check>
std::optional<T> ReadOverShippedDefault(const std::string& value, const std::string& shipped,
                                        std::string_view logPrefix, Check&& check) {
    const std::optional<T> base = ReadObjectOver<T>(shipped, T{}, logPrefix, false, check);
    if (Engine::JsonDetail::IsBlank(value)) return base;
    std::optional<T> data = ReadObjectOver<T>(value, base.value_or(T{}), logPrefix, true, check);
    if (data) return data;
    OverShippedDefaultDetail::LogUnreadableValue(logPrefix);
    return base;
}

}  // namespace Orvyn::Foundation
