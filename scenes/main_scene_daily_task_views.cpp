#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The tasks' own icon sits in the home overlay's left column beside the star pass's button,
// whose tasks it opens without the pass's window.
constexpr Engine::Vector2 kIconAnchor{0, 1};
constexpr Engine::Vector2 kIconPosition{270, -280};

}  // namespace

void AddDailyTaskViews(MainSceneParts& parts, Engine::GameObject* homeScreen) {
    using namespace Feature::DailyTask;
    DailyTaskViewPrefabs::Register();
    // Both on the popup canvas; the offer after the popup, so that it opens above it from a
    // premium row's prompt.
    DailyTaskViewPrefabs::BuildDailyTaskPopup(parts.canvas);
    DailyTaskViewPrefabs::BuildChefPassOffer(parts.canvas);
    auto* home = homeScreen ? homeScreen->GetComponentInChildren<HomeView>(true) : nullptr;
    if (!home) {
        Engine::Log::Error("GameScenes: no home screen; the daily tasks have no icon");
        return;
    }
    DailyTaskViewPrefabs::BuildIcon(home->transform(), kIconAnchor, kIconPosition);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
