#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::IAPOffer {

// The remote settings of one offer; every tunable value of its data asset. A missing key keeps
// the type's default (false, 0, an empty rewards string).
struct OfferConfigData {
    std::string offerId;
    bool isEnable = false;
    // The unlock core level; for an area-triggered offer the area number.
    std::int32_t unlockAtLevel = 0;
    // The unlock day of a level-and-day trigger (0 is the install day).
    std::int32_t unlockAtDay = 0;
    std::int32_t durationHours = 0;
    // Negative: the offer counts neither as running nor as cooling down and never restarts.
    std::int32_t cooldownHours = 0;
    std::int32_t cooldownLevels = 0;
    // Full purchases per window and in total: -1 is unlimited, 0 or any other negative value
    // counts as reached from the start.
    std::int32_t purchaseLimitDuration = 0;
    std::int32_t purchaseLimitGlobal = 0;
    std::int32_t autoOpenPerDay = 0;
    // The packs' rewards: "paid pack 0#free pack 0#free pack 1...", tokens joined by "*".
    std::string rewards;
    // Percentage of the strike-through price; 0 or less shows none.
    std::int32_t discountRate = 0;
    // The keys of the row that did not read (logged as read): their fields keep the offer's
    // own values when the row is applied. Not part of the wire format.
    std::vector<std::string> unreadFields;
};
MZ_JSON_RECORD(OfferConfigData, offerId, isEnable, unlockAtLevel, unlockAtDay, durationHours, cooldownHours,
               cooldownLevels, purchaseLimitDuration, purchaseLimitGlobal, autoOpenPerDay, rewards, discountRate)

}  // namespace Orvyn::Feature::IAPOffer
