// Writing level strings and reward tokens.
#include <algorithm>

#include "content/formats/common_reward_parser.h"
#include "content/formats/level_data.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/text_pieces.h"

namespace Orvyn::CoreGame {

namespace {

using Foundation::RewardData;

// A tier the token reader would refuse must not be written: the token would not read back.
bool InTokenRange(std::int32_t tier) { return tier >= 1 && tier <= CommonRewardParser::MaxRewardQuantity; }

// Several reward ids can turn into the same string id, so writing needs a fixed choice. "Gem", for
// instance, comes from 1.1, 3.1 and 13.2, and this table settles on 1.1.
const Engine::OrderedMap<std::string, std::string>& BasePreferredRewardIds() {
    static const Engine::OrderedMap<std::string, std::string> map{
        {"Coin", "1.3"}, {"Gem", "1.1"}, {"Energy", "1.2"}, {"Leaf", "2.1"}, {"XP Point", "2.2"}};
    return map;
}

// Consulted ahead of the base table when the string id carried a tier in front, so "Gem" after a
// tier prefix goes to 13.2 instead of 1.1.
const Engine::OrderedMap<std::string, std::string>& TierPreferredRewardIds() {
    static const Engine::OrderedMap<std::string, std::string> map{{"Coin", "13.1"}, {"Gem", "13.2"}, {"Energy", "13.3"}};
    return map;
}

// Looks up the exact text, so surrounding spaces must already be gone. The pointer leads into the
// static map and stays valid for the rest of the run; null means that no reward id in the scanned
// range yields this string id.
const std::vector<std::string>* Candidates(std::string_view stringId) {
    const auto& map = LevelDataStringParser::BaseStringIdToRewardIdsMap();
    auto it = map.find(std::string(stringId));
    return it == map.end() ? nullptr : &it->second;
}

bool Contains(const std::vector<std::string>& candidates, const std::string& id) {
    return std::find(candidates.begin(), candidates.end(), id) != candidates.end();
}

// Picks one reward id in falling priority: the tier table (prefixed ids only), the base table, the
// first candidate that keeps its tier (prefixed ids only), then the first candidate. The list must
// not be empty because of the final front(); lists from the map never are, since an entry is
// created together with its first id.
std::string GetPreferredRewardId(const std::string& stringId, const std::vector<std::string>& candidates,
                                 bool hasTierPrefix) {
    if (hasTierPrefix) {
        // A table entry counts only if it is among the candidates, so a table that disagrees with
        // the id conversion falls through to the next choice instead of writing an id that reads
        // back as something else.
        if (auto it = TierPreferredRewardIds().find(stringId);
            it != TierPreferredRewardIds().end() && Contains(candidates, it->second)) {
            return it->second;
        }
    }
    if (auto it = BasePreferredRewardIds().find(stringId);
        it != BasePreferredRewardIds().end() && Contains(candidates, it->second)) {
        return it->second;
    }
    // Without this step a prefixed id could land on a reward id whose tier is ignored, and the
    // tier would vanish from the token although another candidate can hold it.
    if (hasTierPrefix) {
        for (const std::string& candidate : candidates) {
            if (!CommonRewardParser::CanIgnoreTier(candidate)) return candidate;
        }
    }
    return candidates.front();
}

// A "Default"-free reward with a positive quantity; anything else is not written.
bool IsWritableReward(const RewardData& reward) {
    return !TextPieces::IsBlank(reward.rewardId.stringId) && reward.rewardId.stringId != CommonRewardParser::DEFAULT_ID &&
           reward.quantity > 0;
}

bool TryWriteOrder(const OrderData* order, std::string& text, std::string& error) {
    if (!order) {
        error = "Order data is null.";
        return false;
    }
    const auto customer = static_cast<std::int32_t>(order->customerType);
    if (customer < LevelDataStringParser::MinCustomerId || customer > LevelDataStringParser::MaxCustomerId) {
        error = "Customer id must be in range 1..10.";
        return false;
    }
    if (order->itemIds.empty()) {
        error = "Order must contain at least one item.";
        return false;
    }
    std::string items;
    for (std::size_t n = 0; n < order->itemIds.size(); ++n) {
        const std::string& itemId = order->itemIds[n].stringId;
        if (TextPieces::IsBlank(itemId)) {
            error = "Order item " + std::to_string(n + 1) + " has empty itemId.";
            return false;
        }
        const std::string trimmed(TextPieces::Trim(itemId));
        std::string token;
        std::string tokenError;
        // Each item is written with quantity 1, because an order lists its items one by one: the
        // same item wanted twice becomes two tokens joined by "#".
        if (!LevelDataStringParser::TryConvertStringIdToRewardToken(trimmed, 1, token, tokenError)) {
            error = "Unable to serialize order item '" + trimmed + "': " + tokenError;
            return false;
        }
        if (n > 0) items += LevelDataStringParser::ItemSeparator;
        items += token;
    }
    // An order has room for one reward, so entries after the first are not written. With no
    // reward, or a first one that is not writable, the default token 2.1_1 stands. A writable
    // reward whose id cannot be resolved fails the order instead of falling back.
    std::string reward(LevelDataStringParser::DefaultOrderRewardToken);
    if (!order->rewardDatas.empty() && IsWritableReward(order->rewardDatas.front())) {
        if (!LevelDataStringParser::TryConvertRewardDataToRewardToken(&order->rewardDatas.front(), reward, error)) {
            return false;
        }
    }
    text = std::to_string(customer) + LevelDataStringParser::OrderPartSeparator + items +
           LevelDataStringParser::OrderPartSeparator + reward;
    return true;
}

}  // namespace

// Inverts the id conversion by trying all 30 x 60 = 1800 ids once, on first use. Ids that convert
// to the default id are unknown and left out. Counting major and minor as numbers puts 3.1 before
// 13.2, which decides what the front() fallback above returns.
const Engine::OrderedMap<std::string, std::vector<std::string>>& LevelDataStringParser::BaseStringIdToRewardIdsMap() {
    static const Engine::OrderedMap<std::string, std::vector<std::string>> map = [] {
        Engine::OrderedMap<std::string, std::vector<std::string>> built;
        for (std::int32_t major = 1; major <= RewardIdMajorMax; ++major) {
            for (std::int32_t minor = 1; minor <= RewardIdMinorMax; ++minor) {
                const std::string rewardId = std::to_string(major) + "." + std::to_string(minor);
                const std::string stringId = CommonRewardParser::ConvertRewardIdToStringId(rewardId);
                if (stringId != CommonRewardParser::DEFAULT_ID) built[stringId].push_back(rewardId);
            }
        }
        return built;
    }();
    return map;
}

// The tier piece is added when it is at least 1 and the id does not ignore tiers: 9.1 with
// quantity 1 and tier 3 gives "9.1_1_3", with tier 0 "9.1_1".
std::string LevelDataStringParser::BuildRewardToken(std::string_view rewardId, std::int32_t quantity,
                                                    std::int32_t tier) {
    std::string token = std::string(rewardId) + "_" + std::to_string(quantity);
    if (tier >= 1 && !CommonRewardParser::CanIgnoreTier(rewardId)) token += "_" + std::to_string(tier);
    return token;
}

// Tries three readings in order: the whole text as a known id, a leading tier ("3_Name"), then a
// trailing tier ("Name_3"). The whole text goes first so that a known id containing an underscore
// is not split. Tier 0 means none.
bool LevelDataStringParser::TryResolveRewardIdAndTierFromStringId(std::string_view stringId, std::string& rewardId,
                                                                  std::int32_t& tier, std::string& error) {
    rewardId.clear();
    tier = 0;
    if (const auto* candidates = Candidates(stringId)) {
        rewardId = GetPreferredRewardId(std::string(stringId), *candidates, false);
        return true;
    }
    const std::size_t length = stringId.size();
    // The bounds demand at least one character on both sides of the underscore: "3_X" passes with
    // 1 + 2 <= 3, "3_" does not. A prefix that is no number, is out of range or precedes an
    // unknown name falls through to the trailing reading.
    if (const std::size_t first = stringId.find('_');
        first != std::string_view::npos && first >= 1 && first + 2 <= length) {
        const auto prefix = TextPieces::ParseInt(stringId.substr(0, first));
        const std::string_view rest = stringId.substr(first + 1);
        if (prefix && InTokenRange(*prefix) && !TextPieces::IsBlank(rest)) {
            if (const auto* candidates = Candidates(rest)) {
                rewardId = GetPreferredRewardId(std::string(rest), *candidates, true);
                tier = CommonRewardParser::CanIgnoreTier(rewardId) ? 0 : *prefix;
                return true;
            }
        }
    }
    // Splitting at the last underscore lets the name contain some itself: "A_B_4" gives "A_B" and
    // 4. The match holds only if the preferred reward id takes its tier as a suffix; otherwise the
    // text counts as unresolved.
    if (const std::size_t last = stringId.rfind('_');
        last != std::string_view::npos && last >= 1 && last + 2 <= length) {
        const auto suffix = TextPieces::ParseInt(stringId.substr(last + 1));
        const std::string_view base = stringId.substr(0, last);
        if (suffix && InTokenRange(*suffix)) {
            if (const auto* candidates = Candidates(base)) {
                std::string preferred = GetPreferredRewardId(std::string(base), *candidates, false);
                if (CommonRewardParser::UsesSuffixTier(preferred)) {
                    rewardId = std::move(preferred);
                    tier = *suffix;
                    return true;
                }
            }
        }
    }
    error = "Unable to resolve rewardId for stringId: " + std::string(stringId);
    return false;
}

// The token is cleared first and filled only on success, so an empty token means failure. The
// string id must not view the token or error string passed in, since both are cleared before it is
// read.
bool LevelDataStringParser::TryConvertStringIdToRewardToken(std::string_view stringId, std::int32_t quantity,
                                                            std::string& rewardToken, std::string& error) {
    rewardToken.clear();
    error.clear();
    if (TextPieces::IsBlank(stringId)) {
        error = "String id is null or empty.";
        return false;
    }
    if (quantity < 1) {
        error = "Quantity must be greater than zero.";
        return false;
    }
    std::string rewardId;
    std::int32_t tier = 0;
    if (!TryResolveRewardIdAndTierFromStringId(TextPieces::Trim(stringId), rewardId, tier, error)) return false;
    rewardToken = BuildRewardToken(rewardId, quantity, tier);
    return true;
}

// Only the string id and the quantity reach the token; other parts of the reward are not looked
// at.
bool LevelDataStringParser::TryConvertRewardDataToRewardToken(const RewardData* rewardData, std::string& rewardToken,
                                                              std::string& error) {
    if (!rewardData || KestrunFramework::ComponentId::IsNotACustomId(rewardData->rewardId)) {
        rewardToken.clear();
        error = "Reward data is null.";
        return false;
    }
    return TryConvertStringIdToRewardToken(rewardData->rewardId.stringId, rewardData->quantity, rewardToken, error);
}

// Both lists must have entries, as the string needs a part on either side of ";". The text is
// collected in locals, so the value stays empty whenever this returns false.
bool LevelDataStringParser::TryGenerateFromLevelDataSO(const LevelDataSO* levelData, std::string& value,
                                                       std::string& error) {
    value.clear();
    error.clear();
    if (!levelData) {
        error = "LevelDataSO is null.";
        return false;
    }
    if (levelData->orderDatas.empty()) {
        error = "At least one order is required.";
        return false;
    }
    if (levelData->rewardDatas.empty()) {
        error = "At least one level reward is required.";
        return false;
    }
    std::string orders;
    for (std::size_t n = 0; n < levelData->orderDatas.size(); ++n) {
        std::string order;
        std::string orderError;
        if (!TryWriteOrder(&levelData->orderDatas[n], order, orderError)) {
            error = "Failed to serialize order " + std::to_string(n + 1) + ": " + orderError;
            return false;
        }
        if (n > 0) orders += OrderSeparator;
        orders += order;
    }
    std::string rewards;
    for (std::size_t n = 0; n < levelData->rewardDatas.size(); ++n) {
        const RewardData& reward = levelData->rewardDatas[n];
        std::string token;
        std::string tokenError;
        // Unlike an order's reward, a level reward has no default to fall back on: one that cannot
        // be written fails the whole level.
        if (!IsWritableReward(reward)) {
            tokenError = "Reward data is invalid.";
        } else {
            TryConvertRewardDataToRewardToken(&reward, token, tokenError);
        }
        // Covers both branches above, which is why the converter's return value can be ignored: a
        // built token contains at least "_", so it is never empty.
        if (token.empty()) {
            error = "Failed to serialize level reward " + std::to_string(n + 1) + ": " + tokenError;
            return false;
        }
        if (n > 0) rewards += OrderPartSeparator;
        rewards += token;
    }
    value = orders + LevelSeparator + rewards;
    return true;
}

}  // namespace Orvyn::CoreGame
