#pragma once

#include <functional>

#include "engine/core/connection.h"

namespace Orvyn::CoreGame {

// What a bubble asks of the adverts: the rewarded advert of the place UNLOCK_BUBBLE; the
// advert manager answers it. Found in the scene library; without one no advert is available.
class IBubbleAdverts {
public:
    virtual ~IBubbleAdverts() = default;
    virtual bool IsRewardedAdAvailable() const = 0;
    // At most one of the actions runs, later: the advert was watched to its end, or it failed
    // to display. An advert closed before its end runs neither (ConnectRewardedAdHidden tells
    // when it is hidden).
    virtual void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
    // The handler runs each time a rewarded advert has been hidden, for as long as the
    // returned handle lives.
    [[nodiscard]] virtual Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) {
        (void)handler;
        return {};
    }
};

}  // namespace Orvyn::CoreGame
