/*
 * Loads a scene in place of the current ones and runs a follow-up once it is in; a restart is that
 * same load with no follow-up.
 */
#include "gameflow/loading/scene_loader.h"

#include <utility>

#include "engine/assets/addressables.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace Orvyn::CoreGame {

void SceneLoader::RestartGame() { LoadAsync(Loading_Scene, nullptr); }

void SceneLoader::LoadAsync(const std::string& sceneName, Action action) {
    auto operation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
    // When the load cannot start, the action is dropped without being run.
    if (!operation) {
        Engine::Log::Error("SceneLoader: the scene '" + sceneName + "' could not be loaded");
        return;
    }
    operation->OnCompleted([action = std::move(action)](Engine::AsyncOperation&) {
        Engine::Addressables::UnloadUnused();
        if (action) action();
    });
}

}  // namespace Orvyn::CoreGame
