#pragma once

#include <functional>

#include "contracts/ads/ad_location.h"

namespace Orvyn::CoreGame {

// The rewarded advert that shortens a generator's cool-down (the place RECHARGE_SOURCE), as the
// board's generators ask for it; the advert manager answers it. Found in the scene library;
// without one no advert completes.
class IGeneratorAdverts {
public:
    virtual ~IGeneratorAdverts() = default;
    // Exactly one of the actions runs, later: the advert was watched to its end, or it failed
    // to display or was closed before its end.
    virtual void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
    // One advert of the location's allowance is used up.
    virtual void OnAdWatched(AdLocation location) = 0;
};

}  // namespace Orvyn::CoreGame
