#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/popups/i_ab_test_handler.h"
#include "contracts/seams/update_seams.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/update/application_update_config_data.h"

namespace Orvyn::CoreGame {

// The update gate's remote-configuration component. It receives its text before any other
// configuration component, reads the record and hands it to the gate.
class ApplicationUpdateConfig : public Foundation::BaseConfig, public IApplicationUpdateConfig {
public:
    // How the configuration's A/B variant is resolved; this configuration has none.
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "ApplicationUpdateConfig";
    static constexpr const char* kDefaultConfigText = R"({"isEnable":false,"latestVersion":0,"minimumRequiredVersion":0})";

    ApplicationUpdateConfig() {
        defaultConfigString = kDefaultConfigText;
        remoteConfingID = kDefaultRemoteKey;
    }

    // The last value applied.
    ApplicationUpdateConfigData configData;

    // Reads the record and runs the gate. A text that cannot be read is logged and the
    // default text is used (and when that cannot be read either, the gate stays off), so the
    // start always goes on.
    void Init(const std::string& configString) override;

    std::string DefaultConfigString() const override { return defaultConfigString; }

    // Editor helpers: write configData into the default text (then clear it and log the
    // text); read it back from the default text.
    void GenerateJSON();
    void LoadFromJSON();

    // The record in the text, or nullopt when the text cannot be read.
    static std::optional<ApplicationUpdateConfigData> Parse(std::string_view text);
};

}  // namespace Orvyn::CoreGame
