/*
 * Answers whether a customer number or a "major.minor" reward id is allowed by a set of rules, and
 * hands out the fallback reward tokens. The category and range checks first take the id apart with
 * TryParseRewardId, so a malformed id fails them; the order reward check compares whole text
 * instead. The methods only read the rule fields, and the ranges and tokens are corrected on each
 * call, not when the rules are loaded.
 */
#include "content/formats/level_data_runtime_validation.h"

#include <algorithm>
#include <limits>

#include "content/formats/text_pieces.h"
#include "engine/assets/data_assets.h"

namespace Orvyn::CoreGame {

namespace {
// With the built-in level reward lists, "5.3" passes through category 5 and "4.8" through the
// range 4.1 to 4.8, while "4.9" fails both.
bool Matches(std::string_view rewardId, const std::vector<std::int32_t>& categories,
             const std::vector<RewardIdRange>& ranges) {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!LevelDataRuntimeValidationRules::TryParseRewardId(rewardId, major, minor)) return false;
    if (std::find(categories.begin(), categories.end(), major) != categories.end()) return true;
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const RewardIdRange& range) { return range.Contains(major, minor); });
}
}  // namespace

bool LevelDataRuntimeValidationRules::TryParseRewardId(std::string_view rewardId, std::int32_t& major,
                                                       std::int32_t& minor) {
    // Both outputs are set only once both halves are proved positive, so "9.0" yields 0 and 0, not
    // 9 and 0.
    major = 0;
    minor = 0;
    if (TextPieces::IsBlank(rewardId)) return false;
    const auto pieces = TextPieces::Split(TextPieces::Trim(rewardId), '.');
    if (pieces.size() != 2) return false;
    const auto first = TextPieces::ParseInt(pieces[0]);
    const auto second = TextPieces::ParseInt(pieces[1]);
    if (!first || !second || *first <= 0 || *second <= 0) return false;
    major = *first;
    minor = *second;
    return true;
}

std::int32_t LevelDataRuntimeValidationRules::LowestCustomerId() const { return std::max(minValidCustomerId, 1); }

// A configured range of 5 to 3 becomes 5 to 5, so there is at least one valid customer.
std::int32_t LevelDataRuntimeValidationRules::HighestCustomerId() const {
    return std::max(maxValidCustomerId, LowestCustomerId());
}

std::int32_t LevelDataRuntimeValidationRules::GetRandomValidCustomerId(Engine::RandomSource& random) const {
    const std::int32_t low = LowestCustomerId();
    const std::int32_t high = HighestCustomerId();
    if (low == high) return low;
    // The upper bound is widened by one to include the highest customer; at the largest int32 that
    // addition would overflow, so the bound is passed as it is.
    if (high == std::numeric_limits<std::int32_t>::max()) return random.Range(low, high);
    return random.Range(low, high + 1);
}

bool LevelDataRuntimeValidationRules::IsValidCustomerId(std::int32_t customerId) const {
    return customerId >= LowestCustomerId() && customerId <= HighestCustomerId();
}

bool LevelDataRuntimeValidationRules::IsValidOrderItemRewardId(std::string_view rewardId) const {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    return TryParseRewardId(rewardId, major, minor) && major == validOrderItemRewardCategory;
}

bool LevelDataRuntimeValidationRules::IsValidOrderRewardId(std::string_view rewardId) const {
    if (TextPieces::IsBlank(rewardId)) return false;
    const std::string_view trimmed = TextPieces::Trim(rewardId);
    // The match is on text, and only the argument is trimmed: a configured id with blanks around
    // it never matches.
    return std::find(validOrderRewardIds.begin(), validOrderRewardIds.end(), trimmed) != validOrderRewardIds.end();
}

std::string LevelDataRuntimeValidationRules::GetDefaultOrderRewardToken() const {
    const std::string_view token = TextPieces::Trim(defaultOrderRewardToken);
    return std::string(token.empty() ? BuiltInOrderRewardToken : token);
}

std::string LevelDataRuntimeValidationRules::GetDefaultLevelRewardToken() const {
    const std::string_view token = TextPieces::Trim(defaultLevelRewardToken);
    return std::string(token.empty() ? BuiltInLevelRewardToken : token);
}

bool LevelDataRuntimeValidationRules::IsValidLevelRewardId(std::string_view rewardId) const {
    return Matches(rewardId, validLevelRewardCategories, validLevelRewardRanges);
}

bool LevelDataRuntimeValidationRules::IsTierRequired(std::string_view rewardId) const {
    return Matches(rewardId, tierRequiredCategories, tierRequiredRanges);
}

// This has its own lists and is not the opposite of IsTierRequired: under the built-in rules "2.1"
// is in neither.
bool LevelDataRuntimeValidationRules::CanIgnoreTier(std::string_view rewardId) const {
    return Matches(rewardId, noTierCategories, noTierRanges);
}

const LevelDataRuntimeValidationRules& LevelDataRuntimeValidationRules::BuiltIn() {
    static const LevelDataRuntimeValidationRules rules;
    return rules;
}

void LevelDataRuntimeValidationConfigSO::RegisterType() {
    Engine::DataAssets::Register<LevelDataRuntimeValidationConfigSO>();
}

}  // namespace Orvyn::CoreGame
