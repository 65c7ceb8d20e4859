/*
 * Gathers the CustomBehaviours at and below a game object by a recursive walk of its transforms,
 * every call appending to one shared vector, so a parent's components come before its children's.
 * The cast in AsCustomBehaviour decides which engine components count.
 */
#include "foundation/component/custom_behaviours_in.h"

#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::KestrunFramework {

namespace {

void Collect(const Engine::GameObject& object, bool includeInactive, std::vector<CustomBehaviour*>& out) {
    // With includeInactive false, an inactive object ends the walk here and its children are not
    // visited; a destroyed object ends it in both modes.
    if (!object.IsAlive() || (!includeInactive && !object.activeInHierarchy())) return;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Engine::Component* component = object.GetComponentAt(i);
        if (!component->IsAlive()) continue;
        if (CustomBehaviour* b = AsCustomBehaviour(component)) out.push_back(b);
    }
    const Engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) Collect(*transform->GetChild(i)->gameObject(), includeInactive, out);
}

}  // namespace

CustomBehaviour* AsCustomBehaviour(Engine::Component* component) { return Engine::ComponentAs<CustomBehaviour>(component); }

std::vector<CustomBehaviour*> CustomBehavioursIn(const Engine::GameObject& root, bool includeInactive) {
    std::vector<CustomBehaviour*> out;
    Collect(root, includeInactive, out);
    return out;
}

}  // namespace Orvyn::KestrunFramework
