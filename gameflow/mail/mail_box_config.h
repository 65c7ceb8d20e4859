#pragma once

#include <cstdint>
#include <string>

#include "foundation/component/custom_behaviour.h"
#include "gameflow/popups/i_ab_test_handler.h"
#include "foundation/development/i_remote_config_component.h"
#include "gameflow/mail/mail_records.h"

namespace Orvyn::CoreGame {

// The mail list's remote-configuration component: its value is one mail list, handed to the
// mail box manager of the library.
class MailBoxConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "MailBoxConfig";
    static constexpr const char* kDefaultConfigText = R"({"MailConfigs":[]})";

    // Editor data: the text used when no remote value arrives, the remote key, the A/B set-up.
    std::string defaultConfigString = kDefaultConfigText;
    std::string remoteConfingID = kDefaultRemoteKey;
    ABTestConfigIDType _ABTestConfigIDType = ABTestConfigIDType::None;
    std::string ABTestId;

    // The list last handed over.
    MailRemoteConfig mailRemoteConfig;

    // Reads the list and hands it to the manager. A text that is not a mail list is logged and
    // hands over an empty list.
    void Init(const std::string& configString);

    // The active remote value of the key (prefixed "qa_" for the QA environment), or the
    // default text when there is no service or no value; and Init with it.
    std::string ReadRemoteValue() const;
    void ApplyRemoteValue() override;

    // Editor helpers: write the list into the default text; read it back. They use the
    // general JSON rules, as Init does: the engine's utility has no form for reward ids.
    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame
