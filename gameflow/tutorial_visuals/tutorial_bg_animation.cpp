/*
 * Switches the scene's back handling off on enable and on again on disable, and does nothing when
 * no BackHandler is found.
 */
#include "gameflow/tutorial_visuals/tutorial_bg_animation.h"

#include "ui/reward_popup/scene_services.h"
#include "ui/guards/back_handler.h"

namespace Orvyn::CoreGame {

void TutorialBGAnimation::OnEnable() {
    if (auto* back = UI::FindSceneService<UI::BackHandler>()) back->SetCanBack(false);
}

void TutorialBGAnimation::OnDisable() {
    if (auto* back = UI::FindSceneService<UI::BackHandler>()) back->SetCanBack(true);
}

}  // namespace Orvyn::CoreGame
