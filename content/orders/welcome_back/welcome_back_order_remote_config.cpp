/*
 * Reads the remote text into rows, keeps them all, and copies the tuning of one chosen row onto
 * the welcome-back asset. Every check on the text comes before the first write, so a rejected
 * value leaves the earlier rows and the asset untouched.
 */
#include "content/orders/welcome_back/welcome_back_order_remote_config.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::CoreGame::OrderSystem {

void WelcomeBackOrderRemoteConfig::Init(const std::string& configString) {
    if (configString.empty()) return;
    auto rows = Engine::FullJson::FromJson<std::vector<WelcomeBackOrderABTestData>>(configString);
    if (!rows || rows->empty()) {
        Engine::Log::Error("WelcomeBackOrderRemoteConfig: the configuration has no readable row; the tuning stays");
        return;
    }
    // The stored list must be filled before the names are gathered: the chosen index refers to the
    // same row order, and the check above ensures that row 0 exists.
    configABTestDataList = std::move(*rows);
    std::vector<std::string> variants;
    for (const auto& row : configABTestDataList) variants.push_back(row.ABTestType.stringId);
    configData = configABTestDataList[ChooseVariantRow(variants)].WelcomeBackOrderConfigData;
    if (WelcomeBackOrderDataSO* asset = Asset())
        Apply(*asset, configData);
    else
        Engine::Log::Warning("WelcomeBackOrderRemoteConfig: no welcome-back tuning asset to configure");
}

void WelcomeBackOrderRemoteConfig::GetConfigDataJson() { defaultConfigString = Engine::FullJson::ToJson(configABTestDataList); }

// Lists are replaced whole, never merged: two ranges in the data leave exactly two in the asset. A
// new tunable field needs its own line here to take effect.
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
    // An assigned asset wins; otherwise the type is registered before the load by address.
    if (WelcomeBackOrderDataSO* asset = welcomeBackOrderDataSO.get()) return asset;
    WelcomeBackOrderDataSO::RegisterType();
    return Engine::DataAssets::Load<WelcomeBackOrderDataSO>(WelcomeBackOrderDataSO::kAddress).get();
}

}  // namespace Orvyn::CoreGame::OrderSystem
