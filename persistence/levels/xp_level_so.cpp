/*
 * Looks up what a level costs and what it gives. Both getters go through EntryOf, which turns any
 * level number into a table entry, or nullptr when the table is empty, and each getter then
 * supplies its own fallback.
 */
#include "persistence/levels/xp_level_so.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace Orvyn::Persistence {

const XpLevelDataSO* XpLevelSO::EntryOf(std::int32_t levelNo) const {
    if (xpLevelDataSOs.empty()) {
        Engine::Log::Error("XpLevelSO " + address() + ": the level table is empty");
        return nullptr;
    }
    // Must come before the cast below: a negative number cast to size_t turns huge, and min would
    // then pick the last entry.
    if (levelNo < 1) {
        Engine::Log::Warning("XpLevelSO: level " + std::to_string(levelNo) + " read as level 1");
        levelNo = 1;
    }
    const std::size_t count = xpLevelDataSOs.size();
    // With 10 entries, level 3 gives index 2 and level 25 gives index 9.
    const std::size_t entry = std::min(static_cast<std::size_t>(levelNo), count) - 1;
    return &xpLevelDataSOs[entry];
}

std::int32_t XpLevelSO::GetXpPoints(std::int32_t levelNo) const {
    const XpLevelDataSO* entry = EntryOf(levelNo);
    return entry ? entry->xpPoint : std::numeric_limits<std::int32_t>::max();
}

const std::vector<RewardData>& XpLevelSO::GetRewardIds(std::int32_t levelNo) const {
    // Static, so the reference returned for an empty table stays valid after the call.
    static const std::vector<RewardData> none;
    const XpLevelDataSO* entry = EntryOf(levelNo);
    return entry ? entry->rewardDatas : none;
}

void XpLevelSO::OnLoaded() {
    if (xpLevelDataSOs.empty()) Engine::Log::Error("XpLevelSO " + address() + ": the level table is empty");
    for (std::size_t i = 0; i < xpLevelDataSOs.size(); ++i) {
        if (xpLevelDataSOs[i].xpPoint <= 0)
            Engine::Log::Warning("XpLevelSO " + address() + ": level " + std::to_string(i + 1) + " needs " +
                                 std::to_string(xpLevelDataSOs[i].xpPoint) + " points");
    }
}

}  // namespace Orvyn::Persistence
