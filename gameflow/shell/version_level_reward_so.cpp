/*
 * Finds a version's update bonus by linear scan; the returned pointer lasts only while
 * versionDatas stays unchanged.
 */
#include "gameflow/shell/version_level_reward_so.h"

namespace Orvyn::CoreGame {

const VersionData* VersionLevelRewardSO::GetVersionData(std::int32_t version) const {
    for (const VersionData& data : versionDatas)
        if (data.applicationVersionAndroid == version) return &data;
    return nullptr;
}

}  // namespace Orvyn::CoreGame
