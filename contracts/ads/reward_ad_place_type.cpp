/*
 * Maps each advert place to its analytics text by using the enum's number as an index into a name
 * table.
 */
#include "contracts/ads/reward_ad_place_type.h"

#include <array>

namespace Orvyn::CoreGame {

std::string RewardAdPlaceTypeName(RewardAdPlaceType place) {
    // The order must follow the enum's numbers: HOT_PLATE is 10 and sits at index 10. A new place
    // needs its name at the matching index and a larger size; a size raised without a name leaves
    // a null pointer, from which no string can be built.
    static constexpr std::array<const char*, 15> kNames{"None",
                                                        "UNLOCK_BUBBLE",
                                                        "RECHARGE_SOURCE",
                                                        "LEVEL_COMPLETE_VIEW",
                                                        "OUT_OF_ENERGY",
                                                        "FLASH_SELL_REFRESH",
                                                        "DAILY_DEAL_ITEM_PURCHASE",
                                                        "BUY_DECORE_OPTION",
                                                        "TREASURE_HUNT",
                                                        "DAILY_BONUS",
                                                        "HOT_PLATE",
                                                        "DP_DOUBLE_REWARD",
                                                        "DP_PREVIOUS_PUZZLE",
                                                        "DP_STREAK_SAVE",
                                                        "AD_PASS"};
    const auto index = static_cast<std::int32_t>(place);
    // Guards the table against numbers cast from elsewhere: 15 gives "15" and -1 gives "-1".
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::to_string(index);
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace Orvyn::CoreGame
