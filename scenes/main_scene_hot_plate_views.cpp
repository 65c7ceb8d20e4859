#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/hot_plate/views/hot_plate_views.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/hot_plate_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The home button in the home screen's left column, below pool party's.
constexpr Engine::Vector2 kButtonPosition{90, -1215};

}  // namespace

void AddHotPlateViews(MainSceneParts& parts) {
    auto* views = Service<Feature::HotPlate::HotPlateViews>(parts.services, "HotPlateViews");
    Engine::GameObject* tutorials = Engine::GameObject::Create("HotPlateTutorials");
    HotPlateTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
    if (!parts.homeView || !parts.canvas) {
        Engine::Log::Error("GameScenes: no home screen or popup canvas; hot plate shows no views");
        return;
    }
    views->homeParent = parts.homeView->transform();
    views->popupParent = parts.canvas;
    views->buttonPosition = kButtonPosition;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
