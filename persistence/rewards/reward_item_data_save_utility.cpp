/*
 * Converts a value handler's cells to JSON text and back, with a plain map of id to integer as the
 * step between in both directions. Reading treats the document and its members differently: an
 * unreadable document fails as a whole, while a bad member is logged and skipped. Deserialize
 * builds on DeserializeRewardValues, so both follow the same rules.
 */
#include "persistence/rewards/reward_item_data_save_utility.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::Persistence {

namespace {

using Json = Engine::JsonDetail::Json;
constexpr std::string_view kLogPrefix = "RewardItemDataSaveUtility: ";

// A whole number, held at the 32-bit limits; nullopt for anything else.
std::optional<std::int32_t> ReadNumber(const Json& value, const std::string& id) {
    // Values that fit return here; what follows sorts the rest into whole numbers that are too
    // large and input to refuse.
    if (std::optional<std::int32_t> fits = Engine::JsonDetail::ToInteger<std::int32_t>(value)) return fits;
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    // Only the sign matters by now: 3000000000 is held at 2147483647 and -3000000000 at
    // -2147483648.
    const std::int32_t held =
        number < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    Engine::Log::Warning(std::string(kLogPrefix) + "value of \"" + id + "\" is beyond the 32-bit range (" +
                         Engine::JsonDetail::Dump(value, -1) + "); it is held at " + std::to_string(held));
    return held;
}

std::optional<std::int32_t> ReadValue(const Json& value, const std::string& id) {
    if (value.is_object()) {
        const Json* inner = Engine::JsonDetail::FindKey(value, "value", true);
        // The inner value goes to ReadNumber, not back to ReadValue, so only one level of nesting
        // is accepted: {"value":{"value":5}} is skipped.
        return inner ? ReadNumber(*inner, id) : std::nullopt;
    }
    return ReadNumber(value, id);
}

}  // namespace

RewardValueMap RewardItemDataSaveUtility::ToRewardValueDictionary(const RewardItemDataMap& cells) {
    RewardValueMap values;
    for (const auto& [id, cell] : cells)
        if (!id.empty()) values.insert_or_assign(id, cell.value);
    return values;
}

std::string RewardItemDataSaveUtility::Serialize(const RewardItemDataMap& cells) {
    return Serialize(ToRewardValueDictionary(cells));
}

std::string RewardItemDataSaveUtility::Serialize(const RewardValueMap& values) { return Engine::FullJson::ToJson(values); }

std::optional<RewardValueMap> RewardItemDataSaveUtility::DeserializeRewardValues(std::string_view text,
                                                                                 std::vector<std::string>* skipped) {
    RewardValueMap values;
    // An empty map means nothing was stored, while nullopt means the text could not be read;
    // callers can tell the two apart.
    if (Engine::JsonDetail::IsBlank(text)) return values;
    std::string error;
    std::optional<Json> parsed = Engine::JsonDetail::TryParse(text, false, error);
    if (!parsed) {
        Engine::Log::Error(std::string(kLogPrefix) + "unreadable values: " + error);
        return std::nullopt;
    }
    const Json& document = *parsed;
    if (document.is_null()) return values;
    if (!document.is_object()) {
        Engine::Log::Error(std::string(kLogPrefix) + "values are " + Engine::JsonDetail::KindName(document) +
                           ", not an object: " + std::string(text));
        return std::nullopt;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (std::optional<std::int32_t> value = ReadValue(it.value(), it.key())) {
            values.insert_or_assign(it.key(), *value);
            continue;
        }
        Engine::Log::Error(std::string(kLogPrefix) + "value of \"" + it.key() + "\" is not a 32-bit integer (" +
                           Engine::JsonDetail::Dump(it.value(), -1) + "); skipped");
        // Ids are appended and the list is never cleared, so a list reused across calls keeps the
        // earlier ids.
        if (skipped) skipped->push_back(it.key());
    }
    return values;
}

std::optional<RewardItemDataMap> RewardItemDataSaveUtility::Deserialize(std::string_view text,
                                                                        std::vector<std::string>* skipped) {
    std::optional<RewardValueMap> values = DeserializeRewardValues(text, skipped);
    // Passes the failure on, so unreadable text is not mistaken for a record without rewards.
    if (!values) return std::nullopt;
    RewardItemDataMap cells;
    for (const auto& [id, value] : *values) cells.insert_or_assign(id, Foundation::RewardItemData(value));
    return cells;
}

}  // namespace Orvyn::Persistence
