#pragma once

#include <cstdint>
#include <vector>

#include "contracts/ads/ad_location.h"
#include "engine/json/json_record.h"

namespace Orvyn {

// The running window of one advert location. startTime is the game's time stamp (seconds since
// 2022-05-05 00:00 of the UTC game clock, Utility::GetTotalSeconds) of the window's start.
struct AdPlayerData {
    CoreGame::AdLocation adLocation = CoreGame::AdLocation::None;
    double startTime = 0;
    std::int32_t remainingAdCount = 0;
};
MZ_JSON_RECORD(AdPlayerData, adLocation, startTime, remainingAdCount)

// The saved quota state ("AdDataPrefKey"): one entry per location ever asked about.
struct AdControllerPlayerData {
    std::vector<AdPlayerData> adPlayerDatas;
};
MZ_JSON_RECORD(AdControllerPlayerData, adPlayerDatas)

}  // namespace Orvyn
