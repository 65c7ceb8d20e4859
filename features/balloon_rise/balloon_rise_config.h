#pragma once

#include <string>

#include "engine/core/ref.h"
#include "features/balloon_rise/balloon_rise_config_data.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Events::BalloonRise {

// Balloon rise's remote configuration: one JSON object (BalloonRiseConfigData), no A/B rows,
// whose window and unlock level are written into the event's data asset. Its shipped default
// value (assets/data/balloon_rise/BalloonRiseConfig.json) is the authored window.
//
// Bad input costs only itself (the kit's schedule checks): a value that does not parse (or is no
// object) keeps the data asset's window, with one warning; a startDay outside 0 to 6, a negative
// startOffset, a duration of 0 or below, an opening at 24 hours or later, a window longer than a
// week or a value that does not read switches the event off, with one warning.
class BalloonRiseConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "BalloonRiseConfig";
    static constexpr const char* kFeature = "BalloonRiseConfig";

    BalloonRiseConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    BalloonRiseConfigData configData;
    Engine::Ref<BalloonRiseSO> _balloonRiseEventDataSO;

    void Init(const std::string& configString) override;
    // configData's window and unlock level into the data asset's eventActivateData.
    void SetEventConfigData();

    // Editor helpers.
    // configData as JSON into the default configuration string; configData is cleared.
    void GenerateJSON();
    void LoadFromJSON();
    void LoadFromSO();
};

}  // namespace Orvyn::Events::BalloonRise
