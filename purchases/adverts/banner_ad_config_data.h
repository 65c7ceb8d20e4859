#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn {

// Banners from the day after showAfterDay, for payers only when enableForPayingUser is set.
struct DayWiseAdData {
    bool isDayWiseAdEnable = false;
    std::int32_t showAfterDay = 0;
    bool enableForPayingUser = false;
};
MZ_JSON_RECORD(DayWiseAdData, isDayWiseAdEnable, showAfterDay, enableForPayingUser)

// Banners once the main board's level is above levelNumber and the saved session count above
// sessionNumber; when enabled, the day rule is not consulted.
struct SessionWiseAdData {
    bool sessionWiseAdEnable = false;
    std::int32_t levelNumber = 0;
    std::int32_t sessionNumber = 0;
};
MZ_JSON_RECORD(SessionWiseAdData, sessionWiseAdEnable, levelNumber, sessionNumber)

// When the banner advert may run at all.
struct BannerAdConfigData {
    bool isEnable = false;
    DayWiseAdData dayWiseAd;
    SessionWiseAdData sessionWiseAd;
};
MZ_JSON_RECORD(BannerAdConfigData, isEnable, dayWiseAd, sessionWiseAd)

}  // namespace Orvyn
