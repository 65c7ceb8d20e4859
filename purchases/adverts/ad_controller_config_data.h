#pragma once

#include <cstdint>
#include <vector>

#include "contracts/ads/ad_location.h"
#include "engine/json/json_record.h"
#include "foundation/values/ranges.h"

namespace Orvyn {

// The allowance of one advert location: AdCount adverts in every window of TimePeriodInMin
// minutes of the game's UTC clock.
struct AdData {
    CoreGame::AdLocation adLocation = CoreGame::AdLocation::None;
    std::int32_t AdCount = 0;
    std::int32_t TimePeriodInMin = 0;
};
MZ_JSON_RECORD(AdData, adLocation, AdCount, TimePeriodInMin)

// The allowances of the players whose calendar day count lies in dayRange (both ends in).
struct AdConfigData {
    CoreGame::IntRange dayRange;
    std::vector<AdData> adDataList;
};
MZ_JSON_RECORD(AdConfigData, dayRange, adDataList)

// One payer group's quota table: its day ranges in the order they are looked up.
struct AdControllerConfigData {
    std::vector<AdConfigData> adConfigDatas;
};
MZ_JSON_RECORD(AdControllerConfigData, adConfigDatas)

}  // namespace Orvyn
