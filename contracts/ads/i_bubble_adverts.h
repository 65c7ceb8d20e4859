#pragma once

#include <functional>

namespace Orvyn::CoreGame {

// What a bubble asks of the adverts: the rewarded advert of the place UNLOCK_BUBBLE; the
// advert manager answers it. Found in the scene library; without one no advert is available.
class IBubbleAdverts {
public:
    virtual ~IBubbleAdverts() = default;
    virtual bool IsRewardedAdAvailable() const = 0;
    // Exactly one of the actions runs, later: the advert was watched to its end, or not.
    virtual void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
};

}  // namespace Orvyn::CoreGame
