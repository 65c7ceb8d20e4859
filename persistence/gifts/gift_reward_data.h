#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Persistence {

// The gift character's queue of item ids, taken from its end: the item shown and placed next
// is the last one added. Stored as {"giftRewardList":[...]}.
struct GiftRewardData {
    std::vector<std::string> giftRewardList;

    void Add(std::string itemId) { giftRewardList.push_back(std::move(itemId)); }
    bool IsEmpty() const { return giftRewardList.empty(); }
    // The last two are for a queue that is not empty: the empty queue gives "" and removes
    // nothing.
    std::string GetLastGiftId() const { return giftRewardList.empty() ? std::string() : giftRewardList.back(); }
    void RemoveLastReward() {
        if (!giftRewardList.empty()) giftRewardList.pop_back();
    }
};
MZ_JSON_RECORD(GiftRewardData, giftRewardList)

}  // namespace Orvyn::Persistence
