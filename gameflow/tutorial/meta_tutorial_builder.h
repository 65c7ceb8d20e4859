#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Engine {
class Transform;
}

namespace Orvyn::MetaGame::TaskSystem {
class TodoTaskPopup;
}

namespace Orvyn::CoreGame {

class BottomBarView;
class GameplayView;

// The way from the board to the first paid task, which a serve on level 3 starts as one chain:
// ToDo (a tap on the board bar's to-do button, which goes back to the map), then
// ClickOnToDoButtonInMeta (a tap on the map's tasks button, which opens the to-do list), then
// Area (a tap on the pay button of the list's first open task, which pays for it). Area alone
// also comes when the list shows a task the player can afford. Left inactive, like every
// tutorial: the tutorial manager starts them.
struct MetaTutorialBuilder {
    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kTodoTerm = "META_Todo";
    static constexpr const char* kTasksTerm = "META_Tasks";
    static constexpr const char* kAreaTerm = "META_Area";
    // The map's step waits for the curtain between the board and the map to lift.
    static constexpr float kMapStepDelay = 2.0f;
    // The task's step waits for the list to pop its rows in.
    static constexpr float kTaskStepDelay = 0.8f;
    // How far above the tasks button and below the pay button (clear of the list's head) the
    // bubble stands, in canvas units.
    static constexpr float kTasksChatRise = 330.0f;
    static constexpr float kAreaChatRise = -260.0f;

    // A missing bar, button or list is logged and its step points at nothing.
    static void Build(Engine::Transform* parent, GameplayView* gameplayView, BottomBarView* bottomBar,
                      MetaGame::TaskSystem::TodoTaskPopup* todoList, FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
