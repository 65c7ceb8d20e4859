/*
 * Puts a chat bubble at a target's screen point and then brings it back inside the safe area.
 * ActivateChatView sets the term, switches the bubble on, starts its idle animation and moves it,
 * and only then calls KeepInsideSafeArea, which measures the bubble as it stands. All comparisons
 * are made in screen coordinates; TutorialScreenSpace turns them back into a world position for
 * the bubble.
 */
#include "gameflow/tutorial_visuals/chat_description_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "ui/reward_popup/scene_services.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"
#include "ui/guards/safe_area.h"

namespace Orvyn::CoreGame {

TutorialChatView* ChatDescriptionController::View() const {
    if (TutorialChatView* view = chatView.get()) return view;
    const auto* handler = UI::FindSceneService<TutorialElementHandler>();
    return handler ? handler->tutorialChatView.get() : nullptr;
}

void ChatDescriptionController::ActivateChatView() {
    TutorialChatView* view = View();
    if (!view) {
        Engine::Log::Warning("ChatDescriptionController: no chat view");
        return;
    }
    view->SetChatText(description);
    view->gameObject()->SetActive(true);
    view->PlayIdelAnimation();
    Engine::Transform* own = view->transform();
    // The target gives only the screen point, the bubble keeps its own depth. With no screen point
    // the bubble stays where it was and is still fitted below.
    if (const auto screen = TutorialScreenSpace::ScreenPointOf(_dialogueLocation.get())) {
        if (const auto world = TutorialScreenSpace::ScreenToWorldOf(own, *screen, own->position().z)) own->SetPosition(*world);
    }
    KeepInsideSafeArea(*view);
}

void ChatDescriptionController::DeactivateChatView() {
    if (TutorialChatView* view = View()) view->gameObject()->SetActive(false);
}

namespace {

// The bubble with what it carries: the guide's portrait stands out past the bubble's edge
// and must stay on the screen too.
std::optional<Engine::Rect> DrawnBoxOf(Engine::Transform* own) {
    std::optional<Engine::Rect> box = TutorialScreenSpace::ScreenRectOf(own);
    if (!box) return box;
    for (const Engine::Graphic* graphic : own->gameObject()->GetComponentsInChildren<Engine::Graphic>(false)) {
        const auto part = TutorialScreenSpace::ScreenRectOf(graphic->transform());
        // An empty part draws nothing, yet its corner would still stretch the box.
        if (!part || part->width <= 0.0f || part->height <= 0.0f) continue;
        box = Engine::Rect::MinMaxRect(std::min(box->xMin(), part->xMin()), std::min(box->yMin(), part->yMin()),
                                       std::max(box->xMax(), part->xMax()), std::max(box->yMax(), part->yMax()));
    }
    return box;
}

}  // namespace

void ChatDescriptionController::KeepInsideSafeArea(TutorialChatView& view) {
    Engine::Transform* own = view.transform();
    const UI::SafeArea* safeArea = view.safeArea.get();
    const Engine::RectTransform* panel = safeArea ? safeArea->panelRect.get() : nullptr;
    const auto area = panel ? TutorialScreenSpace::ScreenRectOf(panel) : std::optional<Engine::Rect>(Engine::Screen::safeArea());
    if (!area || area->width <= 0.0f || area->height <= 0.0f) return;

    // Back to full size first: the same bubble may still carry the shrink of an earlier showing,
    // and the box must be measured without it.
    own->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto box = DrawnBoxOf(own);
    if (!box || box->width <= 0.0f || box->height <= 0.0f) return;
    if (box->width > area->width || box->height > area->height) {
        // The smaller ratio fits both sides: a box of 1250 x 900 in an area of 1000 x 1800 gives
        // min(0.8, 2, 1) = 0.8.
        const float s = std::min({area->width / box->width, area->height / box->height, 1.0f});
        own->SetLocalScale({s, s, 1.0f});
        // Scaling moves the edges as well as the size, so the old box no longer tells where the
        // bubble is.
        box = DrawnBoxOf(own);
        if (!box) return;
    }
    const float halfW = box->width * 0.5f, halfH = box->height * 0.5f;
    const float cx = box->x + halfW, cy = box->y + halfH;
    // Clamps the box's centre: in an area from 0 to 1000, a box 400 wide centred at 900 may lie
    // between 200 and 800, so it goes to 800. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    const float x = std::clamp(cx, area->xMin() + halfW, std::max(area->xMin() + halfW, area->xMax() - halfW));
    const float y = std::clamp(cy, area->yMin() + halfH, std::max(area->yMin() + halfH, area->yMax() - halfH));
    if (x == cx && y == cy) return;
    const auto screen = TutorialScreenSpace::ScreenPointOf(own);
    if (!screen) return;
    // The bubble's own point need not be the centre of its box, so it is shifted by the centre's
    // correction (-100 in the case above) and not set to the centre.
    const Engine::Vector3 moved(screen->x + (x - cx), screen->y + (y - cy), screen->z);
    if (const auto world = TutorialScreenSpace::ScreenToWorldOf(own, moved, own->position().z)) own->SetPosition(*world);
}

}  // namespace Orvyn::CoreGame
