#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// The version record: the version whose update bonus was last settled, and three lifetime
// counters that analytics keeps here. The cloud sync reads the counters by these field names.
struct VersionPlayerData {
    std::int32_t lastBuildVersion = 0;
    std::int32_t totalIapPurchaseNumber = 0;
    std::int32_t totalRewardedAdWatch = 0;
    float totalAdRevenue = 0;
};
MZ_JSON_RECORD(VersionPlayerData, lastBuildVersion, totalIapPurchaseNumber, totalRewardedAdWatch, totalAdRevenue)

}  // namespace Orvyn::CoreGame
