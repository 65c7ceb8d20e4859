#pragma once

#include <string>

#include "features/merge_mania/merge_mania_config_data.h"
#include "foundation/remote_config/base_config.h"
#include "foundation/values/event_activate_data.h"

namespace Orvyn::CoreGame::RemoteConfig {

// Merge mania's remote configuration: one JSON object (MergeManiaConfigData), no A/B rows. Its
// shipped default value (assets/data/merge_mania/MergeManiaConfig.json) is the authored schedule.
//
// Bad input costs only itself (the kit's schedule checks): a value that does not parse (or is no
// object) keeps the authored schedule, with one warning; a schedule whose startDay lies outside 0
// to 6, whose startOffset is negative, whose duration is 0 or below, or one of whose values does
// not read or is not a finite number switches the event off, with one warning.
class MergeManiaConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "MergeManiaConfig";
    static constexpr const char* kFeature = "MergeManiaConfig";

    MergeManiaConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    MergeManiaConfigData configData;

    void Init(const std::string& configString) override;
    // The schedule as the handler reads it, a fresh copy at every reading.
    Foundation::EventActivateData GetEventActivateData() const;

    // Editor helpers.
    // configData as JSON into the default configuration string; configData is cleared.
    void GenerateJSON();
    // The default configuration string into configData.
    void LoadFromJSON();
    void LoadFromSO() {}
    void SetEventConfigData() {}

private:
    // The authored schedule: the default configuration string, else the type's defaults.
    MergeManiaConfigData Authored() const;
};

}  // namespace Orvyn::CoreGame::RemoteConfig
