#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "foundation/component/component_id.h"
#include "foundation/component/framework_error.h"
#include "foundation/component/i_library.h"

namespace Orvyn::KestrunFramework {

// Base of every game component. A component finds the others it needs when it needs them,
// through the current scene library: by type (its class, an interface, a base below this
// class), by identifier, by scene object, or in the library of another scene. Nothing is
// cached, so a replaced component is found anew.
class CustomBehaviour : public Engine::Behaviour {
public:
    ComponentId id;

    // Pooling hook; deactivates the component's object.
    virtual void OnPooled();

    // ---- Look-ups from a component (the instance guard applies) ----
    template <class T>
    T* FindObjectFromLibrary() const {
        return CheckedLibrary().GetBehaviourFromLibrary<T>();
    }
    template <class T>
    const TypeLookUp::List<T>* FindObjectsFromLibrary() const {
        return CheckedLibrary().GetBehavioursFromLibrary<T>();
    }
    template <class T>
    T* FindObjectFromLibraryById(const ComponentId& behaviourId) const {
        return CheckedLibrary().GetBehaviourFromLibraryById<T>(behaviourId.stringId);
    }
    template <class T>
    T* FindObjectFromOtherSceneLibrary(const std::string& sceneId) const {
        return CheckedLibrary().GetComponentFromOtherSceneLibrary<T>(sceneId);
    }
    template <class T>
    T* FindObjectFromOtherSceneLibraryById(const ComponentId& behaviourId, const std::string& sceneId) const {
        return CheckedLibrary().GetComponentFromOtherSceneLibraryById<T>(behaviourId, sceneId);
    }
    template <class T>
    const TypeLookUp::List<T>* FindObjectsFromOtherSceneLibrary(const std::string& sceneId) const {
        return CheckedLibrary().GetComponentsFromOtherSceneLibrary<T>(sceneId);
    }
    template <class T>
    T* GetComponentFromMySceneObject() const {
        return CheckedLibrary().GetBehaviourOfSceneObject<T>(id._goInsId);
    }
    template <class T>
    const TypeLookUp::List<T>* GetComponentsFromMySceneObject() const {
        return CheckedLibrary().GetBehavioursOfSceneObject<T>(id._goInsId);
    }
    template <class T>
    T* GetComponentFromOtherSceneObject(const Engine::GameObject* sceneObject) const {
        return CheckedLibrary().GetBehaviourOfSceneObjectSafe<T>(sceneObject ? sceneObject->GetInstanceID() : 0);
    }
    template <class T>
    T* GetPooled() const {
        return CheckedLibrary().GetPooled<T>();
    }

    // ---- Look-ups without a component at hand (the static guard applies) ----
    template <class T>
    static T* FindObjFromLibrary() {
        return StaticLibrary().GetBehaviourFromLibrary<T>();
    }
    template <class T>
    static const TypeLookUp::List<T>* FindObjsFromLibrary() {
        return StaticLibrary().GetBehavioursFromLibrary<T>();
    }
    template <class T>
    static T* FindObjFromLibraryById(const ComponentId& behaviourId) {
        return StaticLibrary().GetBehaviourFromLibraryById<T>(behaviourId.stringId);
    }
    template <class T>
    static T* FindObjFromOtherSceneLibrary(const std::string& sceneId) {
        return StaticLibrary().GetComponentFromOtherSceneLibrary<T>(sceneId);
    }
    template <class T>
    static T* FindObjFromOtherSceneLibraryById(const ComponentId& behaviourId, const std::string& sceneId) {
        return StaticLibrary().GetComponentFromOtherSceneLibraryById<T>(behaviourId, sceneId);
    }
    template <class T>
    static const TypeLookUp::List<T>* FindObjsFromOtherSceneLibrary(const std::string& sceneId) {
        return StaticLibrary().GetComponentsFromOtherSceneLibrary<T>(sceneId);
    }
    template <class T>
    static T* GetComponentFromSceneObjectOf(const CustomBehaviour* targetBehaviour) {
        return StaticLibrary().GetBehaviourOfSceneObject<T>(targetBehaviour ? targetBehaviour->id._goInsId : 0);
    }
    template <class T>
    static const TypeLookUp::List<T>* GetComponentsFromSceneObjectOf(const CustomBehaviour* targetBehaviour) {
        return StaticLibrary().GetBehavioursOfSceneObject<T>(targetBehaviour ? targetBehaviour->id._goInsId : 0);
    }

    // ---- Registered cloning: the clone and its whole hierarchy are registered at once ----
    template <class T, class... Args>
        requires(!(std::is_same_v<std::remove_cvref_t<Args>, ComponentId> || ...))
    T* Instantiate(const Engine::Prefab& prefab, Args&&... args) {
        T* clone = PlainInstantiate<T>(prefab, std::forward<Args>(args)...);
        if (clone) CacheReference(clone, true);
        return clone;
    }
    template <class T>
    T* Instantiate(const Engine::Prefab& prefab, const ComponentId& newId) {
        T* clone = PlainInstantiate<T>(prefab);
        if (!clone) return nullptr;
        clone->id = newId;
        CacheReference(clone, true);
        return clone;
    }
    // The engine's clone alone: no look-up finds it until it is registered.
    template <class T, class... Args>
    T* PlainInstantiate(const Engine::Prefab& prefab, Args&&... args) {
        return Engine::Instantiate<T>(prefab, std::forward<Args>(args)...);
    }

    // Registers a component, or every CustomBehaviour in its object's hierarchy (inactive
    // ones included, in hierarchy order).
    void CacheReference(CustomBehaviour* newObject, bool cacheEntireHierarchy);
    void DeCacheReference(CustomBehaviour* targetObject, bool deCacheEntireHierarchy);

    // Destroys a component (then unregisters it), or unregisters its object's whole
    // hierarchy and destroys the object. A null component fails.
    void Destroy(CustomBehaviour* component, bool destorySceneObject);
    // The engine's destruction, for objects that were never registered.
    static void Destroy(Engine::Object* object) { Engine::Destroy(object); }

    void SetId(const ComponentId& newId);
    void Pool(CustomBehaviour* behaviour);
    // Fills id._goInsId with this component's object's instance id.
    void RefreshIds();
    void SetLibrary(ILibrary* library);
    // The current library (nullptr when there is none).
    static ILibrary* ml();

    // The guards' messages, byte for byte.
    static std::string InstanceGuardMessage(const std::string& objectName);
    static const char* StaticGuardMessage();

protected:
    ILibrary& CheckedLibrary() const;
    static ILibrary& StaticLibrary();
};

// "<FWork> {0}" to the information log.
struct FrameworkLogger {
    static void Log(const std::string& logData);
};

struct FrameworkConstants {
    static constexpr bool IsDebug = true;
};

}  // namespace Orvyn::KestrunFramework
