#pragma once

#include "engine/math/vector3.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::UI {

// What the toast manager needs of the event-token toast (a token sprite floating up from a
// board point, one of the event token animations, not built yet): the component on the
// root of its template, started once on each copy; the copy destroys itself.
struct IEventTokenToastMessageAnimation {
    virtual ~IEventTokenToastMessageAnimation() = default;
    virtual void PlayToastMessageAnimation(const Engine::Vector3& startPos, Engine::Sprite* image) = 0;
};

}  // namespace Orvyn::UI
