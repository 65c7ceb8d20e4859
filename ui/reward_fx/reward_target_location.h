#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// Marks a UI element that can receive reward flights. Its component identifier is the
// reward id it counts ("Coin", "Gem", an event currency); several may share an id (one per
// screen) and only those active in the hierarchy are aimed at.
class RewardTargetLocation : public KestrunFramework::CustomBehaviour {
public:
    // The point icons fly to; the marker's own transform when none is set.
    Engine::Ref<Engine::Transform> target;

    Engine::Transform* Target() const { return target ? target.get() : transform(); }
};

}  // namespace Orvyn::UI
