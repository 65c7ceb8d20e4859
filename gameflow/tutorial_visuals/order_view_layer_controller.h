#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial_visuals/tutorial_sorting_lift.h"

namespace Engine {
class Canvas;
}

namespace Orvyn::CoreGame {

class IBaseOrderView;

// Lifts the first completed order of the order strip above the dim and holds every serve
// button of the strip while it is lifted. The order may be served (and its view destroyed)
// before the restore: the restore then puts back what remains.
class OrderViewLayerController : public KestrunFramework::CustomBehaviour {
public:
    std::string sortingLayerTutorial = "Tutorial";
    int sortingOrderTutorial = 11;
    Engine::Ref<IBaseOrderView> _orderView;

    void SetLayer();
    void RestoreSortingLayer();

    bool isLifted() const { return lifted_; }

private:
    Engine::Ref<Engine::Canvas> canvas_;
    CanvasSortingBackup sortingBackup_;
    MaskSortingBackup maskSortingOrder_;
    bool lifted_ = false;
};

}  // namespace Orvyn::CoreGame
