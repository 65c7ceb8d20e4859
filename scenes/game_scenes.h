#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "foundation/development/i_development_manager.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Orvyn::CoreGame {

class BottomBarView;
class GameManager;
class GameplayView;
class HomeView;
class StartUpReporter;
class TopView;

// What a main-scene builder has at hand for additions of its own.
struct MainSceneParts {
    Engine::Scene* scene = nullptr;
    // The game manager, not yet awake: its start begins when the scene's components wake.
    GameManager* gameManager = nullptr;
    // The object holding the scene's services.
    Engine::GameObject* services = nullptr;
    // The canvas of the scene's popups.
    Engine::Transform* canvas = nullptr;
    // Tells when the start has arrived on the map screen or the merge board.
    StartUpReporter* reporter = nullptr;
    // The home screen's bars and overlay, found once when it is placed: many builders hang
    // their buttons there, and a walk of the whole home screen for each was a good part of the
    // scene's build (none when the home screen did not build).
    HomeView* homeView = nullptr;
    GameplayView* boardBar = nullptr;
    BottomBarView* bottomBar = nullptr;
    TopView* topBar = nullptr;
};

// How the executable (or a test) sets the scenes up.
struct GameSceneOptions {
    // The build's version number, handed to the developer settings.
    std::int32_t applicationVersion = Foundation::kShippedApplicationVersion;
    // The connectivity gate's address (the platform settings' endpoint).
    std::string connectivityUrl;
    // The base address the SDK's tracker uploads its shared records to.
    std::string trackingUrl;
    // Runs inside the main scene's builder once the game's own objects are placed and
    // before the library scans the scene: what it adds is registered like the rest.
    std::function<void(MainSceneParts&)> extraMainSceneContent;
};

// The game's two scenes as the editor would have saved them, and everything they need
// registered: data-asset classes, reward handler classes and templates.
//
// The loading scene holds the loading view and the developer settings (kept across scenes
// from the first start on); the loading view loads the main scene beside itself. The main
// scene holds the game manager with the merge-board template, every manager and view of
// the game that exists so far, and its component library.
struct GameScenes {
    using Options = GameSceneOptions;

    // The merge-board root template, at the address the asset loader serves it under.
    static const char* BoardTemplateAddress();

    // Registers both scenes (replacing earlier registrations), the templates and the
    // classes. Call once before the first scene loads; a repeat re-registers with the new
    // options.
    static void Register(Options options = {});
    // The data-asset and reward handler classes and the templates alone; harmless to repeat.
    static void RegisterTypesAndTemplates();

    static void BuildLoadingScene(Engine::Scene& scene, const Options& options);
    static void BuildMainScene(Engine::Scene& scene, const Options& options);
};

}  // namespace Orvyn::CoreGame
