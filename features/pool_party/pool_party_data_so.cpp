/*
 * Answers the race's questions from the editor data: order times, order tiers, prize amounts and
 * bots. Lookups by milestone fall back to the last entry when a list is too short, and the draws
 * take their randomness from the caller, so the asset itself is not changed by them.
 */
#include "features/pool_party/pool_party_data_so.h"

#include <algorithm>

#include "engine/assets/data_assets.h"

namespace Orvyn::Feature::PoolParty {

void PoolPartyDataSO::RegisterType() { Engine::DataAssets::Register<PoolPartyDataSO>(); }

std::int32_t PoolPartyDataSO::GetOrderTimeInMinutes(std::int32_t milestoneIndex) const {
    if (orderTimeMinutes.empty() || milestoneIndex < 0) return 0;
    const auto last = static_cast<std::int32_t>(orderTimeMinutes.size()) - 1;
    // With times {30, 45, 60}, index 1 gives 45 and index 5 is held at 2, giving 60.
    return orderTimeMinutes[static_cast<std::size_t>(std::min(milestoneIndex, last))];
}

OrderTierData PoolPartyDataSO::OrderTierDataGetTierData(std::int32_t milestoneIndex, bool isPayingUser) const {
    const std::vector<OrderTierData>& groups = isPayingUser ? payingUserOrderTierData : nonPayingUserOrderTierData;
    if (groups.empty()) return {};
    const auto last = static_cast<std::int32_t>(groups.size()) - 1;
    // A negative index gives the first group here, unlike the order time, which is then 0. With
    // six groups, milestone 6 takes index 5.
    return groups[static_cast<std::size_t>(std::clamp(milestoneIndex, 0, last))];
}

std::int32_t PoolPartyDataSO::GetRewardAmount(bool isPayingUser, Engine::RandomSource& random) const {
    const Foundation::MinMax& range = isPayingUser ? payingUserWinnerRange : nonPayingUserWinnerRange;
    // Bounds of 100.9 and 200.5 become 100 and 200. Range leaves out its upper bound, hence the 1
    // added below so that 200 can be drawn.
    const auto low = static_cast<std::int32_t>(range.min);
    const auto high = static_cast<std::int32_t>(range.max);
    // Range gives low itself when high < low.
    return random.Range(low, high + 1);
}

std::vector<BotData> PoolPartyDataSO::GetBotDataList(std::size_t count, Engine::RandomSource& random) const {
    std::vector<BotData> bots;
    // Guards the indexing below, which needs at least one profile and one frame.
    if (!HasBots()) return bots;
    bots.reserve(count);
    const auto profiles = static_cast<std::int32_t>(botProfileIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        BotData bot;
        bot.botId = std::to_string(i);
        // With three profiles and five bots, bots 0 to 2 take the profiles in order; bots 3 and 4
        // draw one and so repeat a profile.
        bot.botProfileId = i < botProfileIds.size()
                               ? botProfileIds[i].stringId
                               : botProfileIds[static_cast<std::size_t>(random.Range(0, profiles))].stringId;
        bots.push_back(std::move(bot));
    }
    const auto frames = static_cast<std::int32_t>(botFrameDataList.size());
    // Frames are drawn in a second pass, after all the profiles. Merging the loops would change
    // the order of the draws, and with it the bots a given random sequence produces.
    for (BotData& bot : bots)
        bot.botframeId = botFrameDataList[static_cast<std::size_t>(random.Range(0, frames))].botFrameId;
    return bots;
}

std::string PoolPartyDataSO::GetBotFrameSprite(const std::string& frameId) const {
    for (const BotFrameData& frame : botFrameDataList)
        if (frame.botFrameId == frameId) return frame.botFrameSprite;
    return {};
}

}  // namespace Orvyn::Feature::PoolParty
