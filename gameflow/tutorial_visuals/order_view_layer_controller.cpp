/*
 * Raises the first completed order's canvas to the tutorial's sorting layer and puts it back
 * later, with the highlighter mask's sorting changed and restored alongside. SetLayer and
 * RestoreSortingLayer work as a pair through lifted_.
 */
#include "gameflow/tutorial_visuals/order_view_layer_controller.h"

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "gameflow/tutorial_visuals/tutorial_target_finders.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

void OrderViewLayerController::SetLayer() {
    // A second lift would back up the tutorial's own sorting as if it were the original.
    if (lifted_) {
        Engine::Log::Warning("OrderViewLayerController.SetLayer: an order is lifted already");
        return;
    }
    IGameOrderStrip* strip = UI::FindSceneService<IGameOrderStrip>();
    IBaseOrderView* view = TutorialTargets::FirstCompletedOrderView(strip);
    if (!view) return;
    _orderView = view;
    canvas_ = view->canvas();
    if (Engine::Canvas* canvas = canvas_.get()) sortingBackup_.Lift(*canvas, sortingLayerTutorial, sortingOrderTutorial);
    maskSortingOrder_.Close(FindHighlighterMask(TutorialHighliterType::UiHighlighter));
    strip->SetInteractable(false);
    lifted_ = true;
}

void OrderViewLayerController::RestoreSortingLayer() {
    if (lifted_) {
        if (Engine::Canvas* canvas = canvas_.get()) sortingBackup_.Restore(*canvas);
        maskSortingOrder_.Restore();
        canvas_.reset();
        lifted_ = false;
    }
    // Outside the lifted_ check, so the strip is given back even when no order was lifted.
    if (IGameOrderStrip* strip = UI::FindSceneService<IGameOrderStrip>()) strip->SetInteractable(true);
}

}  // namespace Orvyn::CoreGame
