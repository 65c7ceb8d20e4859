#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/component/custom_behaviour.h"
#include "foundation/development/i_remote_config_component.h"
#include "gameflow/popups/i_ab_test_handler.h"

namespace Orvyn::CoreGame::Economy {

// Base of the economy's remote configurations: each receives its text once, when the remote
// configuration is handed out at start-up (the remote value of its key, or its default), and
// until then the settings keep their editor values.
class EconomyRemoteConfig : public KestrunFramework::CustomBehaviour, public Foundation::IRemoteConfigComponent {
public:
    std::string remoteConfingID;
    std::string defaultConfigString;
    std::string ABTestId;
    ABTestConfigIDType _ABTestConfigIDType = ABTestConfigIDType::None;

    virtual void Init(const std::string& value) = 0;
    // The active remote value of the key, or the default text.
    std::string ReadRemoteValue() const;
    void ApplyRemoteValue() override { Init(ReadRemoteValue()); }

protected:
    // Registers the A/B test (variants "None" and each row's name, in order) and returns the
    // row for the player's variant: the first that carries its name, else row 0. The caller
    // makes sure there is a row.
    std::size_t ChooseVariantRow(const std::vector<std::string>& rowVariants) const;
};

}  // namespace Orvyn::CoreGame::Economy
