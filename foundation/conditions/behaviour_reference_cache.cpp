/*
 * Walks a GameObject's subtree to enter its behaviours in the current component library, and takes
 * them out again either by a second walk or from the list that registration returned. The library
 * is looked up on every call, so no state is held between calls.
 */
#include "foundation/conditions/behaviour_reference_cache.h"

#include "engine/scene/destroy.h"
#include "foundation/component/custom_behaviours_in.h"
#include "foundation/component/framework_error.h"

namespace Orvyn::Foundation {

using KestrunFramework::CustomBehaviour;

std::optional<BehaviourReferenceCache::Behaviours> BehaviourReferenceCache::CacheBehaviours(
    const Engine::Ref<Engine::GameObject>& root, bool includeInactive) {
    Engine::GameObject* object = root.get();
    // The root is tested before the library, so a missing root gives nullopt even where no library
    // exists, and the guard error is not thrown.
    if (!object) return std::nullopt;
    KestrunFramework::ILibrary* library = CustomBehaviour::ml();
    if (!library) throw KestrunFramework::FrameworkError(CustomBehaviour::StaticGuardMessage());
    Behaviours cached;
    for (CustomBehaviour* behaviour : KestrunFramework::CustomBehavioursIn(*object, includeInactive)) {
        // Identifiers are brought up to date before the library is handed the behaviour.
        behaviour->RefreshIds();
        library->AddBehaviour(behaviour);
        cached.emplace_back(behaviour);
    }
    return cached;
}

// This walks the tree as it is now: with includeInactive false, a behaviour that was registered
// and has since become inactive is passed over and stays in the library. The list overload does
// not depend on the active state.
void BehaviourReferenceCache::ReleaseBehaviours(const Engine::Ref<Engine::GameObject>& root, bool includeInactive) {
    Engine::GameObject* object = root.get();
    KestrunFramework::ILibrary* library = CustomBehaviour::ml();
    if (!object || !library) return;
    for (CustomBehaviour* behaviour : KestrunFramework::CustomBehavioursIn(*object, includeInactive))
        library->CleanReferencesExplicitlyOf(behaviour);
}

void BehaviourReferenceCache::ReleaseBehaviours(Behaviours& behaviours) {
    if (KestrunFramework::ILibrary* library = CustomBehaviour::ml()) {
        for (const auto& behaviour : behaviours)
            if (CustomBehaviour* live = behaviour.get()) library->CleanReferencesExplicitlyOf(live);
    }
    behaviours.clear();
}

void BehaviourReferenceCache::ReleaseAndDestroy(const Engine::Ref<Engine::GameObject>& root) {
    Engine::GameObject* object = root.get();
    if (!object) return;
    // Must run before Destroy, since the release finds the behaviours by walking the root's
    // subtree.
    ReleaseBehaviours(root, true);
    Engine::Destroy(object);
}

}  // namespace Orvyn::Foundation
