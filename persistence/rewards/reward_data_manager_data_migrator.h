#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/json_detail.h"
#include "engine/json/ordered_map.h"

namespace Orvyn::Persistence {

// Reads the reward record of the older layouts, which stored values as numbers, as numeric
// strings or as objects with a "value" member, and often kept JSON as strings within JSON.
class RewardDataManagerDataMigrator {
public:
    using Json = Engine::JsonDetail::Json;

    RewardDataManagerDataMigrator() = delete;

    // A handler key that can be used: not blank and not "None" in any letter case.
    static bool IsValidHandlerId(std::string_view handlerId);

    // No token for empty text; text that is not JSON becomes a string token of the text.
    static std::optional<Json> ParseToken(std::string_view text);
    // A string holding JSON becomes that JSON; anything else stays as it is.
    static Json UnwrapString(const Json& token);

    // Handler key to compact JSON text. Members under value handler keys are normalised to
    // {"id":integer,...}; others are unwrapped as they are. Members with nothing to keep (null,
    // a blank string, an empty object or array) are left out.
    static Engine::OrderedMap<std::string, std::string> DeserializeManagerData(
        std::string_view legacyText, const std::set<std::string>& valueHandlerKeys);
    static Engine::OrderedMap<std::string, std::string> DeserializeManagerDataFromToken(
        const std::optional<Json>& token, const std::set<std::string>& valueHandlerKeys);

    // An object of reward id to integer; members that do not read as a reward value are left
    // out, and anything but an object gives an empty object.
    static Json NormalizeRewardValues(const Json& token);
    // An integer; a number with a fraction cut toward zero; a string of a decimal 32-bit
    // integer; an object through its "value" member. Anything else, or a value past the
    // 32-bit range, reads as nothing.
    static std::optional<std::int32_t> TryReadRewardValue(const Json& token);

    // One reward's value in a stored or cloud record without applying it: the file layout
    // ({"sync":{...}}, or "SyncData", any letter case) and the cloud layout (handler key at the
    // top) both read. 0 when anything is missing.
    static std::int32_t GetRewardValue(std::string_view managerData, std::string_view handlerId,
                                       std::string_view rewardId);
};

}  // namespace Orvyn::Persistence
