#include "gameflow/shell/welcome_back_reward_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn::CoreGame {

void WelcomeBackRewardConfig::Init(const std::string& configString) {
    if (configString.empty()) {
        Engine::Log::Info("WelcomeBackRewardConfig: no remote value; the data asset's tiers stay");
        return;
    }
    std::optional<WelcomeBackRewardConfigData> parsed = Parse(configString);
    if (!parsed) {
        Engine::Log::Error("WelcomeBackRewardConfig: the configuration cannot be read; the tiers stay as they are");
        return;
    }
    configData = std::move(*parsed);
    if (WelcomeBackRewardSO* asset = Asset())
        SetDailyTaskData(*asset, configData);
    else
        Engine::Log::Warning("WelcomeBackRewardConfig: no welcome-back data asset to configure");
}

void WelcomeBackRewardConfig::LoadFromSO() {
    const WelcomeBackRewardSO* asset = Asset();
    if (!asset) return;
    configData = WelcomeBackRewardConfigData{};
    configData.isEnable = asset->isEnable;
    configData.unlockLevel = asset->unlockLevel;
    for (const WelcomeBackRewardData& tier : asset->welcomeBackRewardDataList) {
        WelcomeBackRewardSetConfigData set;
        set.minimumOfflineDay = tier.minimumOfflineDay;
        for (const Foundation::RewardData& reward : tier.rewardDataList) set.rewardDataList.emplace_back(reward);
        configData.welcomeBackRewardSetDataList.push_back(std::move(set));
    }
}

void WelcomeBackRewardConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    Engine::Log::Info(defaultConfigString);
}

void WelcomeBackRewardConfig::LoadFromJSON() {
    if (auto data = Parse(defaultConfigString))
        configData = std::move(*data);
    else
        Engine::Log::Error("WelcomeBackRewardConfig: the default configuration cannot be read");
}

std::optional<WelcomeBackRewardConfigData> WelcomeBackRewardConfig::Parse(std::string_view text) {
    return Engine::EngineJson::FromJson<WelcomeBackRewardConfigData>(text);
}

void WelcomeBackRewardConfig::SetDailyTaskData(WelcomeBackRewardSO& asset, const WelcomeBackRewardConfigData& data) {
    asset.isEnable = data.isEnable;
    asset.unlockLevel = data.unlockLevel;
    asset.welcomeBackRewardDataList.clear();
    for (const WelcomeBackRewardSetConfigData& set : data.welcomeBackRewardSetDataList)
        asset.welcomeBackRewardDataList.emplace_back(set);
}

WelcomeBackRewardSO* WelcomeBackRewardConfig::Asset() const {
    if (WelcomeBackRewardSO* asset = welcomeBackRewardSO.get()) return asset;
    return Engine::DataAssets::Load<WelcomeBackRewardSO>(WelcomeBackRewardSO::kAddress).get();
}

}  // namespace Orvyn::CoreGame
