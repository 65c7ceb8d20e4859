#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/component/i_library.h"
#include "foundation/component/scene_id.h"

namespace Orvyn::KestrunFramework {

class ILibrary;

// Knows every scene library by its scene id. One for the whole run, made first; it survives
// scene loads. A second one destroys itself and says so in the log.
class RootLibrary : public Engine::Behaviour {  // not a CustomBehaviour: it holds the libraries
public:
    static RootLibrary* Instance();  // Static: a waking scene library, before any look-up.

    void Awake() override;
    void OnDestroy() override;

    // The library under a scene id; an id without one fails.
    ILibrary& GetSceneLibraryById(const std::string& systemId) const;
    // A second library under the same scene id fails.
    void AddSceneLibrary(ILibrary* library);
    void RemoveFromLibrary(const SceneId& sceneId);

private:
    std::map<std::string, Engine::Ref<ILibrary>> libLookUp_;
};

// Beside a scene library that must survive scene loads: keeps the first copy and merges the
// components of every later copy into it.
class LibraryDDOLHandle : public Engine::Behaviour {  // not a CustomBehaviour: part of the library
public:
    void Awake() override;

    static void PurgeLibraries();
    // The entries that still exist, in order.
    static std::vector<CustomBehaviour*> Cleanup(const std::vector<Engine::Ref<CustomBehaviour>>& entries);
};

}  // namespace Orvyn::KestrunFramework
