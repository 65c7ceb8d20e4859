#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::Persistence {

// What the experience levels need of the level-up popup, which comes with the experience
// bar. A component of the scene library that implements this.
class IReputationPopup {
public:
    virtual ~IReputationPopup() = default;

    // The popup's scene object is active.
    virtual bool IsShown() const = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // Where the level's reward flights start; may be none.
    virtual Engine::Transform* RewardImageTransform() = 0;
};

}  // namespace Orvyn::Persistence
