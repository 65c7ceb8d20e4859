#pragma once

#include <cstdint>
#include <optional>

namespace Orvyn::Analytics {

// The advert pass's live state as the periodic snapshot reads it; the advert pass manager
// answers it, found in the scene library at every use.
struct AdPassSnapshotState {
    std::int64_t secondsToDailyReset = 0;
    std::int64_t secondsToWeeklyEnd = 0;
    std::int32_t lifetimePurchases = 0;
    std::int32_t latestClaimedRewardIndex = 0;
    std::int32_t adsWatchedToday = 0;
    std::int32_t totalAdsWatched = 0;  // the weekly progress
};

class IAdPassSnapshotSource {
public:
    virtual ~IAdPassSnapshotSource() = default;
    // nullopt while the manager's system is not initialised; the manager refreshes its
    // tracking data first.
    virtual std::optional<AdPassSnapshotState> GetAdPassSnapshotState() = 0;
};

}  // namespace Orvyn::Analytics
