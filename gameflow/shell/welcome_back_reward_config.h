#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/popups/i_ab_test_handler.h"
#include "engine/core/ref.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/shell/welcome_back_reward_config_data.h"
#include "gameflow/shell/welcome_back_reward_so.h"

namespace Orvyn::CoreGame {

// The welcome-back tiers' remote-configuration component: its value replaces the switch,
// the unlock level and the tiers of the data asset. Without a remote value and with no default
// text set, the data asset keeps its own tiers: a made-up default here would wipe them and
// consume every returning player's days away with no gift.
class WelcomeBackRewardConfig : public Foundation::BaseConfig {
public:
    using ABTestConfigIDType = CoreGame::ABTestConfigIDType;

    static constexpr const char* kDefaultRemoteKey = "WelcomeBackRewardConfig";
    // An empty default text stands for the data asset's own values (GenerateJSON writes them there).
    WelcomeBackRewardConfig() { remoteConfingID = kDefaultRemoteKey; }

    Engine::Ref<WelcomeBackRewardSO> welcomeBackRewardSO;

    // The value last applied (and the editor helpers' working copy).
    WelcomeBackRewardConfigData configData;

    // A text that cannot be read is logged and leaves the data asset as it was; an empty one
    // (no remote value and no default) leaves it quietly. A reward quantity below 1 is refused
    // with a warning: the asset's own quantity of that reward in that tier is used, and without
    // one the reward is left out.
    void Init(const std::string& configString) override;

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
