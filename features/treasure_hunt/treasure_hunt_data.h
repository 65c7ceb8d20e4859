#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TreasureHunt {

// Only a key: the purchase data registered for the type decides what a card costs and which
// button it shows. The numbers are the saved record's.
enum class TreasureHuntPurchaseType : std::int32_t {
    Free = 0,
    Ad = 1,
    IAP_199 = 2,
    IAP_499 = 3,
    IAP_049 = 4,
    IAP_799 = 5,
};

// One card as authored: what it pays and how it is bought.
struct CardData {
    std::vector<Foundation::RewardData> rewardDatas;
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::Free;

    const std::vector<Foundation::RewardData>& RewardDatas() const { return rewardDatas; }
};
MZ_JSON_RECORD(CardData, rewardDatas, purchaseType)

// One day's ladder, front card first.
struct TreasureHuntSetData {
    std::vector<CardData> cardDatas;
};
MZ_JSON_RECORD(TreasureHuntSetData, cardDatas)

// A card as saved: a copy of the authored card, so the set in progress stays as it was offered
// when the authored sets change.
struct TreasureHuntCardPlayerData {
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::Free;
    std::vector<Foundation::RewardPlayerData> rewardDatas;

    std::vector<Foundation::RewardData> GetRewardDatas() const {
        std::vector<Foundation::RewardData> rewards;
        for (const Foundation::RewardPlayerData& reward : rewardDatas)
            rewards.emplace_back(reward.rewardId, reward.quantity);
        return rewards;
    }
};
MZ_JSON_RECORD(TreasureHuntCardPlayerData, purchaseType, rewardDatas)

// The set in progress: the cards not yet taken, front card first.
struct TreasureHuntCurrentSetData {
    std::int32_t currentSetIndex = 0;
    std::vector<TreasureHuntCardPlayerData> treasureHuntCardDatas;

    static TreasureHuntCurrentSetData From(const TreasureHuntSetData& set) {
        TreasureHuntCurrentSetData current;
        for (const CardData& card : set.cardDatas) {
            TreasureHuntCardPlayerData copy;
            copy.purchaseType = card.purchaseType;
            // The duration is never the hunt's: its rewards are plain ones.
            for (const Foundation::RewardData& reward : card.rewardDatas)
                copy.rewardDatas.emplace_back(reward.rewardId.stringId, reward.quantity, 0);
            current.treasureHuntCardDatas.push_back(std::move(copy));
        }
        return current;
    }
};
MZ_JSON_RECORD(TreasureHuntCurrentSetData, currentSetIndex, treasureHuntCardDatas)

// The saved progress ("TreasureHuntDataManager"). Keys are the field names in this order.
struct TreasureHuntProgressData {
    bool isCurrentSetComplete = false;
    std::string dataId;
    std::int32_t currentSetIndex = 0;
    // Cards taken from the current set, which is also the front card's index in the authored set.
    std::int32_t lastCollectedCardIndex = 0;
    Engine::DateTime endTime;
    TreasureHuntCurrentSetData treasureHuntCurrentSetData;

    void CompleteCurrentSet() { isCurrentSetComplete = true; }
};
MZ_JSON_RECORD(TreasureHuntProgressData, isCurrentSetComplete, dataId, currentSetIndex, lastCollectedCardIndex,
               endTime, treasureHuntCurrentSetData)

}  // namespace Orvyn::Feature::TreasureHunt
