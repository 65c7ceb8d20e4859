#pragma once

#include <functional>

#include "contracts/neighbours/purchase_services.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// One interstitial advert as its caller asks for it.
struct InterstitialAdData {
    InterstitialAdPlaceType adPlace = InterstitialAdPlaceType::META_IT;
    std::function<void()> adCompletedAction;
    std::function<void()> adFailedAction;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
