#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contracts/ads/i_bubble_adverts.h"

namespace Orvyn::CoreGame {

// What a bubble asks of the analytics, which arrive with their subsystem; without one nothing
// is reported. Its advert is IBubbleAdverts (contracts/ads/i_bubble_adverts.h).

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
