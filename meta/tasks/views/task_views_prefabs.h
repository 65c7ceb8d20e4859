#pragma once

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "meta/tasks/views/area_unlock_view.h"
#include "meta/tasks/views/new_area_coming_soon_popup.h"
#include "meta/tasks/views/task_view.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::MetaGame::TaskSystem {

// The task system's screens as an editor would have laid them out: the to-do popup (the
// area's name, the progress bar with its percentage and three gift boxes, the scrolling list
// of rows, a close button), its row (the task's picture and text, the cost with the "Leaf"
// icon, the rewards with their icons and "x" counts, the button, the tick), the area unlock
// view (the next area's picture and name, a download button, the download bar with its
// percentage, an unlock button) and the coming-soon popup.
struct TaskViewsPrefabs {
    static constexpr const char* kTodoTaskPopup = "meta/TodoTaskPopup";
    static constexpr const char* kTaskView = "meta/TaskView";
    static constexpr const char* kAreaUnlockView = "meta/AreaUnlockView";
    static constexpr const char* kNewAreaComingSoonPopup = "meta/NewAreaComingSoonPopup";

    static constexpr const char* kLeafIcon = "home/icons/leaf";
    static constexpr const char* kSmallGiftBox = "meta/tasks/giftbox_small";
    static constexpr const char* kMediumGiftBox = "meta/tasks/giftbox_medium";
    static constexpr const char* kLargeGiftBox = "meta/tasks/giftbox_large";
    static constexpr const char* kTick = "meta/tasks/tick";
    static constexpr const char* kTickController = "meta/TaskTick";

    static constexpr Engine::Color kRowColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kGoColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kBarBackColour = UI::Palette::kTrackNavy;
    static constexpr Engine::Color kBarFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kDownloadColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kUnlockColour = UI::Palette::kButtonAmber;

    // The popup's own canvas: above the home screen's top bar (which it raises to one more)
    // and below the leaf shortage popup, which opens over it.
    static constexpr int kTodoCanvasOrder = 25;
    // A row's height; with the list's spacing it makes the step a removal moves the rows by.
    static constexpr float kRowHeight = 220;
    static constexpr float kRowSpacing = TaskView::kRowStep - kRowHeight;
    static constexpr float kProgressBarWidth = 760;
    static constexpr int kRewardSlots = 3;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The views under the parent (a canvas), switched off until shown.
    static TodoTaskPopup* BuildTodoTaskPopup(Engine::Transform* parent);
    static Engine::GameObject* BuildTaskView();
    static AreaUnlockView* BuildAreaUnlockView(Engine::Transform* parent);
    static NewAreaComingSoonPopup* BuildNewAreaComingSoonPopup(Engine::Transform* parent);
};

}  // namespace Orvyn::MetaGame::TaskSystem
