#pragma once

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

// The saved record (preference "DiamondDashOfferPlayerData"): the calendar day (local game
// time, midnight) the offer last showed, MinValue before the first. Purchases leave no trace.
struct DiamondDashOfferPlayerData {
    Engine::DateTime isOfferShownToday = Engine::DateTime::MinValue();
};
MZ_JSON_RECORD(DiamondDashOfferPlayerData, isOfferShownToday)

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
