#include "meta/tasks/views/task_views_prefabs.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddTaskViews(MainSceneParts& parts) {
    using namespace MetaGame::TaskSystem;
    TaskViewsPrefabs::Register();
    // The to-do popup carries its own canvas order (above the top bar, below the leaf shortage
    // popup); the unlock view and the coming-soon popup stand on the popup canvas under the
    // curtain the unlock comes down behind.
    TaskViewsPrefabs::BuildTodoTaskPopup(parts.canvas);
    TaskViewsPrefabs::BuildAreaUnlockView(parts.canvas);
    TaskViewsPrefabs::BuildNewAreaComingSoonPopup(parts.canvas);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
