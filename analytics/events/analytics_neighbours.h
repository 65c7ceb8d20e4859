#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Analytics {

// What the event handlers read of components that live above them or have not landed. Each
// is found in the scene library at every use; a missing one reads as zero and hears nothing.

// The version reward handler's lifetime figures (its own saved record).
class IVersionLevelRewardAnalytics {
public:
    virtual ~IVersionLevelRewardAnalytics() = default;
    virtual float TotalAdRevenue() const = 0;
    // Adds to the lifetime advert revenue and saves the handler's record.
    virtual void IncreaseAdRevenue(float adRevenue) = 0;
    // 0 while no build has been recorded.
    virtual std::int32_t LastBuildVersion() const = 0;
    // The lifetime purchase and rewarded-advert counts; each increase saves the record.
    virtual std::int32_t GetTotalIAPCount() const = 0;
    virtual std::int32_t GetTotalRewardedAdCount() const = 0;
    virtual void IncreaseIAPPurchaseCount() = 0;
    virtual void IncreaseRewardedAdCount() = 0;
};

// One level's bubble counters of the core analytics record.
struct LevelBubbleCounts {
    std::int32_t spawnedWithAd = 0;
    std::int32_t claimedByAd = 0;
    std::int32_t spawnedWithGem = 0;
    std::int32_t claimedWithGem = 0;
};

// The current level's counters of the core analytics record (its level part), which reset when
// a level completes.
class ILevelAnalyticsCounters {
public:
    virtual ~ILevelAnalyticsCounters() = default;
    virtual std::int32_t LevelWiseRewardedAdCount() const = 0;
    virtual LevelBubbleCounts LevelBubbleCounters() const = 0;
};

// What the board counts into the record's currency tracking tables: the value of a spawned item
// and the bubbles spawned and claimed, by tier. The board reports through the item handler,
// whose seams carry the events.
class IBoardAnalyticsCounters {
public:
    virtual ~IBoardAnalyticsCounters() = default;
    virtual void BubbleItemSpawnWithGem(std::int32_t itemLevel) = 0;
    virtual void BubbleItemSpawnWithAd(std::int32_t itemLevel) = 0;
    virtual void BubbleItemClaimWithGem(std::int32_t itemLevel) = 0;
    virtual void BubbleItemClaimWithAd(std::int32_t itemLevel) = 0;
    virtual void OnItemSpawn(const std::string& itemId) = 0;
};

// The advert offer views of the record's snapshot window.
class IAdViewAnalyticsCounters {
public:
    virtual ~IAdViewAnalyticsCounters() = default;
    virtual void OnAdViewShown(const std::string& viewName) = 0;
    virtual void OnAdButtonClickCount(const std::string& viewName) = 0;
};

}  // namespace Orvyn::Analytics

namespace Orvyn::Analytics {

// The analytics record's level clock and per-level reset (its level part).
class ILevelAnalyticsClock {
public:
    virtual ~ILevelAnalyticsClock() = default;
    virtual std::int32_t SaveLevelTime() = 0;
    virtual std::int32_t LevelScore() const = 0;
    virtual void ResetLevelWiseData() = 0;
    virtual void OnLevelCompleteInSession() = 0;
    virtual void OnLevelStart() = 0;
};

}  // namespace Orvyn::Analytics
