#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Registers the components of a subtree made at run time (an event's interface root, its
// home-screen button) in the current component library, and takes them out again before
// the subtree goes. Registering needs a library (the framework's guard error otherwise);
// releasing without one only does what is left to do (empty the list, destroy the root).
struct BehaviourReferenceCache {
    using Behaviours = std::vector<Engine::Ref<KestrunFramework::CustomBehaviour>>;

    // Every CustomBehaviour of the subtree (inactive ones only when asked), in hierarchy
    // order, each with its identifiers refreshed and registered; nullopt for a missing root.
    static std::optional<Behaviours> CacheBehaviours(const Engine::Ref<Engine::GameObject>& root, bool includeInactive);
    static void ReleaseBehaviours(const Engine::Ref<Engine::GameObject>& root, bool includeInactive);
    // Takes each live component of the list out of the library and empties the list.
    static void ReleaseBehaviours(Behaviours& behaviours);
    // The whole subtree (inactive included) out of the library, then the root destroyed.
    static void ReleaseAndDestroy(const Engine::Ref<Engine::GameObject>& root);
};

}  // namespace Orvyn::Foundation
