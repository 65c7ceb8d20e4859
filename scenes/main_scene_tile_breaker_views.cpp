#include "engine/core/log.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"
#include "features/tile_breaker/views/tile_breaker_views.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/tile_breaker_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The map button in the home screen's right column, below the adverts button.
constexpr Engine::Vector2 kButtonPosition{-90, -1200};
// The board icon in the board's top left column, below pool party's.
constexpr Engine::Vector2 kCoreIconPosition{105, -860};

}  // namespace

void AddTileBreakerToBoard(Engine::GameObject& root) {
    // On a screen canvas of its own over the board and its bars, under the popups.
    Engine::GameObject* canvas = MakeCanvas("TileBreakerIconCanvas", kPopupCanvasOrder - 2);
    canvas->transform()->SetParent(root.transform(), false);
    Feature::TileBreaker::TileBreakerPrefabs::BuildCoreIcon(canvas->transform(), kCoreIconPosition);
}

void AddTileBreakerViews(MainSceneParts& parts) {
    auto* views = Service<Feature::TileBreaker::TileBreakerViews>(parts.services, "TileBreakerViews");
    if (!parts.homeView || !parts.canvas) {
        Engine::Log::Error("GameScenes: no home screen or popup canvas; the tile breaker shows no views");
        return;
    }
    views->homeParent = parts.homeView->transform();
    views->popupParent = parts.canvas;
    views->buttonPosition = kButtonPosition;
    Engine::GameObject* tutorials = Engine::GameObject::Create("TileBreakerTutorials");
    TileBreakerTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
