#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial_visuals/tutorial_sorting_lift.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Orvyn::CoreGame {

class ICharacterGiftStack;

// Lifts the character gift (reward stack) view and its particle effects above the dim,
// with its gift button held meanwhile.
class RewardStackLayerController : public KestrunFramework::CustomBehaviour {
public:
    std::string sortingLayerTutorial = "Tutorial";
    int sortingOrderTutorial = 11;
    Engine::Ref<ICharacterGiftStack> _giftView;

    void SetLayer();
    void RestoreSortingLayer();

    bool isLifted() const { return lifted_; }

private:
    Engine::Ref<Engine::Canvas> canvas_;
    std::vector<Engine::Ref<Engine::Renderer>> effects_;
    CanvasSortingBackup sortingBackup_;
    MaskSortingBackup maskSortingOrder_;
    bool lifted_ = false;
};

}  // namespace Orvyn::CoreGame
