/*
 * Builds one tutorial of two tap steps, the event's icon and then the play button. Nothing of the
 * scene is held: each step carries a function that finds its target through the scene services
 * when asked, so the tutorial can be built before the icon or the popup exists.
 */
#include "gameflow/tutorial/dog_rescue_tutorial_builder.h"

#include "contracts/tutorial/i_dog_rescue_tutorial_targets.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

void DogRescueTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial =
        Parts::MakeTutorial(parent, "DogRescuePlayButtonClick", Tutorials::TutorialType::DogRescuePlayButtonClick);
    // The icon is lifted over the dim: the step's tap opens the popup.
    TapTutotialStep* icon = Parts::AddTapStep(tutorial,
                      {.name = "DogRescue_Icon",
                       .target = []() -> Engine::Transform* {
                           const auto* icon = UI::FindSceneService<IDogRescueTutorialIcon>();
                           return icon ? icon->TutorialTarget() : nullptr;
                       },
                       .term = kIconTerm},
                      chat);
    // The icon is looked up again at the tap rather than kept from the target lookup, so one that
    // has gone in between is skipped.
    icon->SetOnTapAction([] {
        if (auto* target = UI::FindSceneService<IDogRescueTutorialIcon>()) target->OnTutorialTap();
    });
    // Has to follow the icon's step, whose tap brings up the popup holding this button.
    Parts::AddTapStep(tutorial,
                      {.name = "DogRescue_Play",
                       .target = []() -> Engine::Transform* {
                           const auto* play = UI::FindSceneService<IDogRescueTutorialPlayButton>();
                           return play ? play->TutorialTarget() : nullptr;
                       },
                       .term = kPlayTerm,
                       .lift = false},
                      chat);
}

}  // namespace Orvyn::CoreGame
