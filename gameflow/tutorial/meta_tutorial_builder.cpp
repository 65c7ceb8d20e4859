/*
 * Builds three tutorials, each with one tap step, that lead from the merge board through the map
 * to the first open task. Build makes them in the order they play and gives each step a target, a
 * chat term and a tap action. The board and map buttons are found once, at build time, while the
 * task row is looked up as its step shows, because rows exist only after the list fills. Tap
 * actions hold Engine::Ref handles instead of raw pointers and check them before use.
 */
#include "gameflow/tutorial/meta_tutorial_builder.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "meta/tasks/views/task_view.h"
#include "meta/tasks/views/todo_task_popup.h"

namespace Orvyn::CoreGame {

namespace {

using MetaGame::TaskSystem::TaskView;
using MetaGame::TaskSystem::TodoTaskPopup;

// The first row of the list whose pay button shows: the task the player pays for next.
TaskView* FirstOpenTask(const TodoTaskPopup* list) {
    // A missing list gives the same null result as a list with no payable row, so callers need
    // only one check.
    if (!list) return nullptr;
    // Order matters: the first match wins. If the first two rows hide their buttons and the third
    // shows one, the third is returned; a null row is passed over.
    for (const auto& row : list->TaskViews())
        if (row && row->gameObject()->activeInHierarchy() && row->taskButton() &&
            row->taskButton()->gameObject()->activeInHierarchy())
            return row.get();
    return nullptr;
}

// Looks up a child by name and logs when it is not there. A null parent takes the same path, so a
// missing bar and a missing button both end in one warning and a null target; the last argument
// only completes that message.
Engine::Transform* Named(Engine::Transform* under, const char* name, const char* what) {
    Engine::Transform* found = under ? under->Find(name) : nullptr;
    if (!found) Engine::Log::Warning(std::string("MetaTutorialBuilder: no ") + name + " on " + what);
    return found;
}

}  // namespace

void MetaTutorialBuilder::Build(Engine::Transform* parent, GameplayView* gameplayView, BottomBarView* bottomBar,
                                TodoTaskPopup* todoList, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;

    Tutorial* todo = Parts::MakeTutorial(parent, "ToDo", Tutorials::TutorialType::ToDo);
    Engine::Transform* todoButton =
        Named(gameplayView ? gameplayView->transform() : nullptr, "TodoButton", "the merge-board bar");
    TapTutotialStep* back = Parts::AddTapStep(
        todo, {.name = "ToDo_TodoButton", .target = Parts::Fixed(todoButton), .term = kTodoTerm}, chat);
    // The tasks are on the map: the tap goes back there, where the next tutorial shows the way.
    const Engine::Ref<GameplayView> bar(gameplayView);
    // The action captures a Ref, since it runs long after Build has returned; if the view cannot
    // be reached by then, the tap does nothing beyond ending the step.
    back->SetOnTapAction([bar] {
        if (GameplayView* view = bar.get()) view->OnBackToMapClick();
    });

    Tutorial* tasks =
        Parts::MakeTutorial(parent, "ClickOnToDoButtonInMeta", Tutorials::TutorialType::ClickOnToDoButtonInMeta);
    Engine::Transform* tasksButton =
        Named(bottomBar ? bottomBar->transform() : nullptr, "TasksButton", "the map screen's bottom bar");
    TapTutotialStep* open = Parts::AddTapStep(tasks,
                                              {.name = "ClickOnToDoButtonInMeta_TasksButton",
                                               .target = Parts::Fixed(tasksButton),
                                               .term = kTasksTerm,
                                               .chatRise = kTasksChatRise,
                                               .delay = kMapStepDelay},
                                              chat);
    const Engine::Ref<BottomBarView> bottom(bottomBar);
    open->SetOnTapAction([bottom] {
        if (BottomBarView* view = bottom.get()) view->OnTaskButtonClicked();
    });

    Tutorial* area = Parts::MakeTutorial(parent, "Area", Tutorials::TutorialType::Area);
    if (!todoList) Engine::Log::Warning("MetaTutorialBuilder: no to-do list; the task's step points at nothing");
    // Shared by the two lambdas below: the target lookup writes the row it chose and the tap
    // action reads it. The tap therefore pays for the row the hand pointed at, even if another row
    // has become the first open one in between.
    const Engine::Ref<TodoTaskPopup> list(todoList);
    // The rows are made when the list fills, so the row is the one open when the step shows.
    auto shownRow = std::make_shared<Engine::Ref<TaskView>>();
    TapTutotialStep* pay = Parts::AddTapStep(area,
                                             {.name = "Area_TaskButton",
                                              .target = [list, shownRow]() -> Engine::Transform* {
                                                  // Stored even when null, so a showing that finds no
                                                  // row also clears the row of an earlier showing.
                                                  TaskView* row = FirstOpenTask(list.get());
                                                  *shownRow = row;
                                                  return row ? row->taskButton() : nullptr;
                                              },
                                              .term = kAreaTerm,
                                              .chatRise = kAreaChatRise,
                                              .lift = false,
                                              .delay = kTaskStepDelay},
                                             chat);
    pay->SetOnTapAction([shownRow] {
        if (TaskView* row = shownRow->get()) row->OnTaskStartClick();
    });
}

}  // namespace Orvyn::CoreGame
