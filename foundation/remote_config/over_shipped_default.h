#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

template <class T>
struct IsRecordList : std::false_type {};
template <Engine::JsonRecord E>
struct IsRecordList<std::vector<E>> : std::true_type {};

// Field by field as Engine::ReadFieldByField, and into nested records and lists of records too,
// so that one value that does not read costs only itself: a nested field keeps its fallback's
// value, an entry of a list that is no object keeps the fallback's entry of its place (a
// default-made one past the fallback's end). Each failure is named by its path
// ("iapRewardData[0].claimTimeInSeconds"). With `entriesOverFallback` false an entry that is an
// object is read over a default-made one (a missing key keeps the type's default, as the general
// reader has it), its fallback's entry still giving the value of a field that does not read.
template <Engine::JsonRecord T>
void ReadDeep(const Engine::JsonDetail::Json& object, T& record, const T& fallbacks, const std::string& path,
              std::vector<Engine::FieldReadFailure>& failures, bool entriesOverFallback = true) {
    std::vector<const void*> fallbackFields;
    Engine::VisitJsonFields(fallbacks, [&](const char*, const auto& field) { fallbackFields.push_back(&field); });
    std::size_t index = 0;
    Engine::VisitJsonFields(record, [&](const char* name, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const Field& fallback = *static_cast<const Field*>(fallbackFields[index++]);
        const Engine::JsonDetail::Json* json = Engine::JsonDetail::FindKey(object, name, true);
        if (json == nullptr) return;
        const std::string at = path.empty() ? std::string(name) : path + "." + name;
        if constexpr (Engine::JsonRecord<Field>) {
            if (json->is_object()) {
                ReadDeep(*json, field, fallback, at, failures, entriesOverFallback);
                return;
            }
        } else if constexpr (IsRecordList<Field>::value) {
            if (json->is_array()) {
                Field read;
                for (std::size_t i = 0; i < json->size(); ++i) {
                    typename Field::value_type entry = i < fallback.size() ? fallback[i] : typename Field::value_type{};
                    const typename Field::value_type own = entry;
                    const std::string entryAt = at + "[" + std::to_string(i) + "]";
                    if ((*json)[i].is_object()) {
                        if (!entriesOverFallback) entry = typename Field::value_type{};
                        ReadDeep((*json)[i], entry, own, entryAt, failures, entriesOverFallback);
                    } else
                        failures.push_back({entryAt, "the entry is no object"});
                    read.push_back(std::move(entry));
                }
                field = std::move(read);
                return;
            }
        }
        std::string reason;
        if (!Engine::ReadValueOrDefault(*json, name, field, fallback, reason))
            failures.push_back({at, std::move(reason)});
    });
}
}  // namespace OverShippedDefaultDetail

// One JSON object read over `base`: each field that does not read keeps base's value (nested
// records and lists of records read field by field too), with one warning ("...; <kept> is kept", `kept` naming the
// base); then `check(data, base, checks)` holds the values to their ranges. None when the text is no JSON object.
template <Engine::JsonRecord T, class Check>
std::optional<T> ReadObjectOver(const std::string& text, const T& base, std::string_view logPrefix, bool log,
                                Check&& check, std::string_view kept = "the default") {
    std::string failure;
    const std::optional<Engine::JsonDetail::Json> parsed = Engine::JsonDetail::TryParse(text, false, failure);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    T data = base;
    std::vector<Engine::FieldReadFailure> failures;
    OverShippedDefaultDetail::ReadDeep(*parsed, data, base, std::string(), failures);
    for (const Engine::FieldReadFailure& bad : failures)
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
