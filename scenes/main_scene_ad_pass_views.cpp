#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/views/ad_pass_prefabs.h"
#include "features/ad_pass/views/ad_pass_view.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::AdPass::AdPassPrefabs;

// The map's button heads the home overlay's left column under the star pass's (whose holder
// ends 365 below the top), clear of the long orders' invite icon further down and of the right
// column's buttons.
constexpr Engine::Vector2 kButtonAnchor{0, 1};
constexpr Engine::Vector2 kButtonPosition{90, -470};

}  // namespace

void AddAdPassViews(MainSceneParts& parts) {
    AdPassPrefabs::RegisterTemplates();
    UI::LazyView::Add<Feature::AdPass::AdPassView>(parts.canvas, "AdPassView", [](Engine::Transform* canvas) {
        return UI::LazyView::RootOf(AdPassPrefabs::BuildAdPassView(canvas));
    });
    auto* home = parts.homeView;
    if (!home) {
        Engine::Log::Error("GameScenes: no home screen; the advert pass has no button");
        return;
    }
    AdPassPrefabs::BuildButton(home->transform(), kButtonAnchor, kButtonPosition, home->leftAutoScrollView.get());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
