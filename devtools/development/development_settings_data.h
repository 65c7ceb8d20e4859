#pragma once

#include "devtools/development/build_type.h"
#include "engine/json/json_record.h"

namespace Orvyn::DevTools {

// The developer settings as saved in "DevelopmentSettings.json": indented JSON, keys in
// this order, enumerations as integers. A default-made record holds the values a record
// read from the file starts from (missing keys keep them).
struct DevelopmentSettingsData {
    BuildType selectedBuildType = BuildType::Production;
    ConfigType configType = ConfigType::Live;
    bool isTimeForwardingEnabled = false;
    bool isDebugEnabled = false;
    bool isUtilityUnlocked = false;
    bool isBannerAdEnabled = true;

    DevelopmentSettingsData() = default;
    // The fresh record of a build type: Live for Production and QA otherwise, debug and
    // time forwarding on outside Production, banners on, the utility panel locked.
    explicit DevelopmentSettingsData(BuildType type)
        : selectedBuildType(type),
          configType(type == BuildType::Production ? ConfigType::Live : ConfigType::QA),
          isTimeForwardingEnabled(type != BuildType::Production),
          isDebugEnabled(type != BuildType::Production) {}

    bool operator==(const DevelopmentSettingsData&) const = default;
};

MZ_JSON_RECORD(DevelopmentSettingsData, selectedBuildType, configType, isTimeForwardingEnabled, isDebugEnabled,
               isUtilityUnlocked, isBannerAdEnabled)

}  // namespace Orvyn::DevTools
