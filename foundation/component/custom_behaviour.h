#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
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
#include "foundation/component/lookup_scope.h"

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

    // ---- Look-ups ----
    // FindOne: an optional collaborator, or nullptr. FindAll: the live list filed under T (later
    // registrations show in it), empty when there is none. Require: a collaborator the caller
    // cannot work without; when it is missing, one error line per calling class and missing
    // type for the whole run names both, so a look-up made every frame does not flood the log.
    // The instance forms go through the instance guard; the *InLibrary forms serve code with no
    // component at hand and go through the static guard.
    template <class T>
    T* FindOne(const LookupScope& scope = {}) const {
        return FirstIn<T>(CheckedLibrary(), scope);
    }
    template <class T>
    const TypeLookUp::List<T>& FindAll(const LookupScope& scope = {}) const {
        return ListOrEmpty(ListIn<T>(CheckedLibrary(), scope));
    }
    template <class T>
    T* Require(const LookupScope& scope = {}) const {
        T* found = FindOne<T>(scope);
        if (!found) ReportMissing(typeid(T), scope);
        return found;
    }
    template <class T>
    static T* FindOneInLibrary(const LookupScope& scope = {}) {
        return FirstIn<T>(StaticLibrary(), scope);
    }
    template <class T>
    static const TypeLookUp::List<T>& FindAllInLibrary(const LookupScope& scope = {}) {
        return ListOrEmpty(ListIn<T>(StaticLibrary(), scope));
    }
    // caller names the requiring class or record in the log line.
    template <class T>
    static T* RequireInLibrary(std::string_view caller, const LookupScope& scope = {}) {
        T* found = FindOneInLibrary<T>(scope);
        if (!found) ReportMissing(caller, typeid(T), scope);
        return found;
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

private:
    template <class T>
    static const TypeLookUp::List<T>* ListIn(const ILibrary& library, const LookupScope& scope) {
        const TypeLookUp* table = scope.TableIn(library);
        return table ? table->GetBehavioursFromContainer<T>() : nullptr;
    }
    template <class T>
    static T* FirstIn(const ILibrary& library, const LookupScope& scope) {
        const TypeLookUp* table = scope.TableIn(library);
        return table ? table->GetBehaviour<T>() : nullptr;
    }
    template <class T>
    static const TypeLookUp::List<T>& ListOrEmpty(const TypeLookUp::List<T>* list) {
        static const TypeLookUp::List<T> none;
        return list ? *list : none;
    }
    void ReportMissing(const std::type_info& missing, const LookupScope& scope) const;
    static void ReportMissing(std::string_view caller, const std::type_info& missing, const LookupScope& scope);
};

// "<FWork> {0}" to the information log.
struct FrameworkLogger {
    static void Log(const std::string& logData);
};

struct FrameworkConstants {
    static constexpr bool IsDebug = true;
};

}  // namespace Orvyn::KestrunFramework
