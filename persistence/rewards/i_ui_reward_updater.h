#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Persistence {

// What the reward store needs of the UI reward updater: the counters on screen that show a
// reward id are told its new value. The updater is a component of the scene library that
// implements this interface.
class IUIRewardUpdater {
public:
    virtual ~IUIRewardUpdater() = default;

    virtual void RaiseOnRewardChangeAction(const std::string& rewardId, std::int32_t newValue) = 0;
};

}  // namespace Orvyn::Persistence
