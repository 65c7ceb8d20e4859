/*
 * Pairs reward ids with starting values by position, reporting a shortfall of defaults once at
 * load and again at each lookup that hits it.
 */
#include "persistence/rewards/reward_ids_so.h"

#include "engine/core/log.h"

namespace Orvyn::Persistence {

std::int32_t RewardIdsSO::DefaultAt(std::size_t index) const {
    if (index < defaultValue.size()) return defaultValue[index];
    // An index past both lists leaves the id empty in the message instead of reading out of
    // bounds.
    const std::string id = index < rewardIds.size() ? rewardIds[index].stringId : std::string();
    Engine::Log::Error("RewardIdsSO " + address() + ": no default value for reward id \"" + id + "\"; it starts at 0");
    return 0;
}

void RewardIdsSO::OnLoaded() {
    if (defaultValue.size() < rewardIds.size())
        Engine::Log::Error("RewardIdsSO " + address() + ": " + std::to_string(rewardIds.size()) + " reward ids but only " +
                           std::to_string(defaultValue.size()) + " default values");
}

}  // namespace Orvyn::Persistence
