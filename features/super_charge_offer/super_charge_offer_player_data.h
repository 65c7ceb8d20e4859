#pragma once

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// The saved record (preference "SuperChargeOfferPlayerData"): whether the super charge was ever
// bought (every later showing is the ultra charge), and the calendar day (local game time,
// midnight) the offer last showed, MinValue before the first.
struct SuperChargeOfferPlayerData {
    bool isPurchased = false;
    Engine::DateTime isOfferShownToday = Engine::DateTime::MinValue();
};
MZ_JSON_RECORD(SuperChargeOfferPlayerData, isPurchased, isOfferShownToday)

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
