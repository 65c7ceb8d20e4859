#pragma once

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::IAP {

// The saved remove-ads state ("RemoveAdIAPPlayerData"). Owned is final: nothing clears
// isRemoveAdPurchased once set.
struct RemoveAdIapPlayerData {
    // The offer popup has opened by itself today.
    bool isPopupShownInDay = false;
    bool isRemoveAdPurchased = false;
};
MZ_JSON_RECORD(RemoveAdIapPlayerData, isPopupShownInDay, isRemoveAdPurchased)

}  // namespace Orvyn::CoreGame::IAP
