#pragma once

namespace Orvyn::CoreGame {

// The game's two scenes. The loading scene holds only the loading view; the main scene holds
// the game manager and every other component.
struct SceneNames {
    static constexpr const char* kLoadingScene = "Loading Scene";
    static constexpr const char* kMainScene = "MainScene";
};

}  // namespace Orvyn::CoreGame
