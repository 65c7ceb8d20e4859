// Kept apart from the board's headers: the order strip's and the gift stack's seams are
// declared beside the tutorial's own board seams, whose names the board's classes share.
#include "board/guidance/nudge_view_targets.h"

#include <vector>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame::NudgeViewTargets {

Engine::Transform* FirstOrderCompleteButton() {
    const IGameOrderStrip* strip = UI::FindSceneService<IGameOrderStrip>();
    if (!strip) return nullptr;
    // Only the first card counts: the order the player is meant to serve next.
    const std::vector<IBaseOrderView*> views = strip->orderViews();
    if (views.empty() || !views.front() || !views.front()->IsOrderComplete()) return nullptr;
    return views.front()->CompleteButtonTransform();
}

Engine::Transform* GiftStack() {
    auto* stack = dynamic_cast<Engine::Component*>(UI::FindSceneService<ICharacterGiftStack>());
    if (!stack || !stack->gameObject()->activeInHierarchy()) return nullptr;
    return stack->transform();
}

}  // namespace Orvyn::CoreGame::NudgeViewTargets
