#pragma once

#include <functional>
#include <string>

#include "foundation/component/custom_behaviour.h"
#include "gameflow/loading/scene_names.h"

namespace Orvyn::CoreGame {

// Restarts the game by replacing every scene with the loading scene, which loads the main
// scene again; objects kept across loads stay.
class SceneLoader : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* Loading_Scene = SceneNames::kLoadingScene;

    void RestartGame();
    // Loads the scene as the only one, then frees the assets nobody uses any more and runs
    // the action (when there is one). The follow-up hangs on the load itself, not on this
    // component, because the load replaces the scene this component lives in.
    void LoadAsync(const std::string& sceneName, Action action);
};

}  // namespace Orvyn::CoreGame
