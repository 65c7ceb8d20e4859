#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/component/component_id.h"
#include "foundation/component/scene_id.h"
#include "foundation/component/type_look_up.h"

namespace Orvyn::KestrunFramework {

class CustomBehaviour;

// The library contract CustomBehaviour forwards every look-up and registration to.
//
// The generic operations (of a requested type T) are templates over three tables a library
// exposes: its type table, the table of one scene object and the table of one identifier.
// The tables decide the answer; a library decides which table to ask and when to fail.
class ILibrary {
public:
    virtual ~ILibrary() = default;

    virtual const SceneId& GetSceneId() const = 0;

    // The tables. ObjectLookup and IdLookup fail as their strict look-ups do (an unknown
    // object; an identifier no component ever carried); ObjectLookupSafe answers nullptr.
    virtual const TypeLookUp& TypeLookup() const = 0;
    virtual const TypeLookUp& ObjectLookup(int32_t sceneObjectInstanceId) const = 0;
    virtual const TypeLookUp* ObjectLookupSafe(int32_t sceneObjectInstanceId) const = 0;
    virtual const TypeLookUp& IdLookup(const std::string& behaviourId) const = 0;
    virtual ILibrary& OtherSceneLibrary(const std::string& sceneId) const = 0;

    virtual void AddBehaviour(CustomBehaviour* newBehaviour) = 0;
    virtual void CleanReferencesExplicitlyOf(CustomBehaviour* behaviour) = 0;
    virtual CustomBehaviour* GetPooledBehaviour() = 0;
    virtual void Pool(CustomBehaviour* behaviour) = 0;
    virtual void LogIdLookup() const = 0;
    virtual void LogLookup() const = 0;
    virtual void LogGOLookup() const = 0;
    virtual void SetBehaviours(const std::vector<CustomBehaviour*>& behaviours) = 0;
    virtual void SetComponentId(CustomBehaviour* behaviour, const ComponentId& newId) = 0;
    virtual void SyncLibrary(const std::vector<CustomBehaviour*>& behaviours) = 0;
    virtual std::vector<CustomBehaviour*> GetBehaviourSyncData() const = 0;
    virtual void PurgeLibrary() = 0;

    template <class T>
    T* GetBehaviourFromLibrary() const {
        return TypeLookup().GetBehaviour<T>();
    }
    template <class T>
    T* GetBehaviourOfSceneObject(int32_t requesteeSceneObjectInstanceId) const {
        return ObjectLookup(requesteeSceneObjectInstanceId).GetBehaviour<T>();
    }
    template <class T>
    T* GetBehaviourOfSceneObjectSafe(int32_t requesteeSceneObjectInstanceId) const {
        const TypeLookUp* table = ObjectLookupSafe(requesteeSceneObjectInstanceId);
        return table ? table->GetBehaviour<T>() : nullptr;
    }
    template <class T>
    T* GetBehaviourFromLibraryById(const std::string& behaviourId) const {
        return IdLookup(behaviourId).GetBehaviour<T>();
    }
    template <class T>
    const TypeLookUp::List<T>* GetBehavioursFromLibrary() const {
        return TypeLookup().GetBehavioursFromContainer<T>();
    }
    template <class T>
    const TypeLookUp::List<T>* GetBehavioursOfSceneObject(int32_t requesteeSceneObjectInstanceId) const {
        return ObjectLookup(requesteeSceneObjectInstanceId).GetBehavioursFromContainer<T>();
    }
    template <class T>
    T* GetComponentFromOtherSceneLibrary(const std::string& sceneId) const {
        return OtherSceneLibrary(sceneId).GetBehaviourFromLibrary<T>();
    }
    template <class T>
    T* GetComponentFromOtherSceneLibraryById(const ComponentId& behaviourId, const std::string& sceneId) const {
        return OtherSceneLibrary(sceneId).GetBehaviourFromLibraryById<T>(behaviourId.stringId);
    }
    template <class T>
    const TypeLookUp::List<T>* GetComponentsFromOtherSceneLibrary(const std::string& sceneId) const {
        return OtherSceneLibrary(sceneId).GetBehavioursFromLibrary<T>();
    }
    template <class T>
    T* GetPooled() {
        return dynamic_cast<T*>(GetPooledBehaviour());
    }
};

}  // namespace Orvyn::KestrunFramework
