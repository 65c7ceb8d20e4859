#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace Engine {

class Scene;
// The frame loop's side of scene loading; it alone raises the scene signals.
struct SceneLoading;

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load or unload, advanced by the frame loop.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a load stops at 0.9 and does not activate.
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Called once when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);
    // The scene that was loaded, once done (nullptr for unloads).
    Scene* scene() const { return scene_; }

private:
    friend struct SceneLoading;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// Scenes are built by builders registered under their names. Loads run over frames: the
// progress rises for SetLoadFrames frames, then the builder runs and its objects get their
// creation callbacks in one batch. A single load unloads every other scene except the
// objects kept with DontDestroyOnLoad.
struct SceneManager {
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static void ClearRegistry();

    // Loads in the next frame. An unknown name is logged and nothing happens.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene that holds the objects kept across loads (nullptr until one is kept).
    static Scene* GetKeptScene();

    // Frames a load takes before its scene activates (at least 1; 2 by default).
    static void SetLoadFrames(int frames);

    static OwnedSignal<SceneLoading, Scene*, LoadSceneMode>& sceneLoaded();
    static OwnedSignal<SceneLoading, Scene*>& sceneUnloaded();
    static OwnedSignal<SceneLoading, Scene*, Scene*>& activeSceneChanged();
};

}  // namespace Engine
