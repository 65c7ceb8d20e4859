/*
 * Turns a restart request into a call on the SceneLoader found in the scene, or an error log when
 * there is none.
 */
#include "gameflow/cloud_sync/cloud_sync_game_bridge.h"

#include "engine/core/log.h"
#include "gameflow/loading/scene_loader.h"

namespace Orvyn::CoreGame {

void CloudSyncSceneRestarter::RestartGame() {
    if (auto* loader = FindOne<SceneLoader>())
        loader->RestartGame();
    else
        Engine::Log::Error("CloudSyncSceneRestarter: no SceneLoader in the library; the game is not restarted");
}

}  // namespace Orvyn::CoreGame
