#pragma once

#include <functional>

#include "contracts/ads/ad_location.h"
#include "engine/core/connection.h"

namespace Orvyn::CoreGame {

// The rewarded advert that shortens a generator's cool-down (the place RECHARGE_SOURCE), as the
// board's generators ask for it; the advert manager answers it. Found in the scene library;
// without one no advert completes.
class IGeneratorAdverts {
public:
    virtual ~IGeneratorAdverts() = default;
    // At most one of the actions runs, later: the advert was watched to its end, or it failed
    // to display. An advert closed before its end runs neither: a generator that waits for it
    // stops waiting when it is hidden (ConnectRewardedAdHidden).
    virtual void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
    // The handler runs each time a rewarded advert has been hidden, for as long as the
    // returned handle lives.
    [[nodiscard]] virtual Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) {
        (void)handler;
        return {};
    }
    // One advert of the location's allowance is used up.
    virtual void OnAdWatched(AdLocation location) = 0;
};

}  // namespace Orvyn::CoreGame
