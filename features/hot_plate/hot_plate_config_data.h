#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::HotPlate {

// One row of hot plate's remote value (a JSON list of rows chosen by "ABTestType"). Keys are
// the field names, read without regard to case.
struct HotPlateConfigData {
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockAtLevel = 0;
    std::int32_t replayTicketPrice = 1;
    std::int32_t replayGemPrice = 10;
    std::int32_t dayResetHour = 0;
    std::vector<std::int32_t> gemRevivePriceList;
};
MZ_JSON_RECORD(HotPlateConfigData, ABTestType, isEnable, unlockAtLevel, replayTicketPrice, replayGemPrice, dayResetHour,
               gemRevivePriceList)

}  // namespace Orvyn::Feature::HotPlate
