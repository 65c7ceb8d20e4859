#pragma once

#include <string>

#include "content/levels/ts_sdk_content.h"
#include "foundation/component/custom_behaviour.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"

namespace Orvyn::CoreGame {

// The SDK's runtime values for the content that reads them, through the bridge's 300-second
// cache (an SDK that cannot answer gives "", and the content falls back to its own texts).
class TsSdkRuntimesService final : public KestrunFramework::CustomBehaviour, public ITsSdkRuntimes {
public:
    std::string GetRuntimeData(const std::string& key) const override {
        return TessaraSdk::TsSdkRuntimes::Instance().GetRuntimeData(key);
    }
};

}  // namespace Orvyn::CoreGame
