/*
 * Builds the tutorials that lead to the first task around the board bar, the bottom bar and the
 * to-do popup, all read once at the call, so they have to be built before it.
 */
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/meta_tutorial_builder.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddMetaTutorials(MainSceneParts& parts) {
    auto* bar = parts.boardBar;
    auto* bottom = parts.bottomBar;
    // The popup has no field read from parts as the bars do; it is searched for by its type.
    auto* list = LastBuiltOnCanvas<MetaGame::TaskSystem::TodoTaskPopup>(parts);
    if (!bar || !bottom || !list)
        Engine::Log::Error("GameScenes: the way to the first task misses a bar or the to-do list");
    Engine::GameObject* tutorials = Engine::GameObject::Create("MetaTutorials");
    MetaTutorialBuilder::Build(tutorials->transform(), bar, bottom, list, TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
