#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"

namespace Orvyn::CoreGame {

// The reward ids major.minor with the given major and a minor from minMinor to maxMinor.
struct RewardIdRange {
    std::int32_t major = 0;
    std::int32_t minMinor = 0;
    std::int32_t maxMinor = 0;

    RewardIdRange() = default;
    RewardIdRange(std::int32_t majorId, std::int32_t minMinorId, std::int32_t maxMinorId)
        : major(majorId), minMinor(minMinorId), maxMinor(maxMinorId) {}
    bool Contains(std::int32_t majorId, std::int32_t minorId) const {
        return majorId == major && minorId >= minMinor && minorId <= maxMinor;
    }
};

MZ_JSON_RECORD(RewardIdRange, major, minMinor, maxMinor)

// Which customers, reward ids and tiers a level string may use, and the rewards it falls
// back to. A default-constructed set is the reader's built-in rules.
struct LevelDataRuntimeValidationRules {
    static constexpr std::string_view BuiltInOrderRewardToken = "2.1_1";
    static constexpr std::string_view BuiltInLevelRewardToken = "1.1_3@1.2_20";

    std::int32_t minValidCustomerId = 1;
    std::int32_t maxValidCustomerId = 10;
    std::int32_t validOrderItemRewardCategory = 9;
    std::vector<std::string> validOrderRewardIds{"2.1"};
    std::string defaultOrderRewardToken{BuiltInOrderRewardToken};
    std::string defaultLevelRewardToken{BuiltInLevelRewardToken};
    std::vector<std::int32_t> validLevelRewardCategories{1, 5, 6, 7, 8, 9};
    std::vector<RewardIdRange> validLevelRewardRanges{RewardIdRange(4, 1, 8)};
    std::vector<std::int32_t> noTierCategories{1};
    std::vector<RewardIdRange> noTierRanges{RewardIdRange(4, 1, 4)};
    std::vector<std::int32_t> tierRequiredCategories{5, 6, 7, 8, 9};
    std::vector<RewardIdRange> tierRequiredRanges{RewardIdRange(4, 5, 8)};

    // Two positive integers around one ".", blanks around the whole allowed; 0 and 0 otherwise.
    static bool TryParseRewardId(std::string_view rewardId, std::int32_t& major, std::int32_t& minor);

    // The customer range with its lower end raised to at least 1 and its upper end to at
    // least the lower.
    std::int32_t LowestCustomerId() const;
    std::int32_t HighestCustomerId() const;
    std::int32_t GetRandomValidCustomerId(Engine::RandomSource& random = Engine::Random::Source()) const;
    bool IsValidCustomerId(std::int32_t customerId) const;

    bool IsValidOrderItemRewardId(std::string_view rewardId) const;
    bool IsValidOrderRewardId(std::string_view rewardId) const;
    std::string GetDefaultOrderRewardToken() const;
    std::string GetDefaultLevelRewardToken() const;
    bool IsValidLevelRewardId(std::string_view rewardId) const;
    bool IsTierRequired(std::string_view rewardId) const;
    bool CanIgnoreTier(std::string_view rewardId) const;

    // The reader's rules when no asset is given.
    static const LevelDataRuntimeValidationRules& BuiltIn();
};

MZ_JSON_RECORD(LevelDataRuntimeValidationRules, minValidCustomerId, maxValidCustomerId, validOrderItemRewardCategory,
               validOrderRewardIds, defaultOrderRewardToken, defaultLevelRewardToken, validLevelRewardCategories,
               validLevelRewardRanges, noTierCategories, noTierRanges, tierRequiredCategories, tierRequiredRanges)

// The rules as the level manager's data asset holds them.
class LevelDataRuntimeValidationConfigSO : public Engine::DataAsset, public LevelDataRuntimeValidationRules {
public:
    // The shipped rules of the main board: the built-in ones, with experience points as a
    // level reward.
    static constexpr const char* kAddress = "levels/level_validation";
    static void RegisterType();
};

MZ_JSON_RECORD_DERIVED(LevelDataRuntimeValidationConfigSO, LevelDataRuntimeValidationRules)

// What one read of a level string changed: orders left without items (they count as served)
// and the warnings in the order they arose.
struct LevelDataRuntimeValidationResult {
    std::vector<std::string> autoCompletedOrderIds;
    std::vector<std::string> warnings;
};

}  // namespace Orvyn::CoreGame
