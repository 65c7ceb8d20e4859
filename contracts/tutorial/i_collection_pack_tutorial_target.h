#pragma once

#include <functional>

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

// The collection's pack view as the tutorial of the first pack points at it (PacketUnlockView).
class ICollectionPackTutorialTarget {
public:
    virtual ~ICollectionPackTutorialTarget() = default;
    // The pack itself; nullptr when the view has none.
    virtual Engine::Transform* TutorialTarget() const = 0;
    // The step's tap: opens the pack as the player's tap on it would.
    virtual void OnTutorialTap() = 0;
    // The action runs each time a tap opens the pack, however the tap reached it, until the
    // listener is gone.
    virtual void ListenToPackOpened(const Engine::Object* listener, std::function<void()> action) = 0;
};

}  // namespace Orvyn::CoreGame
