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
// the unlock level and the tiers of the data asset. Without a remote value and with no default
// text set, the data asset keeps its own tiers: a made-up default here would wipe them and
// consume every returning player's days away with no gift.
class WelcomeBackRewardConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "WelcomeBackRewardConfig";
    // Editor data; empty stands for the data asset's own values (GenerateJSON writes them here).
    std::string defaultConfigString;
    std::string remoteConfingID = kDefaultRemoteKey;
    ABTestConfigIDType _ABTestConfigIDType = ABTestConfigIDType::None;
    std::string ABTestId;
    Engine::Ref<WelcomeBackRewardSO> welcomeBackRewardSO;

    // The value last applied (and the editor helpers' working copy).
    WelcomeBackRewardConfigData configData;

    // A text that cannot be read is logged and leaves the data asset as it was.
    void Init(const std::string& configString);
    // The active remote value of the key (prefixed "qa_" for the QA environment), or the
    // default text when there is no service or no value.
    std::string ReadRemoteValue() const;
    // Init with that value; an empty one leaves the data asset as it is.
    void ApplyRemoteValue() override;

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
