#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace Orvyn::Foundation {

// What the task engine needs of the reward store: the value-change notification of one
// reward id. The store raises a listener with the old and the new value after each change of
// that id's value. The store is a component of the main scene's library that implements
// this interface; the task engine finds it there by the interface.
class IRewardDataManager {
public:
    using RewardChangeListener = std::function<void(std::int32_t oldValue, std::int32_t newValue)>;

    virtual ~IRewardDataManager() = default;

    // Appends the owner's listener for the id; it is never called once the owner is destroyed.
    // The key identifies it for removal.
    virtual void RegisterOnRewardItemChange(const std::string& id, const Engine::Object* owner,
                                            RewardChangeListener onChange, Engine::SignalKey key) = 0;
    // Removes the first listener of the id added with this key; nothing when there is none.
    virtual void DeregisterOnRewardItemChange(const std::string& id, Engine::SignalKey key) = 0;
};

}  // namespace Orvyn::Foundation
