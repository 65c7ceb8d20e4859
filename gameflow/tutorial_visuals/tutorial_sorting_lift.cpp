#include "gameflow/tutorial_visuals/tutorial_sorting_lift.h"

#include "engine/ui/canvas.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

void CanvasSortingBackup::Lift(Engine::Canvas& canvas, const std::string& layer, int order) {
    overrideSorting = canvas.overrideSorting();
    // A nested canvas that does not override reports the layer and order of the canvas it
    // draws with; its own values are only read while it overrides, and those are what is put back.
    canvas.SetOverrideSorting(true);
    sortingLayer = canvas.sortingLayerName();
    sortingOrder = canvas.sortingOrder();
    canvas.SetSortingLayerName(layer);
    canvas.SetSortingOrder(order);
}

void CanvasSortingBackup::Restore(Engine::Canvas& canvas) const {
    canvas.SetSortingLayerName(sortingLayer);
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetOverrideSorting(overrideSorting);
}

void MaskSortingBackup::Close(TutorialHighlighterMask* target) {
    mask = target;
    if (!target) return;
    backSortingOrder = target->backSortingOrder;
    target->backSortingOrder = target->frontSortingOrder;
}

void MaskSortingBackup::Restore() {
    if (TutorialHighlighterMask* target = mask.get()) target->backSortingOrder = backSortingOrder;
    mask.reset();
}

TutorialHighlighterMask* FindHighlighterMask(TutorialHighliterType type) {
    const auto* handler = UI::FindSceneService<TutorialElementHandler>();
    return handler ? handler->GetHighlighterTransformByType(type) : nullptr;
}

}  // namespace Orvyn::CoreGame
