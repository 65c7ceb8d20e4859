#pragma once

#include <functional>
#include <map>
#include <string>

#include "contracts/ads/reward_ad_place_type.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// One rewarded advert as its caller asks for it. At most one of the actions runs, later: an
// advert closed before its reward runs neither, so a caller that waits for it clears its
// waiting state when the advert is hidden (GameAdManager::ConnectRewardedAdHidden).
struct RewardAdData {
    RewardAdPlaceType rewardAdPlace = RewardAdPlaceType::None;
    // The advert was watched to its reward: the caller grants here.
    std::function<void()> adCompletedAction;
    // The advert failed to display.
    std::function<void()> adFailedAction;
    // Extra analytics parameters of the caller; the advert components do not read them.
    std::map<std::string, std::string> keyValuePair;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
