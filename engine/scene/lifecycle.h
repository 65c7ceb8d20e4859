#pragma once

// Internal life-cycle operations shared by the scene classes; not for game code.

#include <vector>

#include "engine/core/ref.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::detail {

// The scene new root objects go to: the scene being built, else the active scene.
Scene* TargetScene();
// Recomputes activeInHierarchy below (and including) the object after its own flag or its
// parent changed, and runs the resulting callbacks.
void RefreshHierarchyActive(GameObject& object);
// The object and its descendants, parents first.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out);
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);

}  // namespace Engine::detail
