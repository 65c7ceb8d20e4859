#pragma once

#include <functional>
#include <string>

#include "engine/math/vector3.h"

namespace Engine {
class Transform;
}

namespace Orvyn::UI {

// What the reward popups and the gift box ask of the reward fly factory: open a card pack
// in the pack view, fly a board-item reward to the play button or to the gift stack, and fly
// currency icons to their counter. The factory is a component of the scene library that
// implements this; the two operations it shares with the experience levels' seam have the
// same signatures, so one override serves both.
//
// None of these changes player data: callers grant before they ask for a flight.
class IRewardFlights {
public:
    using Action = std::function<void()>;

    virtual ~IRewardFlights() = default;

    // Shows the pack view for the pack; onAnimationComplete runs once, after the view hides.
    virtual void PlayCollectionPacketAnimation(const std::string& rewardId, Action onAnimationComplete) = 0;
    // The reward flies from the transform to the play button (and feeds the gift stack).
    virtual void PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                               Action endAction) = 0;
    // The reward flies from the transform to the character gift stack beside the board.
    virtual void PlayCharacterRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                                        Action endAction) = 0;
    // objectCount icons fly from the world position to the id's counter; the counter is
    // raised when the first lands. spreadValue has no effect.
    virtual void PlayCurrencyCollectAnimation(const std::string& itemId, Engine::Vector3 itemPosition, int objectCount,
                                              float spreadValue, Action onFirstCoinReached,
                                              Action onLastCoinReached) = 0;
};

}  // namespace Orvyn::UI
