#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "contracts/popups/i_ab_test_handler.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame {

// Base of the bubbles' remote configurations: each receives its text once, when the remote
// configuration is handed out at start-up (the remote value of its key, or its default), and
// until then the assets keep their editor values.
class BubbleRemoteConfig : public Foundation::BaseConfig {
protected:
    void LogWarning(const std::string& message) const;
};

}  // namespace Orvyn::CoreGame
