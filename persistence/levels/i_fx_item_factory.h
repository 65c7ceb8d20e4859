#pragma once

#include <functional>
#include <string>

#include "engine/math/vector3.h"

namespace Engine {
class Transform;
}

namespace Orvyn::Persistence {

// What the experience levels need of the reward fly factory, which is not built yet. A
// component of the scene library that implements this.
class IFxItemFactory {
public:
    virtual ~IFxItemFactory() = default;

    // A board-item reward flies from the transform to the gift box.
    virtual void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                               std::function<void()> endAction) = 0;
    // Currency icons fly from the position to the id's counter.
    virtual void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3 itemPosition, int objectCount,
                                              float spreadValue, std::function<void()> onFirstCoinReached,
                                              std::function<void()> onLastCoinReached) = 0;
};

}  // namespace Orvyn::Persistence
