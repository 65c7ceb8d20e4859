#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/star_pass/star_pass_remote_dates_config.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame::RemoteConfig {

// One row of the star pass's remote configuration, for one A/B variant ("CONTROL", "AB1", ...).
// A missing key leaves the type's default (false, 0, an empty schedule).
struct StarPassConfigData {
    // The variant's name, plain text on the wire; empty matches no variant.
    std::string ABTestType;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    // In priority order: the first entry running now is the pass.
    std::vector<Feature::DailyTask::StarPassRemoteDatesConfig> starPassRemoteDatesConfigs;

    KestrunFramework::ComponentId ABTestTypeId() const { return KestrunFramework::ComponentId(ABTestType); }
    void SetABTestTypeId(const KestrunFramework::ComponentId& typeId) { ABTestType = typeId.stringId; }
};
MZ_JSON_RECORD(StarPassConfigData, ABTestType, isEnable, unlockLevel, starPassRemoteDatesConfigs)

}  // namespace Orvyn::CoreGame::RemoteConfig
