#pragma once

#include <cstdint>
#include <string>

#include "contracts/popups/i_ab_test_handler.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/mail/mail_records.h"

namespace Orvyn::CoreGame {

// The mail list's remote-configuration component: its value is one mail list, handed to the
// mail box manager of the library.
class MailBoxConfig : public Foundation::BaseConfig {
public:
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "MailBoxConfig";
    static constexpr const char* kDefaultConfigText = R"({"MailConfigs":[]})";

    MailBoxConfig() {
        defaultConfigString = kDefaultConfigText;
        remoteConfingID = kDefaultRemoteKey;
    }

    // The list last handed over.
    MailRemoteConfig mailRemoteConfig;

    // Reads the list and hands it to the manager. A text that is not a mail list is logged and
    // hands over an empty list; a reward of a quantity below 1 is left out of its mail, with a
    // warning.
    void Init(const std::string& configString) override;

    // Editor helpers: write the list into the default text; read it back. They use the
    // general JSON rules, as Init does: the engine's utility has no form for reward ids.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame
