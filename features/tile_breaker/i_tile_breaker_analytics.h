#pragma once

#include <cstdint>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::TileBreaker {

// What the tile breaker reports, answered by the analytics through the scene (the feature sits
// below the analytics): its three design events, the window record's counters and the final
// snapshot taken once per end.
class ITileBreakerAnalytics {
public:
    virtual ~ITileBreakerAnalytics() = default;
    virtual void Tile_Break_Event_Announcement() = 0;
    virtual void Tile_Break_Event_Start() = 0;
    virtual void Tile_Break_Event_Reward_Collect(std::int32_t boardIndex) = 0;
    virtual void OnTileBreakerHammerEarnedFreeNsec(std::int32_t quantity) = 0;
    virtual void OnTileBreakerHammerEarnedIAPNsec(std::int32_t quantity) = 0;
    virtual void OnTileBreakerRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) = 0;
    virtual void CaptureFinalNsecData() = 0;
};

}  // namespace Orvyn::Feature::TileBreaker
