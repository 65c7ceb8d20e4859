/*
 * Turns the remote text into welcome-back tiers and writes them over the data asset. Init parses
 * first, then checks the reward quantities against the tiers the asset holds at that moment, and
 * overwrites the asset last, so the fallback quantities are still there to read. The editor
 * helpers work on configData alone: they fill it from the asset or from the default text, or write
 * it out as that text, and leave the asset untouched.
 */
#include "gameflow/shell/welcome_back_reward_config.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame {

namespace {

// A reward of a quantity below 1 would welcome the player back with nothing, or take from them:
// it takes the quantity of the same reward in the asset's tier at that place, and is left out
// where the asset has none.
void CheckRewardQuantities(const std::string& config, WelcomeBackRewardConfigData& data,
                           const WelcomeBackRewardSO* asset) {
    for (std::size_t i = 0; i < data.welcomeBackRewardSetDataList.size(); ++i) {
        // Tiers are paired by position, not by minimumOfflineDay. With two tiers in the asset, a
        // third remote tier (i = 2) has no counterpart and so no fallback quantities.
        const WelcomeBackRewardData* shipped =
            asset && i < asset->welcomeBackRewardDataList.size() ? &asset->welcomeBackRewardDataList[i] : nullptr;
        std::vector<Foundation::RewardPlayerData> kept;
        const auto& rewards = data.welcomeBackRewardSetDataList[i].rewardDataList;
        for (std::size_t j = 0; j < rewards.size(); ++j) {
            Foundation::RewardPlayerData reward = rewards[j];
            // The path uses the index in the remote text. Since kept is a separate list, dropping
            // reward 0 does not shift the path of reward 1.
            const std::string field = "welcomeBackRewardSetDataList[" + std::to_string(i) + "].rewardDataList[" +
                                      std::to_string(j) + "].quantity";
            // The scan does not stop at a match, so if the asset's tier lists a reward twice, the
            // last entry with a quantity of at least 1 is used.
            const Foundation::RewardData* fallback = nullptr;
            if (shipped)
                for (const Foundation::RewardData& own : shipped->rewardDataList)
                    if (own.rewardId.stringId == reward.rewardId && own.quantity >= 1) fallback = &own;
            if (fallback) {
                reward.quantity = Foundation::CheckedRemoteValue(config, field, reward.quantity, fallback->quantity);
            } else if (!Foundation::CheckedRemoteEntry(config, field, reward.quantity)) {
                continue;
            }
            kept.push_back(std::move(reward));
        }
        // Replaced only after the inner loop, because rewards refers to this same list. A tier
        // left with no rewards keeps its place, and a day count that falls in it brings no gift.
        data.welcomeBackRewardSetDataList[i].rewardDataList = std::move(kept);
    }
}

}  // namespace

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
    // Reached only after a successful parse, so an unreadable text also leaves the previously
    // applied value in configData.
    configData = std::move(*parsed);
    CheckRewardQuantities(remoteConfingID, configData, Asset());
    if (WelcomeBackRewardSO* asset = Asset())
        SetDailyTaskData(*asset, configData);
    else
        Engine::Log::Warning("WelcomeBackRewardConfig: no welcome-back data asset to configure");
}

void WelcomeBackRewardConfig::LoadFromSO() {
    const WelcomeBackRewardSO* asset = Asset();
    if (!asset) return;
    // Starting from a fresh value keeps a second call from appending the asset's tiers again.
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

// Writes out whatever configData holds, so LoadFromSO has to run first if the text is to carry the
// asset's values.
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
    // The remote list replaces the tiers and is not merged with them; an empty one leaves no
    // tiers, and then no day count earns a gift.
    asset.welcomeBackRewardDataList.clear();
    for (const WelcomeBackRewardSetConfigData& set : data.welcomeBackRewardSetDataList)
        asset.welcomeBackRewardDataList.emplace_back(set);
}

WelcomeBackRewardSO* WelcomeBackRewardConfig::Asset() const {
    if (WelcomeBackRewardSO* asset = welcomeBackRewardSO.get()) return asset;
    return Engine::DataAssets::Load<WelcomeBackRewardSO>(WelcomeBackRewardSO::kAddress).get();
}

}  // namespace Orvyn::CoreGame
