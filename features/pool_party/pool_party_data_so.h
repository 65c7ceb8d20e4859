#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "features/pool_party/pool_party_race_data.h"
#include "foundation/component/component_id.h"
#include "foundation/utilities/min_max.h"

namespace Orvyn::Feature::PoolParty {

// The items of one milestone order: one tier (item level) per requested item.
struct OrderTierData {
    std::vector<std::int32_t> itemTierNumbers;

    friend bool operator==(const OrderTierData&, const OrderTierData&) = default;
};
MZ_JSON_RECORD(OrderTierData, itemTierNumbers)

// One avatar frame a bot may wear; the sprite is named by its sprite id.
struct BotFrameData {
    std::string botFrameId;
    std::string botFrameSprite;
};
MZ_JSON_RECORD(BotFrameData, botFrameId, botFrameSprite)

// Pool party's editor data; the remote configuration overwrites part of it once at start-up,
// before the manager initialises. Defaults are those of a newly made asset.
class PoolPartyDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "pool_party/PoolPartyData";

    bool isEnable = false;
    std::int32_t unlockAtLevel = 0;
    // Available once the player's calendar day count is greater than this.
    std::int32_t unlockAtDay = 0;
    std::int32_t durationHours = 24;
    // Hours before a window's start in which it is announced.
    std::int32_t announcementHour = 0;
    std::int32_t eventGapHours = 0;
    // Index k: the order of milestone k.
    std::vector<OrderTierData> payingUserOrderTierData;
    std::vector<OrderTierData> nonPayingUserOrderTierData;
    // Minutes of each milestone's order; the last entry repeats.
    std::vector<std::int32_t> orderTimeMinutes;
    // The grand prize, shared by the winners.
    std::int32_t energyRewardCount = 500;
    Foundation::MinMax payingUserWinnerRange;
    Foundation::MinMax nonPayingUserWinnerRange;
    std::vector<KestrunFramework::ComponentId> botProfileIds;
    std::vector<BotFrameData> botFrameDataList;
    // Milestone counts after which the race screen opens by itself once the served order left.
    std::vector<std::int32_t> autoTriggerMileStoneIndex = {1, 2, 3, 4, 5, 6, 7};
    // Energy to spend after the start before the event's popups open by themselves.
    std::int32_t autoTriggerdaySpendEnergy = 10;
    std::vector<KestrunFramework::ComponentId> excludeCategoryIds;
    std::vector<KestrunFramework::ComponentId> excludeItemIds;

    static void RegisterType();

    // The entry at the index, the last one beyond the list; 0 for an empty list or a negative index.
    std::int32_t GetOrderTimeInMinutes(std::int32_t milestoneIndex) const;
    // The group of the milestone from the paying or non-paying list. A list shorter than the
    // race (the shipped paying default has six groups for seven milestones) gives its last
    // group; an empty list gives no tiers.
    OrderTierData OrderTierDataGetTierData(std::int32_t milestoneIndex, bool isPayingUser) const;
    // A whole number drawn uniformly from the range's bounds truncated toward zero.
    std::int32_t GetRewardAmount(bool isPayingUser, Engine::RandomSource& random) const;
    // `count` bots numbered from 0: the first ones take the profile ids in order, the rest
    // random ones; each wears a random frame. Empty without profile ids or frames (the manager
    // does not run the event then).
    std::vector<BotData> GetBotDataList(std::size_t count, Engine::RandomSource& random) const;
    // The sprite id of the first frame with the id; empty when none has it.
    std::string GetBotFrameSprite(const std::string& frameId) const;
    // Races can be drawn: at least one bot profile id and one bot frame.
    bool HasBots() const { return !botProfileIds.empty() && !botFrameDataList.empty(); }
};
MZ_JSON_RECORD(PoolPartyDataSO, isEnable, unlockAtLevel, unlockAtDay, durationHours, announcementHour, eventGapHours,
               payingUserOrderTierData, nonPayingUserOrderTierData, orderTimeMinutes, energyRewardCount,
               payingUserWinnerRange, nonPayingUserWinnerRange, botProfileIds, botFrameDataList,
               autoTriggerMileStoneIndex, autoTriggerdaySpendEnergy, excludeCategoryIds, excludeItemIds)

}  // namespace Orvyn::Feature::PoolParty
