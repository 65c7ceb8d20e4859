#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/popups/i_ab_test_handler.h"
#include "foundation/development/i_remote_config_component.h"
#include "gameflow/shell/welcome_back_reward_config_data.h"
#include "gameflow/shell/welcome_back_reward_so.h"

namespace Orvyn::CoreGame {

// The welcome-back tiers' remote-configuration component: its value replaces the switch,
// the unlock level and the tiers of the data asset.
class WelcomeBackRewardConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "WelcomeBackRewardConfig";
    static constexpr const char* kDefaultConfigText =
        R"({"isEnable":true,"unlockLevel":0,"welcomeBackRewardSetDataList":[]})";

    // Editor data.
    std::string defaultConfigString = kDefaultConfigText;
    std::string remoteConfingID = kDefaultRemoteKey;
    ABTestConfigIDType _ABTestConfigIDType = ABTestConfigIDType::None;
    std::string ABTestId;
    Engine::Ref<WelcomeBackRewardSO> welcomeBackRewardSO;

    // The value last applied (and the editor helpers' working copy).
    WelcomeBackRewardConfigData configData;

    // A text that cannot be read is logged and leaves the data asset as it was.
    void Init(const std::string& configString);
    // The active remote value of the key (prefixed "qa_" for the QA environment), or the
    // default text when there is no service or no value; and Init with it.
    std::string ReadRemoteValue() const;
    void ApplyRemoteValue() override { Init(ReadRemoteValue()); }

    // Editor helpers.
    void LoadFromSO();
    void GenerateJSON();
    void LoadFromJSON();

    static std::optional<WelcomeBackRewardConfigData> Parse(std::string_view text);
    static void SetDailyTaskData(WelcomeBackRewardSO& asset, const WelcomeBackRewardConfigData& data);

private:
    WelcomeBackRewardSO* Asset() const;
};

}  // namespace Orvyn::CoreGame
