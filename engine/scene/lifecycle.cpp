/*
 * Takes components through Awake, OnEnable, OnDisable and OnDestroy as objects are built, switched
 * and destroyed. The state sits in one Runtime: inside a construction scope new behaviours are
 * only queued, and the end of the outermost scope passes them to RefreshBehaviour, which compares
 * what a behaviour should be with what it was last told. Activation changes reach that function
 * through RefreshHierarchyActive. Destruction runs its callbacks at once, invalidates the handles
 * and parks the memory in the runtime's dead lists. Callbacks may re-enter this code, so flags
 * change before the callback they stand for.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/loop/runtime.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour_access.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/destroy_notice.h"
#include "engine/scene/execution_order.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Engine {

using BA = BehaviourAccess;
using GA = GameObjectAccess;

namespace {

// Activation, construction and destruction ask it of every component they pass.
Behaviour* AsBehaviour(Component* component) { return ComponentAs<Behaviour>(component); }

}  // namespace

namespace detail {

Runtime& R() {
    static Runtime runtime;
    return runtime;
}

void LogCallbackException(const Object* source, const char* what, const char* message) {
    std::string line = "Exception in ";
    if (source) {
        line += DemangledName(typeid(*source));
        line += " '" + source->name() + "'";
        line += " ";
    }
    line += what;
    line += ": ";
    line += message;
    Log::Error(line);
}

Scene* EnsureActiveScene() {
    Runtime& r = R();
    if (!r.activeScene) {
        r.scenes.push_back(std::make_unique<Scene>("Untitled", r.nextSceneHandle++));
        r.activeScene = r.scenes.back().get();
        SceneAccess::loaded(*r.activeScene) = true;
    }
    return r.activeScene;
}

// During an additive load the scene being built wins over the active one. Outside a build the call
// can itself create the Untitled scene.
Scene* TargetScene() { return R().buildTarget ? R().buildTarget : EnsureActiveScene(); }

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto& child : GA::children(object)) CollectSubtree(*child, out);
}

void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&object);
    for (auto& child : GA::children(object)) CollectSubtree(*child, out);
}

// The order is looked up once, here, so a later ExecutionOrder::Set does not move a behaviour that
// already exists.
void PrepareBehaviour(Behaviour* behaviour, const std::type_info& type, bool updates, bool lateUpdates) {
    Runtime& r = R();
    BA::executionOrder(*behaviour) = ExecutionOrder::Of(type);
    BA::sequence(*behaviour) = ++r.nextSequence;
    BA::updates(*behaviour) = updates;
    BA::lateUpdates(*behaviour) = lateUpdates;
    if (updates) r.incomingUpdate.push_back(behaviour);
    if (lateUpdates) r.incomingLateUpdate.push_back(behaviour);
}

void OnComponentAdded(Component* component) {
    auto* behaviour = AsBehaviour(component);
    if (!behaviour) return;
    Runtime& r = R();
    // Awake has to wait until the builder has set the fields. The queue holds Refs because a
    // component can be destroyed again before the scope ends.
    if (r.constructionDepth > 0) {
        BA::pendingConstruction(*behaviour) = true;
        r.constructed.emplace_back(component);
        return;
    }
    RefreshBehaviour(behaviour);
}

// Calling it again without a change does nothing. A new behaviour that is active and enabled gets
// Awake, OnEnable and a place in pendingStart; switching it off gives OnDisable, and on again
// OnEnable alone. One that is disabled on an active object still gets Awake.
void RefreshBehaviour(Behaviour* b) {
    if (!b->IsAlive() || BA::pendingConstruction(*b)) return;
    GameObject* object = b->gameObject();
    auto live = [&] { return b->IsAlive() && object->activeInHierarchy() && !GA::destroying(*object) && !ComponentAccess::destroying(*b); };
    if (!BA::awoken(*b)) {
        if (!live()) return;
        // Set first: an Awake that switches its own enabled flag comes back in here and must not
        // be woken twice.
        BA::awoken(*b) = true;
        Guarded(b, "Awake", [b] { b->Awake(); });
    }
    // Asked anew after Awake, which may have disabled, deactivated or destroyed the behaviour;
    // then OnEnable must not follow.
    const bool desired = live() && b->enabled();
    if (desired && !BA::enableCalled(*b)) {
        BA::enableCalled(*b) = true;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        if (!BA::started(*b) && !BA::startQueued(*b) && b->IsAlive()) {
            BA::startQueued(*b) = true;
            R().pendingStart.push_back(b);
        }
    } else if (!desired && BA::enableCalled(*b)) {
        BA::enableCalled(*b) = false;
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void RefreshHierarchyActive(GameObject& root) {
    GameObject* parent = GA::parent(root);
    const bool parentActive = parent ? parent->activeInHierarchy() : true;
    // First settle every flag, then run callbacks, so a callback sees a consistent tree. A
    // switch that changes nothing allocates nothing; one that does takes its lists in one
    // allocation each rather than growing them (a merge switches a dozen small views).
    std::vector<GameObject*> changed;
    // A named struct can call itself on the children. With a parent going on, a child whose own
    // flag is off computes false, already has false, and its whole branch is skipped.
    struct Walk {
        std::vector<GameObject*>& changed;
        void operator()(GameObject& o, bool parentActive) {
            const bool now = parentActive && o.activeSelf();
            if (now == o.activeInHierarchy()) return;  // nothing below changes either
            GA::activeInHierarchy(o) = now;
            if (changed.capacity() == 0) changed.reserve(16);
            changed.push_back(&o);
            for (auto& child : GA::children(o)) (*this)(*child, now);
        }
    };
    Walk{changed}(root, parentActive);
    if (changed.empty()) return;

    std::size_t count = 0;
    for (GameObject* o : changed)
        for (auto& c : GA::components(*o)) count += AsBehaviour(c.get()) != nullptr;
    std::vector<Ref<Behaviour>> behaviours;
    behaviours.reserve(count);
    for (GameObject* o : changed)
        for (auto& c : GA::components(*o))
            if (auto* b = AsBehaviour(c.get())) behaviours.emplace_back(b);
    // The first changed object speaks for all: the walk goes below an object only with its new
    // value, so the flips in one call share a direction.
    const bool activating = changed.front()->activeInHierarchy();
    for (const auto& ref : behaviours) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Deactivating the object ends its coroutines, before OnDisable runs. Clearing only the
        // enabled flag goes through SetEnabled, which does not stop them.
        if (!activating) R().routines.StopAll(b);
        RefreshBehaviour(b);
    }
}

}  // namespace detail

// ---- Behaviour ----------------------------------------------------------------------------

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::RefreshBehaviour(this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!IsAlive()) return {};
    // Only the object's state matters: a disabled behaviour on an active object may start one.
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject()->name() +
                   "' is inactive!");
        return {};
    }
    return Coroutine(detail::R().routines.Start(this, std::move(routine)));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    if (!coroutine) return;
    if (coroutine.record()->owner != this) return;
    detail::R().routines.Stop(coroutine.record().get());
}

void Behaviour::StopAllCoroutines() { detail::R().routines.StopAll(this); }

// ---- Construction scope and execution order -----------------------------------------------

ConstructionScope::ConstructionScope() { ++detail::R().constructionDepth; }

ConstructionScope::~ConstructionScope() {
    detail::Runtime& r = detail::R();
    if (--r.constructionDepth > 0) return;
    std::vector<Ref<Component>> batch;
    // Taken out first: an Awake that opens a scope of its own then fills a fresh queue, not the
    // one being worked through.
    batch.swap(r.constructed);
    std::vector<Behaviour*> behaviours;
    for (const auto& ref : batch)
        if (auto* b = AsBehaviour(ref.get())) behaviours.push_back(b);
    // Equal orders keep the order of adding: A, B, C with orders 0, -10, 0 wake as B, A, C.
    std::stable_sort(behaviours.begin(), behaviours.end(), [](Behaviour* a, Behaviour* b) {
        return BA::executionOrder(*a) < BA::executionOrder(*b);
    });
    // All marks go before the first callback, because RefreshBehaviour skips a marked behaviour
    // and an Awake may switch on one that comes later in the batch.
    for (Behaviour* b : behaviours) BA::pendingConstruction(*b) = false;
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (const auto& ref : refs)
        if (Behaviour* b = ref.get()) detail::RefreshBehaviour(b);
}

void ExecutionOrder::Set(const std::type_info& type, int order) { detail::R().executionOrder[std::type_index(type)] = order; }

// Types without an entry get 0, so within a batch a negative order wakes before them.
int ExecutionOrder::Of(const std::type_info& type) {
    auto& table = detail::R().executionOrder;
    auto it = table.find(std::type_index(type));
    return it == table.end() ? 0 : it->second;
}

void ExecutionOrder::Clear() { detail::R().executionOrder.clear(); }

// ---- Destruction --------------------------------------------------------------------------

namespace {

detail::DestroyListener& DestroyListenerSlot() {
    static detail::DestroyListener listener = nullptr;
    return listener;
}

void DestroyComponent(Component* component) {
    if (!component->IsAlive() || ComponentAccess::destroying(*component)) return;
    if (ComponentAs<Transform>(component)) {
        Log::Error("Destroying the transform component is not permitted. Destroy the game object '" +
                   component->gameObject()->name() + "' instead.");
        return;
    }
    // From here live() in RefreshBehaviour is false, so the closing callbacks can't switch the
    // behaviour on again.
    ComponentAccess::destroying(*component) = true;
    if (auto* b = AsBehaviour(component)) {
        if (BA::enableCalled(*b)) {
            BA::enableCalled(*b) = false;
            detail::Guarded(b, "OnDisable", [b] { b->OnDisable(); });
        }
        detail::R().routines.StopAll(b);
        // A behaviour whose object was never active had no Awake and gets no OnDestroy.
        if (BA::awoken(*b)) detail::Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        detail::R().behavioursDied = true;
    }
    ComponentAccess::Invalidate(*component);
    auto& list = GA::components(*component->gameObject());
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        // The memory has to outlive this call: the component may be destroying itself from one of
        // its own methods.
        detail::R().deadComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

// The callbacks run in passes over the whole subtree: parent P and child C, with one behaviour
// each, give P OnDisable, C OnDisable, P OnDestroy, C OnDestroy.
void DestroyObject(GameObject* object) {
    if (!object->IsAlive() || GA::destroying(*object)) return;
    std::vector<GameObject*> subtree;
    detail::CollectSubtree(*object, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* o : subtree) {
        // Marking the subtree before any callback keeps RefreshBehaviour from waking or enabling
        // something in it, and makes a nested Destroy of one of these objects return at once.
        GA::destroying(*o) = true;
        for (auto& c : GA::components(*o))
            if (auto* b = AsBehaviour(c.get())) behaviours.emplace_back(b);
    }
    for (const auto& ref : behaviours) {
        Behaviour* b = ref.get();
        if (b && BA::enableCalled(*b)) {
            BA::enableCalled(*b) = false;
            detail::Guarded(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
    for (const auto& ref : behaviours)
        if (Behaviour* b = ref.get()) detail::R().routines.StopAll(b);
    for (const auto& ref : behaviours) {
        Behaviour* b = ref.get();
        if (b && BA::awoken(*b)) {
            ComponentAccess::destroying(*b) = true;
            detail::Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    // Walk the tree again: callbacks may have added objects or components under it.
    subtree.clear();
    detail::CollectSubtree(*object, subtree);
    for (GameObject* o : subtree) {
        GA::destroying(*o) = true;
        for (auto& c : GA::components(*o)) {
            ComponentAccess::destroying(*c) = true;
            if (auto* b = AsBehaviour(c.get())) {
                BA::enableCalled(*b) = false;
                detail::R().routines.StopAll(b);
            }
            ComponentAccess::Invalidate(*c);
        }
        GA::Invalidate(*o);
    }
    detail::R().behavioursDied = true;
    // The children stay attached below the root, so TellTheDead still finds the whole subtree from
    // this one entry.
    if (auto owned = GA::Detach(*object)) detail::R().deadObjects.push_back(std::move(owned));
}

}  // namespace

void detail::SetDestroyListener(DestroyListener listener) { DestroyListenerSlot() = listener; }

// Has to run before the dead lists are emptied. The flag passed on is false for a behaviour
// destroyed alone and true for one that went with its object.
void detail::TellTheDead() {
    DestroyListener listener = DestroyListenerSlot();
    Runtime& r = R();
    if (!listener || (r.deadComponents.empty() && r.deadObjects.empty())) return;
    // Their memory is still there, their handles' identities too: what is filed about them can
    // still be found by them. A listener only edits its own tables.
    for (const auto& component : r.deadComponents)
        if (auto* b = AsBehaviour(component.get())) listener(*b, false);
    std::vector<GameObject*> subtree;
    for (const auto& object : r.deadObjects) {
        subtree.clear();
        CollectSubtree(*object, subtree);
        for (GameObject* o : subtree)
            for (auto& c : GA::components(*o))
                if (auto* b = AsBehaviour(c.get())) listener(*b, true);
    }
}

void Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        DestroyObject(o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    } else {
        Log::Warning("Destroy: '" + object->name() + "' is neither a game object nor a component; ignored");
    }
}

void Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    // Written as a negation so that NaN counts as no delay, like zero and negative values.
    if (!(delaySeconds > 0)) {
        Destroy(object);
        return;
    }
    // Due at game time: a delay of 2 asked for at 12.5 falls due at 14.5. The Ref empties if the
    // object dies earlier.
    detail::R().delayedDestroys.push_back({Ref<Object>(object), detail::R().time.time + delaySeconds});
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    if (GA::parent(*object)) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    detail::Runtime& r = detail::R();
    // The kept scene is held outside r.scenes, so a single-mode load, which unloads what is in
    // that list, passes it by.
    if (!r.keptScene) {
        r.keptScene = std::make_unique<Scene>("DontDestroyOnLoad", r.nextSceneHandle++);
        SceneAccess::loaded(*r.keptScene) = true;
    }
    if (object->scene() == r.keptScene.get()) return;
    auto owned = GA::Detach(*object);
    if (!owned) return;
    GA::SetSceneRecursive(*object, r.keptScene.get());
    SceneAccess::roots(*r.keptScene).push_back(std::move(owned));
}

}  // namespace Engine
