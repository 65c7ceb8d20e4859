#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "meta/camera/meta_camera_size_controller.h"
#include "meta/completion/area_completion_popup.h"
#include "meta/completion/completion_prefabs.h"
#include "meta/tasks/task_manager.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The later areas' view, in world units above the map's centre. The home camera's fit starts
// from the controller's size and only widens it (main_scene_meta.cpp), so this is a floor for
// the areas from 14 on: above every fit of a default-size area, so they show zoomed out.
constexpr float kLaterAreasCameraSize = 12.0f;

}  // namespace

void AddCompletion(MainSceneParts& parts, Engine::Camera* camera) {
    MetaGame::AreaCompletionPopup* popup = MetaGame::CompletionPrefabs::BuildAreaCompletionPopup(parts.canvas);
    // After AddTasks: the popup hears the task manager's completed areas.
    auto* tasks = parts.services->GetComponentInChildren<MetaGame::TaskSystem::TaskManager>(true);
    if (popup && tasks) popup->Listen(*tasks);
    if (!camera) return;
    auto* sizes = camera->gameObject()->AddComponent<MetaGame::MetaCameraSizeController>();
    sizes->id = KestrunFramework::ComponentId("MetaCameraSizeController");
    sizes->camera = camera;
    sizes->newCameraSize = kLaterAreasCameraSize;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
