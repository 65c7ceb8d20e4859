#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/puzzle_master/views/puzzle_master_prefabs.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/puzzle_master_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

void AddPuzzleMasterViews(MainSceneParts& parts) {
    using Feature::PuzzleMaster::PuzzleMasterPrefabs;
    // A slot with the scene, made when first looked up (see UI::LazyView): the walks of the
    // scene's views make it whether or not the SDK runs a day; the manager shows them.
    if (!parts.canvas) {
        Engine::Log::Error("AddPuzzleMasterViews: no popup canvas; puzzle master shows no views");
        return;
    }
    UI::LazyView::Add(parts.canvas, "PuzzleMasterUIRoot", PuzzleMasterPrefabs::UIRootViews(),
                      &PuzzleMasterPrefabs::BuildUIRoot);
    if (HomeView* home = parts.homeView) PuzzleMasterPrefabs::BuildButton(home->transform(), false);
    if (GameplayView* bar = parts.boardBar) PuzzleMasterPrefabs::BuildButton(bar->transform(), true);
    Engine::GameObject* tutorials = Engine::GameObject::Create("PuzzleMasterTutorials");
    PuzzleMasterTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
