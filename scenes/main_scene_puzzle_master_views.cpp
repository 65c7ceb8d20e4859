#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/puzzle_master/views/puzzle_master_prefabs.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/puzzle_master_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddPuzzleMasterViews(MainSceneParts& parts) {
    using Feature::PuzzleMaster::PuzzleMasterPrefabs;
    // Placed with the scene, inactive, so the library's scan lists them and every walk of the
    // scene's views meets them whether or not the SDK runs a day; the manager shows them.
    if (!parts.canvas) {
        Engine::Log::Error("AddPuzzleMasterViews: no popup canvas; puzzle master shows no views");
        return;
    }
    PuzzleMasterPrefabs::BuildUIRoot(parts.canvas);
    if (HomeView* home = parts.homeView) PuzzleMasterPrefabs::BuildButton(home->transform(), false);
    if (GameplayView* bar = parts.boardBar) PuzzleMasterPrefabs::BuildButton(bar->transform(), true);
    Engine::GameObject* tutorials = Engine::GameObject::Create("PuzzleMasterTutorials");
    PuzzleMasterTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
