#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::CoreGame {

// Where a rewarded advert is watched for. Its name is the placement text of the advert
// analytics events, so the names are kept as the game writes them.
enum class RewardAdPlaceType : std::int32_t {
    None = 0,
    UNLOCK_BUBBLE = 1,
    RECHARGE_SOURCE = 2,
    LEVEL_COMPLETE_VIEW = 3,
    OUT_OF_ENERGY = 4,
    FLASH_SELL_REFRESH = 5,
    DAILY_DEAL_ITEM_PURCHASE = 6,
    BUY_DECORE_OPTION = 7,
    TREASURE_HUNT = 8,
    DAILY_BONUS = 9,
    HOT_PLATE = 10,
    DP_DOUBLE_REWARD = 11,
    DP_PREVIOUS_PUZZLE = 12,
    DP_STREAK_SAVE = 13,
    AD_PASS = 14
};

// The value's name ("UNLOCK_BUBBLE"); a number outside the list is written as the number.
std::string RewardAdPlaceTypeName(RewardAdPlaceType place);

}  // namespace Orvyn::CoreGame
