#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/component/i_library.h"

namespace Orvyn::KestrunFramework {

class RootLibrary;

// A scene's library: files the scene's components (listed in `behaviours`) by type, by
// scene object and by identifier, and registers itself in the root library under its scene
// id. It wakes after the root library and the kept-library handle (see ExecutionOrder).
class StandardBehaviourLibrary : public Engine::Behaviour, public ILibrary {  // no CustomBehaviour: the library
public:
    SceneId _sceneId;
    // The scene's components as the editor's scan listed them; a builder fills it with
    // ScanScene before the library wakes.
    std::vector<Engine::Ref<CustomBehaviour>> behaviours;

    // The editor's scan: every CustomBehaviour of this library's scene, inactive ones
    // included, in hierarchy order.
    void ScanScene();

    void Awake() override;
    void OnDestroy() override;

    const SceneId& GetSceneId() const override { return _sceneId; }
    const TypeLookUp& TypeLookup() const override { return *typeLookUp_; }
    const TypeLookUp& ObjectLookup(int32_t sceneObjectInstanceId) const override;
    const TypeLookUp* ObjectLookupSafe(int32_t sceneObjectInstanceId) const override;
    const TypeLookUp& IdLookup(const std::string& behaviourId) const override;
    ILibrary& OtherSceneLibrary(const std::string& sceneId) const override;

    void AddBehaviour(CustomBehaviour* newBehaviour) override;
    void CleanReferencesExplicitlyOf(CustomBehaviour* behaviour) override;
    CustomBehaviour* GetPooledBehaviour() override;
    void Pool(CustomBehaviour* behaviour) override;
    void LogIdLookup() const override;
    void LogLookup() const override;
    void LogGOLookup() const override;
    void SetBehaviours(const std::vector<CustomBehaviour*>& newBehaviours) override;
    void SetComponentId(CustomBehaviour* behaviour, const ComponentId& newId) override;
    void SyncLibrary(const std::vector<CustomBehaviour*>& newBehaviours) override;
    std::vector<CustomBehaviour*> GetBehaviourSyncData() const override;
    void PurgeLibrary() override;

    // Lets go of a component being destroyed: out of every table, and the tables of its object
    // (when the object goes too) and of its identifier dropped once they hold nothing, so the
    // library holds only what lives. Told by the engine (engine/scene/destroy_notice.h).
    void ReleaseDestroyed(CustomBehaviour* behaviour, bool objectGoes);

    // The dump of one table, as written to the information log.
    static std::string DescribeLookup(const TypeLookUp& lookup, const std::string& name);

private:
    void GenerateLookups(const std::vector<CustomBehaviour*>& entries);
    void CheckAndAddToIdLookup(CustomBehaviour* behaviour);
    void MakeCurrent();

    std::unique_ptr<TypeLookUp> typeLookUp_ = std::make_unique<TypeLookUp>();
    // Ordered by first registration, so dumps come out in a stable order.
    std::map<std::string, std::unique_ptr<TypeLookUp>> idLookup_;
    std::map<int32_t, std::unique_ptr<TypeLookUp>> goLookup_;
    // Identifiers whose table was dropped when its last component went: a look-up by one of
    // them answers none, as for any identifier whose components were all removed, where one
    // no component ever carried fails.
    std::set<std::string> emptiedIds_;
    Engine::Ref<RootLibrary> rootLibrary_;
    bool registeredInRoot_ = false;
};

}  // namespace Orvyn::KestrunFramework
