#pragma once

#include <functional>
#include <string>

#include "contracts/neighbours/purchase_services.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The place's name as the analytics and the logs spell it ("META_IT").
inline std::string InterstitialAdPlaceTypeName(InterstitialAdPlaceType place) {
    switch (place) {
        case InterstitialAdPlaceType::None: return "None";
        case InterstitialAdPlaceType::META_IT: return "META_IT";
        case InterstitialAdPlaceType::OUT_OF_ENERGY_IT: return "OUT_OF_ENERGY_IT";
        case InterstitialAdPlaceType::ORDER_SERVE_IT: return "ORDER_SERVE_IT";
        case InterstitialAdPlaceType::ON_LEVEL_COMPLETE_IT: return "ON_LEVEL_COMPLETE_IT";
    }
    return std::to_string(static_cast<int>(place));
}

// One interstitial advert as its caller asks for it.
struct InterstitialAdData {
    InterstitialAdPlaceType adPlace = InterstitialAdPlaceType::META_IT;
    std::function<void()> adCompletedAction;
    std::function<void()> adFailedAction;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
