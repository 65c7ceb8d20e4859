#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"

namespace Orvyn::CoreGame {

// The ids of the popups that take part in the rotation.
struct PopupID {
    static constexpr const char* BonusBankPopupId = "BonusBankPopup";
    static constexpr const char* StarPassOfferPopupId = "StarPassOfferPopup";
};

// When one rotated popup was last opened, on the game clock; the minimum date-time when it
// never was.
struct TrackedPopupData {
    std::string popupId;
    Engine::DateTime lastOpenTime;
};
MZ_JSON_RECORD(TrackedPopupData, popupId, lastOpenTime)

// The saved record of the rotation (preference "PopupLastOpenPlayerData", full JSON
// profile). It only grows: entries stay when a popup is unregistered.
struct PopupLastOpenPlayerData {
    std::vector<TrackedPopupData> trackedPopups;
};
MZ_JSON_RECORD(PopupLastOpenPlayerData, trackedPopups)

}  // namespace Orvyn::CoreGame
