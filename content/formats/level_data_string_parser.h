#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/ordered_map.h"
#include "engine/random/random.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class ILevelItemChecks;
class LevelDataSO;
struct LevelDataRuntimeValidationResult;
struct LevelDataRuntimeValidationRules;

// What a level read consults. Without checks nothing of the running game is there: no
// catalogue (tiered items are kept with a warning), no retired items, and from level 16 on
// no way to tell whether an item can be produced (such items are removed).
struct LevelReadServices {
    const ILevelItemChecks* checks = nullptr;
    // Draws the customer that replaces an invalid one; the engine's source when null.
    Engine::RandomSource* random = nullptr;
};

// Level strings: one level a line, its orders and the rewards for finishing it.
//
//     4@9.1_1_3#9.6_1_2@2.1_2&9@9.11_1_5;1.1_3@5.3_1_2
//
// orders ("&"-separated: customer "@" items "@" order reward), ";", level rewards
// ("@"-separated). Reading is lenient: a faulty piece is repaired or dropped with a warning
// in the validation result, an order left without items is marked complete, and only a
// string that cannot be split into orders and rewards fails. Writing gives the canonical
// string and stops at the first fault.
class LevelDataStringParser {
public:
    LevelDataStringParser() = delete;

    static constexpr char LevelSeparator = ';';
    static constexpr char OrderSeparator = '&';
    static constexpr char OrderPartSeparator = '@';
    static constexpr char ItemSeparator = '#';
    static constexpr std::string_view DefaultOrderRewardToken = "2.1_1";
    static constexpr std::string_view DefaultLevelRewardToken = "1.1_3@1.2_20";
    static constexpr std::int32_t MinCustomerId = 1;
    static constexpr std::int32_t MaxCustomerId = 10;
    static constexpr std::size_t MaxOrderItemCount = 3;
    static constexpr std::int32_t MinSourceChainValidationLevel = 16;
    static constexpr std::int32_t RewardIdMajorMax = 30;
    static constexpr std::int32_t RewardIdMinorMax = 60;

    // Level strings also arrive from the SDK at run time; these bound what one line can ask
    // for. Shipped levels are under a hundred characters with at most a handful of orders.
    static constexpr std::size_t MaxLevelStringLength = 4096;
    static constexpr std::size_t MaxOrderCount = 32;
    static constexpr std::size_t MaxLevelRewardCount = 32;

    // One token as the level reader sees it: id major.minor, then optional quantity and tier.
    struct RuntimeRewardToken {
        std::string rewardId;
        bool hasQuantity = false;
        std::int32_t quantity = 0;
        bool hasTier = false;
        std::int32_t tier = 0;
    };

    using ReadServices = LevelReadServices;

    // Reads into the target, whose levelNo names the orders (L<level>_O<n>). The target keeps
    // its contents unless the read succeeds; the result is cleared and filled in every case.
    static bool TryParseIntoLevelDataSO(LevelDataSO* target, std::string_view value,
                                        const LevelDataRuntimeValidationRules* validationConfig,
                                        LevelDataRuntimeValidationResult& validationResult, std::string& error,
                                        const ReadServices& services = {});
    static bool TryGenerateFromLevelDataSO(const LevelDataSO* levelData, std::string& value, std::string& error);

    // The strict token reader: at most three "_" pieces, a reward id of two positive integers.
    static bool TryParseRawRewardToken(std::string_view token, RuntimeRewardToken& rewardToken);
    // Needs a quantity above 0 and a known id; duration 0.
    static bool TryCreateRewardData(std::string_view rewardId, std::int32_t quantity, std::int32_t tier,
                                    Foundation::RewardData& rewardData);

    // ---- Token writer ----
    static bool TryConvertStringIdToRewardToken(std::string_view stringId, std::int32_t quantity,
                                                std::string& rewardToken, std::string& error);
    // Rewards whose id is missing count as null here.
    static bool TryConvertRewardDataToRewardToken(const Foundation::RewardData* rewardData, std::string& rewardToken,
                                                  std::string& error);
    static bool TryResolveRewardIdAndTierFromStringId(std::string_view stringId, std::string& rewardId,
                                                      std::int32_t& tier, std::string& error);
    static std::string BuildRewardToken(std::string_view rewardId, std::int32_t quantity, std::int32_t tier);

    // The reward ids of every base string id, in id order ("Gem": 1.1, 3.1, 13.2).
    static const Engine::OrderedMap<std::string, std::vector<std::string>>& BaseStringIdToRewardIdsMap();

    static void AddWarning(LevelDataRuntimeValidationResult* validationResult, std::string_view warning);
};

}  // namespace Orvyn::CoreGame
