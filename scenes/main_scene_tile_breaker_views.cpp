#include "engine/core/log.h"
#include "features/tile_breaker/views/tile_breaker_views.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The map button in the home screen's right column, below the adverts button.
constexpr Engine::Vector2 kButtonPosition{-90, -1200};

}  // namespace

void AddTileBreakerViews(MainSceneParts& parts) {
    auto* views = Service<Feature::TileBreaker::TileBreakerViews>(parts.services, "TileBreakerViews");
    if (!parts.homeView || !parts.canvas) {
        Engine::Log::Error("GameScenes: no home screen or popup canvas; the tile breaker shows no views");
        return;
    }
    views->homeParent = parts.homeView->transform();
    views->popupParent = parts.canvas;
    views->buttonPosition = kButtonPosition;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
