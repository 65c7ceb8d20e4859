/*
 * Finds a currency's icon set by scanning the list in order, so the first of two entries with one
 * id wins.
 */
#include "gameflow/home/home_icon_sets_so.h"

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

// The result points into iconSets, so changing that vector can leave it dangling.
const HomeIconSet* HomeIconSetsSO::Find(const std::string& rewardId) const {
    for (const HomeIconSet& set : iconSets)
        if (set.rewardId == rewardId) return &set;
    Engine::Log::Warning("HomeIconSetsSO: no icons for \"" + rewardId + "\"");
    return nullptr;
}

}  // namespace Orvyn::CoreGame
