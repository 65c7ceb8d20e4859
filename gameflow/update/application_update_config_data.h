#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// The update gate's remote value. Versions use the build's integer numbering.
struct ApplicationUpdateConfigData {
    bool isEnable = false;
    std::int32_t latestVersion = 0;
    std::int32_t minimumRequiredVersion = 0;

    friend bool operator==(const ApplicationUpdateConfigData&, const ApplicationUpdateConfigData&) = default;
};
MZ_JSON_RECORD(ApplicationUpdateConfigData, isEnable, latestVersion, minimumRequiredVersion)

}  // namespace Orvyn::CoreGame
