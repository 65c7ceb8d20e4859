/*
 * Turns reward totals into one sorted text in which equal rewards are merged. The text calls all
 * end in Format, which names each raw id, sums by name and tier, sorts, and only then writes the
 * entries out. The collectable lookup needs the item catalogue of the current library, so the same
 * totals can give a different text when no catalogue is found.
 */
#include "analytics/data/analytics_reward_string_formatter.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/collectable_item_data_so.h"
#include "content/formats/common_reward_parser.h"
#include "engine/culture/culture.h"
#include "analytics/data/library_lookup.h"

namespace Orvyn::Analytics {

namespace {

using CoreGame::CommonRewardParser;

// Letters compare without case first, as the culture's default ordering does, then
// ordinally so that the order is total and stable.
bool CultureLess(const std::string& a, const std::string& b) {
    // Taking unsigned char keeps std::tolower defined for bytes above 127, which a signed char
    // would hand over as negative values.
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return lower(x) < lower(y); });
    // Neither less nor greater means equal apart from case: "coin|0" and "Coin|0" then go to the
    // byte comparison, which puts "Coin|0" first.
    if (less || greater) return less;
    return a < b;
}

}  // namespace

bool AnalyticsRewardStringFormatter::AddRewards(RewardTotals& rewardTotals,
                                                const std::vector<Foundation::RewardData>& rewards) {
    bool added = false;
    for (const Foundation::RewardData& reward : rewards) {
        if (reward.quantity <= 0 || reward.rewardId.stringId.empty()) continue;
        // Repeated ids add up, and what the map already holds is kept, so several lists can be
        // gathered into one total by calling again.
        rewardTotals[reward.rewardId.stringId] += reward.quantity;
        added = true;
    }
    return added;
}

std::string AnalyticsRewardStringFormatter::GetRewardsDataString(const std::vector<Foundation::RewardData>& rewards) {
    RewardTotals totals;
    AddRewards(totals, rewards);
    return GetRewardsDataString(totals);
}

std::string AnalyticsRewardStringFormatter::GetRewardsDataString(const RewardTotals& rewardTotals) {
    return Format(rewardTotals, true);
}

std::string AnalyticsRewardStringFormatter::GetPlainRewardsDataString(const RewardTotals& rewardTotals) {
    return Format(rewardTotals, false);
}

std::string AnalyticsRewardStringFormatter::Format(const RewardTotals& rewardTotals, bool withCollectableStep) {
    if (rewardTotals.empty()) return {};
    // Summed by "id|tier", as raw ids of one chain at one tier are one reward to the trackers.
    std::vector<std::pair<std::string, std::int64_t>> summed;
    for (const auto& [rawId, quantity] : rewardTotals) {
        std::string rewardId;
        std::int32_t tier = 0;
        // With the flag off the catalogue is not touched at all; with it on, an id that is no
        // known collectable still goes on to the vocabulary.
        if (!withCollectableStep || !TryGetCollectableRewardId(rawId, rewardId, tier))
            rewardId = CommonRewardParser::ConvertStringIdToRewardId(rawId, tier);
        // An id the vocabulary does not know keeps its raw text; otherwise all unknown rewards
        // would be summed together under DEFAULT_ID.
        if (rewardId == CommonRewardParser::DEFAULT_ID) {
            rewardId = rawId;
            tier = 0;
        }
        const std::string key = rewardId + "|" + Engine::Culture::FormatInteger(tier);
        auto found = std::find_if(summed.begin(), summed.end(), [&](const auto& entry) { return entry.first == key; });
        if (found == summed.end())
            summed.emplace_back(key, quantity);
        else
            found->second += quantity;
    }
    // The whole key is compared as text, tier included, so "X|10" comes before "X|2".
    std::sort(summed.begin(), summed.end(), [](const auto& a, const auto& b) { return CultureLess(a.first, b.first); });

    std::string text;
    for (const auto& [key, quantity] : summed) {
        // The last bar is the one added above, so an id that itself contains '|' survives the
        // split.
        const std::size_t bar = key.rfind('|');
        const std::string id = key.substr(0, bar);
        const std::optional<std::int32_t> tier = Engine::Culture::ParseInt32(key.substr(bar + 1));
        if (!text.empty()) text += '&';
        text += id + "_" + Engine::Culture::FormatInteger(quantity);
        // "Gem|2" with a sum of 7 becomes "Gem_7_2", while "Gem|0" becomes "Gem_7".
        if (tier && *tier > 0) text += "_" + Engine::Culture::FormatInteger(*tier);
    }
    return text;
}

bool AnalyticsRewardStringFormatter::TryGetCollectableRewardId(const std::string& itemId, std::string& rawRewardType,
                                                               std::int32_t& tier) {
    // Reset first and filled only after the last check, so every false return leaves DEFAULT_ID
    // and tier 0.
    rawRewardType = std::string(CommonRewardParser::DEFAULT_ID);
    tier = 0;
    if (itemId.empty()) return false;
    auto* handler = FindInCurrentLibrary<CoreGame::BoardItemDataHandler>();
    if (handler == nullptr) return false;
    const Engine::Ref<CoreGame::BaseItemDataSO> asset = handler->GetBaseItemDataSO(itemId);
    const auto* collectable = dynamic_cast<const CoreGame::CollectableItemDataSO*>(asset.get());
    if (collectable == nullptr) return false;
    const std::string stringId = GetCollectableRewardStringId(*collectable);
    if (stringId.empty()) return false;
    // The tier found by the conversion is dropped, as the collectable's own level is the one
    // reported.
    std::int32_t ignoredTier = 0;
    const std::string rewardId = CommonRewardParser::ConvertStringIdToRewardId(
        stringId, ignoredTier, &CommonRewardParser::CollectableRewardIdToStringIdMap());
    if (rewardId == CommonRewardParser::DEFAULT_ID) return false;
    rawRewardType = rewardId;
    tier = collectable->level;
    return true;
}

std::string AnalyticsRewardStringFormatter::GetCollectableRewardStringId(
    const CoreGame::CollectableItemDataSO& collectable) {
    // Both tests must pass: an id that passes the first but has an empty text still gives way to
    // the category id.
    if (!KestrunFramework::ComponentId::IsNotACustomId(collectable.collectibleItemId) &&
        !collectable.collectibleItemId.stringId.empty())
        return collectable.collectibleItemId.stringId;
    return collectable.categoryId.stringId;
}

}  // namespace Orvyn::Analytics
