#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Foundation {

// What a claim paid, as its listeners need it: the road that claimed (kLevelClaim, a reward
// popup's or the gift box's), the pack the claim opened (empty for the level's claim), the level
// the claim was made on (0 where the road has none), how many times the rewards were paid and
// the rewards of one payment.
struct ClaimEvent {
    static constexpr const char* kLevelClaim = "Level";
    static constexpr const char* kRewardPopupClaim = "RewardPopup";
    static constexpr const char* kGiftBoxClaim = "GiftBox";

    std::string road;
    std::string packId;
    std::int32_t level = 0;
    std::int32_t rewardTimes = 1;
    std::vector<RewardData> rewards;
};

}  // namespace Orvyn::Foundation
