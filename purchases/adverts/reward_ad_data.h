#pragma once

#include <functional>
#include <map>
#include <string>

#include "contracts/ads/reward_ad_place_type.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// One rewarded advert as its caller asks for it. At most one of the actions runs, later.
struct RewardAdData {
    RewardAdPlaceType rewardAdPlace = RewardAdPlaceType::None;
    // The advert was watched to its reward: the caller grants here.
    std::function<void()> adCompletedAction;
    // The advert failed to display.
    std::function<void()> adFailedAction;
    // The advert closed before it earned its reward (or reported its close without it). The
    // seams that promise their callers one of two actions (IEconomyAdverts, IGeneratorAdverts,
    // IBubbleAdverts) pass their failure action here as well.
    std::function<void()> adClosedAction;
    // Extra analytics parameters of the caller; the advert components do not read them.
    std::map<std::string, std::string> keyValuePair;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
