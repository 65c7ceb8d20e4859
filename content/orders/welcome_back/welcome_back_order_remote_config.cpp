#include "content/orders/welcome_back/welcome_back_order_remote_config.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/development/remote_config_value.h"

namespace Orvyn::CoreGame::OrderSystem {

void WelcomeBackOrderRemoteConfig::Init(const std::string& configString) {
    auto rows = Engine::FullJson::FromJson<std::vector<WelcomeBackOrderABTestData>>(configString);
    if (!rows || rows->empty()) {
        Engine::Log::Error("WelcomeBackOrderRemoteConfig: the configuration has no readable row; the tuning stays");
        return;
    }
    configABTestDataList = std::move(*rows);
    std::string variant = KestrunFramework::ComponentId::None;
    if (auto* tests = FindOne<IABTestHandler>()) {
        ABTest test{ABTestId, {KestrunFramework::ComponentId(KestrunFramework::ComponentId::None)}};
        for (const auto& row : configABTestDataList) test.variants.push_back(row.ABTestType);
        if (!tests->HasABTest(ABTestId)) tests->AddABTest(test);
        variant = tests->GetABTestType(ABTestId, _ABTestConfigIDType);
    }
    configData = configABTestDataList.front().WelcomeBackOrderConfigData;
    for (const auto& row : configABTestDataList)
        if (row.ABTestType.stringId == variant) {
            configData = row.WelcomeBackOrderConfigData;
            break;
        }
    if (WelcomeBackOrderDataSO* asset = Asset())
        Apply(*asset, configData);
    else
        Engine::Log::Warning("WelcomeBackOrderRemoteConfig: no welcome-back tuning asset to configure");
}

void WelcomeBackOrderRemoteConfig::ApplyRemoteValue() {
    const std::string value = Foundation::ReadRemoteConfigValue(
        remoteConfingID, defaultConfigString, ml() ? FindObjectFromLibrary<Foundation::IDevelopmentManager>() : nullptr);
    // Without a value the shipped tuning stays: a made-up default would switch the orders off.
    if (value.empty()) return;
    Init(value);
}

void WelcomeBackOrderRemoteConfig::GetConfigDataJson() { defaultConfigString = Engine::FullJson::ToJson(configABTestDataList); }

void WelcomeBackOrderRemoteConfig::Apply(WelcomeBackOrderDataSO& asset, const WelcomeBackOrderConfigData& data) {
    asset.isDayOrderEnable = data.isDayOrderEnable;
    asset.dayOrderUnlockLevel = data.dayOrderUnlockLevel;
    asset.dayOrderUnlockAtDay = data.dayOrderUnlockAtDay;
    asset.dayServeConfig = data.dayServeConfig;
    asset.isSessionOrderEnable = data.isSessionOrderEnable;
    asset.sessionOrderUnlockLevel = data.sessionOrderUnlockLevel;
    asset.sessionOrderUnlockAtDay = data.sessionOrderUnlockAtDay;
    asset.sessionCoolDownTimeInSeconds = data.sessionCoolDownTimeInSeconds;
    asset.sessionServeConfig = data.sessionServeConfig;
    asset.serveTypeByEmptySpaceRanges = data.serveTypeByEmptySpaceRanges;
}

WelcomeBackOrderDataSO* WelcomeBackOrderRemoteConfig::Asset() const {
    if (WelcomeBackOrderDataSO* asset = welcomeBackOrderDataSO.get()) return asset;
    WelcomeBackOrderDataSO::RegisterType();
    return Engine::DataAssets::Load<WelcomeBackOrderDataSO>(WelcomeBackOrderDataSO::kAddress).get();
}

}  // namespace Orvyn::CoreGame::OrderSystem
