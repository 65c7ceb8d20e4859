#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/json/ordered_map.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// A caller's own reward ids, consulted before the built-in tables, in their insertion order
// (which decides reverse look-ups).
using RewardIdMap = Engine::OrderedMap<std::string, std::string>;
using RewardIdSet = std::unordered_set<std::string>;

// What a list parse gives. In strict mode a quantity or tier that is not an integer fails the
// whole list: `failed` is set, `error` says which token, and `rewards` is empty, so that the
// caller keeps its own defaults instead of a partial list. Input beyond the size limits fails
// the same way in both modes.
struct RewardListParseResult {
    std::vector<Foundation::RewardData> rewards;
    bool failed = false;
    std::string error;
};

// Reward tokens: major.minor_quantity[_tier], "9.1_1_3" being one 3_Pizza and "1.1_5" five
// gems. The tables are the format's whole vocabulary; every look-up is free of side effects
// and never fails: anything unknown is "Default" (tier 0).
class CommonRewardParser {
public:
    CommonRewardParser() = delete;

    static constexpr std::string_view DEFAULT_ID = "Default";

    // Reward strings come from remote configuration and SDK data; these bound the work one
    // hostile value can cause. A real list is a few dozen characters.
    static constexpr std::size_t MaxRewardStringLength = 8192;
    static constexpr std::size_t MaxRewardTokenCount = 256;
    // Quantities (and the seconds of a timed boost) beyond this are refused: no content grants
    // as much, and two grants of it still fit a 32-bit balance.
    static constexpr std::int32_t MaxRewardQuantity = 1'000'000'000;

    // Given the reward id, may replace the string id, the quantity and the tier of a reward
    // whose id the tables do not know.
    using DefaultRewardResolver =
        std::function<void(const std::string& rewardId, std::string& stringId, std::int32_t& quantity, std::int32_t& tier)>;

    struct RewardIdEntry {
        std::string rewardId;
        std::string stringId;
    };

    // Lenient (tryParseQuantityAndTier true): a token whose quantity is not an integer is
    // skipped and a tier that is not one counts as 0. Strict: either fails the whole list.
    static RewardListParseResult TryParseRewardStringToList(std::string_view rewardString, char rewardSeparator,
                                                            bool tryParseQuantityAndTier,
                                                            const DefaultRewardResolver& defaultRewardResolver = {});
    // The list alone; a strict failure gives an empty list, logged as a warning.
    static std::vector<Foundation::RewardData> ParseRewardStringToList(
        std::string_view rewardString, char rewardSeparator, bool tryParseQuantityAndTier,
        const DefaultRewardResolver& defaultRewardResolver = {});

    static std::string ConvertRewardIdToStringId(std::string_view rewardId,
                                                 const RewardIdMap* additionalRewardIdToStringIdMap = nullptr);
    static std::string ConvertRewardIdToStringId(std::string_view rewardId, std::int32_t tier,
                                                 const RewardIdMap* additionalRewardIdToStringIdMap = nullptr);
    static std::string ConvertRewardIdToCategoryStringId(
        std::string_view rewardId, const RewardIdMap* additionalRewardIdToCategoryStringIdMap = nullptr);
    // "3_Pizza" for 9.1 and tier 3, "PinkCakeSource_2" for 15.1 and tier 2; unchanged for a
    // blank or "Default" string id, a tier below 1 or an id that ignores tiers.
    static std::string ApplyTierToStringId(std::string_view rewardId, std::string_view stringId, std::int32_t tier);

    static std::string ConvertStringIdToRewardId(std::string_view stringId,
                                                 const RewardIdMap* additionalRewardIdToStringIdMap = nullptr);
    static std::string ConvertStringIdToRewardId(std::string_view stringId, std::int32_t& tier,
                                                 const RewardIdMap* additionalRewardIdToStringIdMap = nullptr);

    static bool CanIgnoreTier(std::string_view rewardId, const RewardIdSet* additionalIds = nullptr);
    static bool IdMultiplier(std::string_view rewardId, const RewardIdSet* additionalIds = nullptr);
    static bool UsesSuffixTier(std::string_view rewardId, const RewardIdSet* additionalIds = nullptr);

    // The board collectables of the currencies (13.x), for callers that read them.
    static const RewardIdMap& CollectableRewardIdToStringIdMap();

    // The vocabulary in table order.
    static const std::vector<RewardIdEntry>& BaseRewardIdToStringIdMap();
};

}  // namespace Orvyn::CoreGame
