#pragma once

#include <optional>

#include "content/levels/ts_sdk_content.h"
#include "foundation/component/custom_behaviour.h"
#include "services/sdk_bridge/clients/ts_sdk_main_content.h"

namespace Orvyn::CoreGame {

// The SDK's remote levels for the content handler, through the bridge's main content client
// (remote content stays off until the SDK switches it on for this user).
class TsSdkMainContentService final : public KestrunFramework::CustomBehaviour, public ITsSdkMainContent {
public:
    bool IsMainContentInfraOnFromSDK() const override {
        return TessaraSdk::TsSdkMainContent::Instance().isMainContentInfraOnFromSDK();
    }
    std::optional<TsSdkLevelData> GetLevelData(int levelNo, int currentLevelNo) override {
        auto record = TessaraSdk::TsSdkMainContent::Instance().GetLevelData(levelNo, currentLevelNo);
        if (!record) return std::nullopt;
        return TsSdkLevelData{std::move(record->LevelData), std::move(record->LevelAssets), record->RestartNow};
    }
};

}  // namespace Orvyn::CoreGame
