#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_assets.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// The rewards a version attaches to one level: a player already past the level gets them.
struct VersionLevelData {
    std::int32_t level = 0;
    std::vector<Foundation::RewardData> rewardDatas;
};
MZ_JSON_RECORD(VersionLevelData, level, rewardDatas)

// One released version's update bonus; its entries in ascending level. Only the Android
// number is matched.
struct VersionData {
    std::int32_t applicationVersionAndroid = 0;
    std::int32_t applicationVersionIos = 0;
    std::vector<::Orvyn::CoreGame::VersionLevelData> VersionLevelData;

    std::int32_t GetApplicationVersion() const { return applicationVersionAndroid; }
};
MZ_JSON_RECORD(VersionData, applicationVersionAndroid, applicationVersionIos, VersionLevelData)

class VersionLevelRewardSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "shell/VersionLevelRewardData";

    std::vector<VersionData> versionDatas;

    // The first entry of that Android version, or none.
    const VersionData* GetVersionData(std::int32_t version) const;

    MZ_JSON_RECORD_INTRUSIVE(VersionLevelRewardSO, versionDatas)

    static void RegisterType() { Engine::DataAssets::Register<VersionLevelRewardSO>(); }
};

}  // namespace Orvyn::CoreGame
