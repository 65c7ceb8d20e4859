/*
 * Raises the gift view's canvas and its effect renderers to the tutorial's sorting layer, and
 * returns them on restore. SetLayer records what it touched in canvas_, effects_ and the two
 * backups, and RestoreSortingLayer works from these records, so it does nothing without a lift
 * before it.
 */
#include "gameflow/tutorial_visuals/reward_stack_layer_controller.h"

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/world/renderer.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

void RewardStackLayerController::SetLayer() {
    if (lifted_) {
        Engine::Log::Warning("RewardStackLayerController.SetLayer: the reward stack is lifted already");
        return;
    }
    ICharacterGiftStack* gift = _giftView.get();
    if (!gift) gift = UI::FindSceneService<ICharacterGiftStack>();
    if (!gift) return;
    // Keeps the view found in the scene, so the restore releases the same gift that was held.
    _giftView = gift;
    gift->SetInteractable(false);
    canvas_ = gift->orderCanvas();
    if (Engine::Canvas* canvas = canvas_.get()) sortingBackup_.Lift(*canvas, sortingLayerTutorial, sortingOrderTutorial);
    effects_.clear();
    for (Engine::Renderer* renderer : gift->effects()) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayerTutorial);
        // One below the canvas, so the effects draw behind it: 10 with the default order of 11.
        renderer->SetSortingOrder(sortingOrderTutorial - 1);
        effects_.emplace_back(renderer);
    }
    maskSortingOrder_.Close(FindHighlighterMask(TutorialHighliterType::UiHighlighter));
    lifted_ = true;
}

void RewardStackLayerController::RestoreSortingLayer() {
    if (!lifted_) return;
    if (Engine::Canvas* canvas = canvas_.get()) sortingBackup_.Restore(*canvas);
    for (const auto& handle : effects_) {
        if (Engine::Renderer* renderer = handle.get()) {
            // The renderers have no backup of their own: they take the layer saved from the canvas
            // and one order below it, so a saved order of 5 gives 4.
            renderer->SetSortingLayerName(sortingBackup_.sortingLayer);
            renderer->SetSortingOrder(sortingBackup_.sortingOrder - 1);
        }
    }
    effects_.clear();
    canvas_.reset();
    maskSortingOrder_.Restore();
    if (ICharacterGiftStack* gift = _giftView.get()) gift->SetInteractable(true);
    lifted_ = false;
}

}  // namespace Orvyn::CoreGame
