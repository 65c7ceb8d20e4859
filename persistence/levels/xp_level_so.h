#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "persistence/rewards/reward_data.h"

namespace Orvyn::Persistence {

// One experience level: the points that complete it and what completing it gives.
struct XpLevelDataSO {
    std::int32_t xpPoint = 0;
    std::vector<RewardData> rewardDatas;
};
MZ_JSON_RECORD(XpLevelDataSO, xpPoint, rewardDatas)

// The level table (content, "assets/data/levels/xp_levels.json"): entry i describes level
// i + 1, and levels beyond the table repeat the last entry.
class XpLevelSO : public Engine::DataAsset {
public:
    std::vector<XpLevelDataSO> xpLevelDataSOs;

    // The points that complete the level. Levels below 1 read as level 1; an empty table
    // needs more points than can be collected, so nobody levels up on a broken table.
    std::int32_t GetXpPoints(std::int32_t levelNo) const;
    // What completing the level gives (by the same rule); nothing for an empty table.
    const std::vector<RewardData>& GetRewardIds(std::int32_t levelNo) const;

    void OnLoaded() override;

    MZ_JSON_RECORD_INTRUSIVE(XpLevelSO, xpLevelDataSOs)

private:
    const XpLevelDataSO* EntryOf(std::int32_t levelNo) const;
};

}  // namespace Orvyn::Persistence
