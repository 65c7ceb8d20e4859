#pragma once

#include "gameflow/tutorial/ftue_tutorial_builder.h"

namespace Orvyn::CoreGame {

class IRaveReviewsTutorialButton;

// The rave reviews' two tutorials, each one tap on the board bar's rave reviews button, which
// opens the round popup: the intro the first time the button shows, the reward claim the first
// time a round is complete. Left inactive, like every tutorial: the button asks the tutorial
// manager for them through the automatic popup queue.
struct HappyCustomerTutorialBuilder {
    // The English texts are under assets/localisation/tutorial/.
    static constexpr const char* kIntroTerm = "HC_Intro";
    static constexpr const char* kClaimTerm = "HC_Claim";

    // A missing button is logged and the steps point at nothing.
    static void Build(Engine::Transform* parent, IRaveReviewsTutorialButton* button,
                      FtueTutorialBuilder::ChatHooks chat = {});
};

}  // namespace Orvyn::CoreGame
