#pragma once

#include "foundation/remote_config/ab_test.h"

namespace Orvyn::CoreGame {

// The A/B types live beside BaseConfig; the game flow's code names them as its own.
using Foundation::ABTest;
using Foundation::ABTestConfigIDType;
using Foundation::IABTestHandler;

}  // namespace Orvyn::CoreGame
