#include "features/daily_tasks/daily_task_view_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddDailyTaskViews(MainSceneParts& parts) {
    using namespace Feature::DailyTask;
    DailyTaskViewPrefabs::Register();
    // Both on the popup canvas; the offer after the popup, so that it opens above it from a
    // premium row's prompt.
    DailyTaskViewPrefabs::BuildDailyTaskPopup(parts.canvas);
    DailyTaskViewPrefabs::BuildChefPassOffer(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
