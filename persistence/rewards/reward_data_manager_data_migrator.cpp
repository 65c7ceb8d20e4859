/*
 * Turns reward records of older layouts into one compact JSON text per handler key, and looks up
 * single reward values in such records. Both paths parse the text into a token, unwrap JSON kept
 * inside strings, and accept only an object as the record. Members of value handlers then go
 * through NormalizeRewardValues, which reads them one at a time with TryReadRewardValue. Nothing
 * is kept between calls, and input that cannot be read gives an empty map, an empty object, no
 * value or 0.
 */
#include "persistence/rewards/reward_data_manager_data_migrator.h"

#include <cmath>

#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"

namespace Orvyn::Persistence {

namespace {

using Json = RewardDataManagerDataMigrator::Json;

// Failing to parse is an ordinary outcome here, since both callers fall back to the plain text, so
// the error message is dropped.
std::optional<Json> TryParse(std::string_view text) {
    std::string error;
    return Engine::JsonDetail::TryParse(text, false, error);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Only ASCII letters are folded, so the result does not depend on the locale; other bytes
        // must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Numbers and booleans are kept even when 0 or false; only null, blank strings and empty
// containers count as nothing to save.
bool CanBeSaved(const Json& token) {
    if (token.is_null() || token.is_discarded()) return false;
    if (token.is_string()) return !Engine::JsonDetail::IsBlank(token.get_ref<const std::string&>());
    if (token.is_object() || token.is_array()) return !token.empty();
    return true;
}

}  // namespace

bool RewardDataManagerDataMigrator::IsValidHandlerId(std::string_view handlerId) {
    return !Engine::JsonDetail::IsBlank(handlerId) && !EqualsIgnoringCase(handlerId, "None");
}

std::optional<Json> RewardDataManagerDataMigrator::ParseToken(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (std::optional<Json> token = TryParse(text)) return token;
    return Json(std::string(text));
}

// Removes one layer of quoting per call. A string holding 123 comes back as a number and one
// holding true as a boolean, so callers must check the kind of the result rather than expect a
// string.
Json RewardDataManagerDataMigrator::UnwrapString(const Json& token) {
    if (!token.is_string()) return token;
    const std::string& text = token.get_ref<const std::string&>();
    if (text.empty()) return token;
    if (std::optional<Json> parsed = TryParse(text)) return *parsed;
    return token;
}

Engine::OrderedMap<std::string, std::string> RewardDataManagerDataMigrator::DeserializeManagerData(
    std::string_view legacyText, const std::set<std::string>& valueHandlerKeys) {
    return DeserializeManagerDataFromToken(ParseToken(legacyText), valueHandlerKeys);
}

Engine::OrderedMap<std::string, std::string> RewardDataManagerDataMigrator::DeserializeManagerDataFromToken(
    const std::optional<Json>& token, const std::set<std::string>& valueHandlerKeys) {
    Engine::OrderedMap<std::string, std::string> result;
    if (!token) return result;
    const Json record = UnwrapString(*token);
    if (!record.is_object()) return result;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it.key();
        if (!IsValidHandlerId(key)) continue;
        Json normalised;
        // For a value handler, {"Coin":"250","Gem":{"value":15}} becomes {"Coin":250,"Gem":15}. A
        // null member becomes an empty object in either branch, and the check below then drops it.
        if (valueHandlerKeys.count(key) != 0)
            normalised = NormalizeRewardValues(it.value());
        else
            normalised = it.value().is_null() ? Json::object() : UnwrapString(it.value());
        if (CanBeSaved(normalised)) result.insert_or_assign(key, Engine::JsonDetail::Dump(normalised, -1));
    }
    return result;
}

Json RewardDataManagerDataMigrator::NormalizeRewardValues(const Json& token) {
    const Json values = UnwrapString(token);
    Json result = Json::object();
    if (!values.is_object()) return result;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (std::optional<std::int32_t> value = TryReadRewardValue(it.value())) result[it.key()] = *value;
    return result;
}

std::optional<std::int32_t> RewardDataManagerDataMigrator::TryReadRewardValue(const Json& token) {
    const Json value = UnwrapString(token);
    if (value.is_null() || value.is_discarded()) return std::nullopt;
    if (value.is_number_integer()) return Engine::JsonDetail::ToInteger<std::int32_t>(value);
    if (value.is_number_float()) {
        // Cutting comes before the range check, so 2147483647.9 still reads as 2147483647. The
        // check must stay ahead of the cast, because converting a double outside the target range
        // is undefined behaviour.
        const double number = std::trunc(value.get<double>());
        if (!std::isfinite(number) || number < -2147483648.0 || number > 2147483647.0) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    // Text such as "12" was already turned into a number by the unwrapping above; this catches
    // strings that are not JSON numbers, such as "007" with its leading zeros.
    if (value.is_string()) return Engine::Culture::ParseInt32(value.get_ref<const std::string&>());
    if (value.is_object()) {
        auto inner = value.find("value");
        if (inner == value.end()) return std::nullopt;
        // Recursion unwraps again at each level, so {"value":"7.9"} reads as 7.
        return TryReadRewardValue(*inner);
    }
    return std::nullopt;
}

std::int32_t RewardDataManagerDataMigrator::GetRewardValue(std::string_view managerData, std::string_view handlerId,
                                                           std::string_view rewardId) {
    if (!IsValidHandlerId(handlerId) || rewardId.empty()) return 0;
    std::optional<Json> token = ParseToken(managerData);
    if (!token) return 0;
    Json record = UnwrapString(*token);
    if (!record.is_object()) return 0;
    for (auto it = record.begin(); it != record.end(); ++it) {
        // The wrapper key matches in any letter case, while the handler and reward ids below must
        // match exactly. A wrapper that does not hold an object is passed over and the search goes
        // on.
        if (!EqualsIgnoringCase(it.key(), "sync") && !EqualsIgnoringCase(it.key(), "SyncData")) continue;
        Json inner = UnwrapString(it.value());
        if (inner.is_object()) {
            // Replacing the record invalidates the iterator, so the loop has to end right here.
            record = std::move(inner);
            break;
        }
    }
    auto handler = record.find(std::string(handlerId));
    if (handler == record.end()) return 0;
    const Json values = NormalizeRewardValues(*handler);
    auto reward = values.find(std::string(rewardId));
    if (reward == values.end()) return 0;
    return reward->get<std::int32_t>();
}

}  // namespace Orvyn::Persistence
