/*
 * Keeps scene libraries reachable by scene id and carries some of them across scene loads.
 * RootLibrary claims the process-wide slot in FrameworkState and maps ids to handles, which scene
 * libraries fill as they wake. LibraryDDOLHandle uses a second map of surviving libraries: the
 * first handle to wake for an id files its library there, and a later one hands its components to
 * that library and destroys its own object.
 */
#include "foundation/component/root_library.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_error.h"
#include "foundation/component/framework_state.h"

namespace Orvyn::KestrunFramework {

RootLibrary* RootLibrary::Instance() { return FrameworkState::Get().rootLibrary.get(); }

void RootLibrary::Awake() {
    FrameworkState& state = FrameworkState::Get();
    if (!state.rootLibrary) {
        state.rootLibrary = this;
        Engine::DontDestroyOnLoad(gameObject());
        return;
    }
    Engine::Log::Info("A RootLibrary already exists and there must be only one: deleting this one ('" + gameObject()->name() + "')");
    Engine::Destroy(gameObject());
}

void RootLibrary::OnDestroy() {
    FrameworkState& state = FrameworkState::Get();
    // A surplus root is destroyed too and must not clear the slot held by the first one, hence the
    // test that the handle names this object.
    if (state.rootLibrary.Names(this)) state.rootLibrary.reset();
}

ILibrary& RootLibrary::GetSceneLibraryById(const std::string& systemId) const {
    auto it = libLookUp_.find(systemId);
    ILibrary* library = it == libLookUp_.end() ? nullptr : it->second.get();
    if (!library) throw FrameworkError(KeyNotFoundMessage(systemId));
    return *library;
}

void RootLibrary::AddSceneLibrary(ILibrary* library) {
    const std::string key = library->GetSceneId().id;
    auto it = libLookUp_.find(key);
    // An entry whose library is gone does not count as a duplicate, so a reloaded scene can
    // register its id again; insert_or_assign then replaces the dead handle, which a plain insert
    // would leave in place.
    if (it != libLookUp_.end() && it->second)
        throw FrameworkError("An item with the same key has already been added. Key: " + key);
    libLookUp_.insert_or_assign(key, Engine::Ref<ILibrary>(library));
}

void RootLibrary::RemoveFromLibrary(const SceneId& sceneId) { libLookUp_.erase(sceneId.id); }

void LibraryDDOLHandle::PurgeLibraries() {
    for (auto& [id, library] : FrameworkState::Get().keptLibraries)
        if (ILibrary* l = library.get()) l->PurgeLibrary();
}

std::vector<CustomBehaviour*> LibraryDDOLHandle::Cleanup(const std::vector<Engine::Ref<CustomBehaviour>>& entries) {
    std::vector<CustomBehaviour*> out;
    for (const auto& r : entries)
        if (CustomBehaviour* b = r.get()) out.push_back(b);
    return out;
}

void LibraryDDOLHandle::Awake() {
    ILibrary* library = gameObject()->GetComponent<ILibrary>();
    if (!library) {
        Engine::Log::Error("LibraryDDOLHandle on '" + gameObject()->name() + "' has no library beside it");
        return;
    }
    auto& kept = FrameworkState::Get().keptLibraries;
    const std::string key = library->GetSceneId().id;
    auto it = kept.find(key);
    if (it != kept.end() && it->second) {
        // The copy never wakes as a library, so the purge its creation would have run
        // happens here: otherwise the unloaded scene's destroyed components would stay first
        // in every list and hide the new ones.
        PurgeLibraries();
        std::vector<Engine::Ref<CustomBehaviour>> entries;
        // The sync data can hold nullptr for components that are gone. Cleanup drops those before
        // SyncLibrary, which in StandardBehaviourLibrary throws on a null entry.
        for (CustomBehaviour* b : library->GetBehaviourSyncData()) entries.emplace_back(b);
        it->second->SyncLibrary(Cleanup(entries));
        Engine::Destroy(gameObject());
        return;
    }
    Engine::DontDestroyOnLoad(gameObject());
    kept.insert_or_assign(key, Engine::Ref<ILibrary>(library));
}

}  // namespace Orvyn::KestrunFramework
