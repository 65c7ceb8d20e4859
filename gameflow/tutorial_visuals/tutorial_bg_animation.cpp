#include "gameflow/tutorial_visuals/tutorial_bg_animation.h"

#include "gameflow/tutorial_visuals/tutorial_lookup.h"
#include "ui/guards/back_handler.h"

namespace Orvyn::CoreGame {

void TutorialBGAnimation::OnEnable() {
    if (auto* back = TutorialLookup<UI::BackHandler>()) back->SetCanBack(false);
}

void TutorialBGAnimation::OnDisable() {
    if (auto* back = TutorialLookup<UI::BackHandler>()) back->SetCanBack(true);
}

}  // namespace Orvyn::CoreGame
