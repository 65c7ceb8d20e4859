#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Orvyn::CoreGame {

// What a bubble asks of the adverts (the rewarded advert of the place UNLOCK_BUBBLE) and of
// the analytics, which arrive with their subsystems. Found in the scene library; without one
// no advert is available and nothing is reported.

class IBubbleAdverts {
public:
    virtual ~IBubbleAdverts() = default;
    virtual bool IsRewardedAdAvailable() const = 0;
    // Exactly one of the actions runs, later: the advert was watched to its end, or not.
    virtual void ShowRewardAd(std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
};

class IBubbleAnalytics {
public:
    virtual ~IBubbleAnalytics() = default;
    virtual void Bubble_Spawned(const std::string& itemType, const std::string& itemId) = 0;
    virtual void Bubble_Claimed(const std::string& purchaseType, const std::string& itemType,
                                const std::string& itemId) = 0;
    virtual void Bubble_Gem_Spent(const std::string& itemType, const std::string& itemId) = 0;
    virtual void BubbleItemSpawnWithGem(std::int32_t itemLevel) = 0;
    virtual void BubbleItemSpawnWithAd(std::int32_t itemLevel) = 0;
    virtual void BubbleItemClaimWithGem(std::int32_t itemLevel) = 0;
    virtual void BubbleItemClaimWithAd(std::int32_t itemLevel) = 0;
};

}  // namespace Orvyn::CoreGame
