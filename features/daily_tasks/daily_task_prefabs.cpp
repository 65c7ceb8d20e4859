#include "features/daily_tasks/daily_task_prefabs.h"

#include "engine/scene/game_object.h"
#include "foundation/component/component_id.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::DailyTask {

TaskFeedbackToastMessage* DailyTaskPrefabs::BuildProgressToast(Engine::Transform* parent, float lift) {
    using namespace UI::PopupParts;
    // Its left edge on the parent's, so that its own width to the left hides it off the board.
    Engine::GameObject* root = Node("TaskFeedbackToastMessage", parent, {0.0f, 1.0f},
                                    {kToastSize.x * 0.5f, lift + kToastSize.y * 0.5f}, kToastSize);
    Paint(root, kToastColour);
    Engine::GameObject* icon = Node("TaskIcon", root->transform(), {0.0f, 0.5f}, {56.0f, 0.0f}, {72.0f, 72.0f});
    Engine::Image* iconImage = Paint(icon, UI::Palette::kWhite);
    // The texts take the toast's width right of the icon.
    constexpr float kTextLeft = 100.0f;
    constexpr Engine::Vector2 kTextSize{kToastSize.x - kTextLeft - 10.0f, 72.0f};
    constexpr Engine::Vector2 kTextPlace{kTextLeft + kTextSize.x * 0.5f, 0.0f};
    Engine::GameObject* progress = Node("ProgressText", root->transform(), {0.0f, 0.5f}, kTextPlace, kTextSize);
    Engine::Text* progressText = Label(progress, "0/0", 40, {}, LabelLook{kToastTextColour});
    Engine::GameObject* full = Node("FullText", root->transform(), {0.0f, 0.5f}, kTextPlace, kTextSize);
    Engine::Text* fullText = Label(full, kFullText, 32, kFullText, LabelLook{kToastTextColour});
    // One word: shrunk to fit, never broken between its letters.
    fullText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    fullText->SetResizeTextForBestFit(true);
    fullText->SetResizeTextMinSize(20);
    fullText->SetResizeTextMaxSize(32);
    full->SetActive(false);

    auto* toast = root->AddComponent<TaskFeedbackToastMessage>();
    toast->id = KestrunFramework::ComponentId(kProgressToastId);
    toast->_taskIcon = iconImage;
    toast->progressText = progressText;
    toast->fullText = fullText;
    root->SetActive(false);
    return toast;
}

}  // namespace Orvyn::Feature::DailyTask
