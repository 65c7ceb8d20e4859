#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/component_id.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"

// The reward store of a scene fixture as the main scene has it: the "RewardDataManager"
// object and, under it, one handler a kind of reward over its own list of ids. Made under the
// caller's construction scope; the id lists belong to the fixture and outlive the scene.
namespace RewardStore {

inline std::unique_ptr<Orvyn::Persistence::RewardIdsSO> Ids(std::vector<std::string> ids,
                                                            std::vector<std::int32_t> defaults) {
    auto made = std::make_unique<Orvyn::Persistence::RewardIdsSO>();
    for (std::string& id : ids) made->rewardIds.emplace_back(std::move(id));
    made->defaultValue = std::move(defaults);
    return made;
}

inline Orvyn::Persistence::RewardDataManager* Create() {
    Engine::GameObject* store = Engine::GameObject::Create("RewardDataManager");
    auto* rewards = store->AddComponent<Orvyn::Persistence::RewardDataManager>();
    rewards->id = Orvyn::KestrunFramework::ComponentId("RewardDataManager");
    return rewards;
}

template <class T>
T* AddHandler(Orvyn::Persistence::RewardDataManager* rewards, const std::string& key,
              Orvyn::Persistence::RewardIdsSO& ids, bool syncWithCloud = false) {
    T* handler = Engine::GameObject::Create(key, rewards->gameObject()->transform())->template AddComponent<T>();
    handler->_prefsKeyString = Orvyn::KestrunFramework::ComponentId(key);
    if (syncWithCloud) handler->isSyncWithCloud = true;
    handler->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(&ids);
    rewards->_dataHandlers.emplace_back(handler);
    return handler;
}

}  // namespace RewardStore
