#pragma once

// The engine's private access to life-cycle state; nothing outside engine/ includes this.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Engine {

struct BehaviourAccess {
    static bool& awoken(Behaviour& b) { return b.awoken_; }
    static bool& enableCalled(Behaviour& b) { return b.enableCalled_; }
    static bool& started(Behaviour& b) { return b.started_; }
    static bool& startQueued(Behaviour& b) { return b.startQueued_; }
    static bool& pendingConstruction(Behaviour& b) { return b.pendingConstruction_; }
    static bool& updates(Behaviour& b) { return b.updates_; }
    static bool& lateUpdates(Behaviour& b) { return b.lateUpdates_; }
    static int& executionOrder(Behaviour& b) { return b.executionOrder_; }
    static uint64_t& sequence(Behaviour& b) { return b.sequence_; }
    static int& routineCount(Behaviour& b) { return b.routineCount_; }
};

struct ComponentAccess {
    static void Invalidate(Component& c) { c.InvalidateHandles(); }
    static bool& destroying(Component& c) { return c.destroying_; }
};

struct SceneAccess {
    static bool& loaded(Scene& s) { return s.loaded_; }
    static std::vector<std::unique_ptr<GameObject>>& roots(Scene& s) { return s.roots_; }
};

struct GameObjectAccess {
    static void Invalidate(GameObject& o) { o.InvalidateHandles(); }
    static bool& destroying(GameObject& o) { return o.destroying_; }
    static bool& activeInHierarchy(GameObject& o) { return o.activeInHierarchy_; }
    static GameObject* parent(const GameObject& o) { return o.parent_; }
    static Scene*& scene(GameObject& o) { return o.scene_; }
    static std::vector<std::unique_ptr<GameObject>>& children(GameObject& o) { return o.children_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject& o) { return o.components_; }
    // The owning slot of an object: its parent's child list or its scene's root list.
    static std::vector<std::unique_ptr<GameObject>>& Container(GameObject& o);
    // Moves the object out of its container; the caller takes ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& o);
    static void SetSceneRecursive(GameObject& o, Scene* scene);
};

}  // namespace Engine
