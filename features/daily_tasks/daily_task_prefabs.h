#pragma once

#include "contracts/seams/progress_toast.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/transform.h"
#include "ui/helpers/palette.h"
#include "ui/toasts/task_feedback_toast_message.h"

namespace Orvyn::Feature::DailyTask {

// The daily tasks' pieces as an editor would have laid them out: the progress toast that
// slides in at the left edge of the merge board.
struct DailyTaskPrefabs {
    // The toast's identifier, which the daily task manager finds it by.
    static constexpr const char* kProgressToastId = CoreGame::kProgressToastId;
    static constexpr const char* kFullText = "Complete!";
    static constexpr Engine::Color kToastColour = UI::Palette::kPanelCream;
    static constexpr Engine::Color kToastTextColour = UI::Palette::kText;
    static constexpr Engine::Vector2 kToastSize{300.0f, 96.0f};

    // The toast under the parent (the board bar), switched off until a message comes; at the
    // parent's left edge, `lift` above its top.
    static TaskFeedbackToastMessage* BuildProgressToast(Engine::Transform* parent, float lift);
};

}  // namespace Orvyn::Feature::DailyTask
