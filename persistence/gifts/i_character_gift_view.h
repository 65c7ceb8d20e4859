#pragma once

#include <string>

namespace Orvyn::Persistence {

// What the gift queue needs of the gift box beside the board, which is not built yet. A
// component of the scene library that implements this.
class ICharacterGiftView {
public:
    virtual ~ICharacterGiftView() = default;

    // Hides the reward stack (with its animation when the box is shown).
    virtual void DisableGiftBox() = 0;
    // Shows the box with the last queued item and the count, or hides it for an empty queue.
    virtual void SetView() = 0;
    // A gift arrived: shows the stack with the reward's sprite when the queue holds any.
    virtual void SetLatestGiftReward(const std::string& rewardId) = 0;
};

}  // namespace Orvyn::Persistence
