/*
 * Assembles a tutorial of a single tap step under the given parent. The step finds its target
 * through the popup's goButton callback and answers a tap with the popup's onGo.
 */
#include "gameflow/tutorial/balloon_rise_tutorial_builder.h"

#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

void BalloonRiseTutorialBuilder::Build(Engine::Transform* parent, Popup popup, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "BalloonRiseEvent", Tutorials::TutorialType::BalloonRiseEvent);
    // Holds its own copy of the finder, because the popup argument is gone by the time the step
    // shows. A missing finder or button gives no target.
    const auto findButton = [find = popup.goButton]() -> Engine::Transform* {
        Engine::Button* button = find ? find() : nullptr;
        return button ? button->transform() : nullptr;
    };
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "BalloonRise_Go",
                                              .target = findButton,
                                              .term = kGoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false,
                                              .delay = kStepDelay},
                                             chat);
    // The check matters because calling an empty std::function throws.
    tap->SetOnTapAction([onGo = std::move(popup.onGo)] {
        if (onGo) onGo();
    });
}

}  // namespace Orvyn::CoreGame
