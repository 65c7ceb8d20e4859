#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/daily_reward/daily_reward_config_data.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The daily reward's remote configuration: a JSON array of rows, of which the row of the
// player's A/B variant (else the first row) rebuilds the daily reward data asset before the
// feature starts. Keys are matched without regard to letter case. Its shipped default value is
// assets/data/daily_reward/DailyRewardConfig.json.
//
// Bad input costs only itself: a text that is no array of rows switches the feature off, as no
// row at all does; in the chosen row a value of the wrong kind or an unlock level below 0
// keeps the asset's own value of that field, a value of the wrong kind inside the sets keeps the
// shipped row's value of its place (an entry that is no object, the shipped entry), and a reward
// without an id is left out of its day; each is logged.
class DailyRewardConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "DailyRewardConfig";

    DailyRewardConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    std::vector<DailyRewardConfigData> configDataList;
    // The row chosen for this player; none before Init or without a row.
    std::optional<DailyRewardConfigData> configData;
    Engine::Ref<Feature::DailyReward::DailyRewardDataSO> dailyRewardDataSO;

    void Init(const std::string& configString) override;
    // "None", then every row's A/B type in row order.
    std::vector<std::string> GetABTestType() const;
    // The first row whose A/B type equals the text, else the first row, else none.
    const DailyRewardConfigData* GetConfigData(const std::string& aBTestType) const;
    // The chosen row into the data asset; without one the feature is switched off.
    void SetEventConfigData();

    // Editor helpers: the default text checked, into the rows and back.
    void CheckDefaultConfig();
    void LoadFromJSON();
    void GenerateJSON();

private:
    // The rows of the text, each read field by field; none when the text is no JSON array.
    std::optional<std::vector<DailyRewardConfigData>> Parse(const std::string& text, std::string& failure);

    // Per row, the fields that did not read (the asset keeps its own).
    std::vector<std::vector<std::string>> badFields_;
    std::vector<std::string> chosenBadFields_;
};

}  // namespace Orvyn::CoreGame::RemoteConfig
