#include "meta/tasks/views/area_unlock_view.h"
#include "meta/tasks/views/new_area_coming_soon_popup.h"
#include "meta/tasks/views/task_views_prefabs.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddTaskViews(MainSceneParts& parts) {
    using namespace MetaGame::TaskSystem;
    TaskViewsPrefabs::Register();
    // The to-do popup carries its own canvas order (above the top bar, below the leaf shortage
    // popup); the unlock view and the coming-soon popup stand on the popup canvas under the
    // curtain the unlock comes down behind.
    TaskViewsPrefabs::BuildTodoTaskPopup(parts.canvas);
    // Both made when an area's end first looks them up (see UI::LazyView).
    UI::LazyView::Add<AreaUnlockView>(parts.canvas, "AreaUnlockView", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(TaskViewsPrefabs::BuildAreaUnlockView(c));
    });
    UI::LazyView::Add<NewAreaComingSoonPopup>(parts.canvas, "NewAreaComingSoonPopup", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(TaskViewsPrefabs::BuildNewAreaComingSoonPopup(c));
    });
}

}  // namespace Orvyn::CoreGame::MainSceneContent
