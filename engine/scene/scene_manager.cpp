/*
 * Queues scene loads and unloads and carries them out, first in first out, when ProcessSceneLoads
 * is called. A load counts those calls up to loadFrames and then waits for allowSceneActivation;
 * Activate clears the old scenes if asked, runs the registered builder in a construction scope and
 * raises the signals. Scenes, the active scene and the queue live in the shared Runtime, the
 * builders and signals in a Registry. An unloaded scene moves to deadScenes instead of being freed
 * on the spot, so listeners can still read the pointer they are handed.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/io/save_writer.h"
#include "engine/loop/runtime.h"
#include "engine/scene/behaviour_access.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Engine {

namespace {

struct Registry {
    std::unordered_map<std::string, SceneManager::Builder> builders;
    int loadFrames = 2;
    // Raised by the scene loading alone.
    OwnedSignal<SceneLoading, Scene*, LoadSceneMode> loaded;
    OwnedSignal<SceneLoading, Scene*> unloaded;
    OwnedSignal<SceneLoading, Scene*, Scene*> activeChanged;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

// Friend of AsyncOperation: the frame loop's side of a scene operation.
struct SceneLoading {
    static void SetProgress(AsyncOperation& op, float p) { op.progress_ = p; }
    // The result is in place before the callbacks run, so they see a finished operation. The scene
    // is null after an unload, and after a load whose builder was gone by then.
    static void Complete(AsyncOperation& op, Scene* scene) {
        op.progress_ = 1;
        op.done_ = true;
        op.scene_ = scene;
        auto callbacks = std::move(op.completed_);
        op.completed_.clear();
        for (auto& cb : callbacks) detail::Guarded(nullptr, "scene operation completed", [&] { cb(op); });
    }

    static void ActiveChanged(Scene* previous, Scene* scene) { Reg().activeChanged.Invoke(previous, scene); }

    static void UnloadScene(Scene* scene) {
        detail::Runtime& r = detail::R();
        // Destroy takes each root out of the scene, so the walk needs the copy this call returns.
        for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
        SceneAccess::loaded(*scene) = false;
        auto it = std::find_if(r.scenes.begin(), r.scenes.end(), [&](const auto& s) { return s.get() == scene; });
        if (it == r.scenes.end()) return;
        std::unique_ptr<Scene> owned = std::move(*it);
        r.scenes.erase(it);
        if (r.activeScene == scene) {
            // The oldest remaining scene takes over. With none left the active scene is null and
            // no change is announced.
            r.activeScene = r.scenes.empty() ? nullptr : r.scenes.front().get();
            if (r.activeScene) Reg().activeChanged.Invoke(scene, r.activeScene);
        }
        Reg().unloaded.Invoke(scene);
        r.deadScenes.push_back(std::move(owned));
    }

    static Scene* Activate(const std::string& name, bool additive) {
        detail::Runtime& r = detail::R();
        auto builder = Reg().builders.find(name);
        // The name was checked when the load was asked for, but ClearRegistry may have run since.
        if (builder == Reg().builders.end()) return nullptr;
        if (!additive) {
            // UnloadScene erases from r.scenes, hence the copy. With A active and B beside it,
            // loading C announces A to B, then nothing, then null to C.
            std::vector<Scene*> old;
            for (auto& s : r.scenes) old.push_back(s.get());
            for (Scene* s : old) UnloadScene(s);
        }
        r.scenes.push_back(std::make_unique<Scene>(name, r.nextSceneHandle++));
        Scene* scene = r.scenes.back().get();
        Scene* previousActive = r.activeScene;
        if (!additive || !r.activeScene) r.activeScene = scene;
        {
            Scene* previousTarget = r.buildTarget;
            r.buildTarget = scene;
            // Its end comes after buildTarget is restored and before the scene is marked loaded.
            // So Awake and OnEnable run with isLoaded() false, and a root object they create goes
            // to the restored target or, without one, to the active scene, which need not be this
            // one after an additive load.
            ConstructionScope scope;
            detail::Guarded(nullptr, ("building scene '" + name + "'").c_str(), [&] { builder->second(*scene); });
            r.buildTarget = previousTarget;
        }
        SceneAccess::loaded(*scene) = true;
        if (r.activeScene != previousActive) Reg().activeChanged.Invoke(previousActive, r.activeScene);
        Reg().loaded.Invoke(scene, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
        return scene;
    }
};

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    // A callback given too late is run at once instead of being lost.
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Reg().builders[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return Reg().builders.count(name) > 0; }
void SceneManager::ClearRegistry() { Reg().builders.clear(); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The new entry is at the back. Counting it as fully waited lets it activate as soon as it
    // reaches the front: with 2 frames, min(2 + 1, 2) is 2, which no longer waits.
    if (auto op = LoadSceneAsync(name, mode)) detail::R().sceneLoads.back().framesWaited = Reg().loadFrames;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // What was saved so far goes to the writer's thread now, before the scene's owners go; the
    // frame does not wait for the disk.
    SaveWriter::HandOver();
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because no scene of that name is registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    detail::SceneLoad load;
    load.operation = op;
    load.name = name;
    load.additive = mode == LoadSceneMode::Additive;
    detail::R().sceneLoads.push_back(std::move(load));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("Scene '" + name + "' cannot be unloaded because it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->isLoaded()) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    detail::SceneLoad load;
    load.operation = op;
    load.name = scene->name();
    load.unload = true;
    load.unloadTarget = scene;
    detail::R().sceneLoads.push_back(std::move(load));
    return op;
}

Scene* SceneManager::GetActiveScene() { return detail::EnsureActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    detail::Runtime& r = detail::R();
    // The kept scene is refused. Choosing the scene that is already active succeeds without a
    // signal.
    if (!scene || !scene->isLoaded() || scene == r.keptScene.get()) return false;
    if (scene == r.activeScene) return true;
    Scene* previous = r.activeScene;
    r.activeScene = scene;
    SceneLoading::ActiveChanged(previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // Names need not be unique: the first match wins. A scene still being built is passed over, as
    // it is not marked loaded yet.
    for (auto& s : detail::R().scenes)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(detail::R().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = detail::R().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[index].get();
}

Scene* SceneManager::GetKeptScene() { return detail::R().keptScene.get(); }

// At least 1, because ProcessSceneLoads divides by it.
void SceneManager::SetLoadFrames(int frames) { Reg().loadFrames = std::max(1, frames); }

OwnedSignal<SceneLoading, Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Reg().loaded; }
OwnedSignal<SceneLoading, Scene*>& SceneManager::sceneUnloaded() { return Reg().unloaded; }
OwnedSignal<SceneLoading, Scene*, Scene*>& SceneManager::activeSceneChanged() { return Reg().activeChanged; }

namespace detail {

void ProcessSceneLoads() {
    Runtime& r = R();
    // One operation at a time, in the order asked, as a loader thread would.
    while (!r.sceneLoads.empty()) {
        SceneLoad& load = r.sceneLoads.front();
        if (load.unload) {
            // Moved out and erased before it runs: a callback may queue another operation, and the
            // growing list would leave load dangling.
            SceneLoad done = std::move(load);
            r.sceneLoads.erase(r.sceneLoads.begin());
            // The target may have been unloaded while this waited, so its pointer is compared, not
            // followed. The operation completes either way.
            if (done.unloadTarget && std::any_of(r.scenes.begin(), r.scenes.end(), [&](const auto& s) { return s.get() == done.unloadTarget; }))
                SceneLoading::UnloadScene(done.unloadTarget);
            SceneLoading::Complete(*done.operation, nullptr);
            continue;
        }
        const int frames = Reg().loadFrames;
        load.framesWaited = std::min(load.framesWaited + 1, frames);
        SceneLoading::SetProgress(*load.operation, 0.9f * static_cast<float>(load.framesWaited) / static_cast<float>(frames));
        if (load.framesWaited < frames || !load.operation->allowSceneActivation()) return;
        SceneLoad done = std::move(load);
        r.sceneLoads.erase(r.sceneLoads.begin());
        Scene* scene = SceneLoading::Activate(done.name, done.additive);
        SceneLoading::Complete(*done.operation, scene);
        return;  // the next load starts in the next frame
    }
}

// Unlike UnloadScene this raises no scene signals, and queued operations are dropped without
// completing.
void DestroyAllScenes() {
    Runtime& r = R();
    for (auto& s : r.scenes)
        for (GameObject* root : s->GetRootGameObjects()) Destroy(root);
    if (r.keptScene)
        for (GameObject* root : r.keptScene->GetRootGameObjects()) Destroy(root);
    for (auto& s : r.scenes) r.deadScenes.push_back(std::move(s));
    r.scenes.clear();
    if (r.keptScene) r.deadScenes.push_back(std::move(r.keptScene));
    r.activeScene = nullptr;
    r.sceneLoads.clear();
}

}  // namespace detail

int Scene::rootCount() const {
    int n = 0;
    for (const auto& root : roots_) n += root->IsAlive();
    return n;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& root : roots_)
        if (root->IsAlive()) out.push_back(root.get());
    return out;
}

// Defined here because the header only declares GameObject, and destroying the roots' unique_ptrs
// needs the full type.
Scene::~Scene() = default;

}  // namespace Engine
