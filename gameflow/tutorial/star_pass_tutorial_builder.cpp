/*
 * Builds a two-step tutorial under the given parent: a tap on the map button, then a tap on a
 * reward card in the window. Both steps come from AddTapStep, which asks for a target when the
 * step begins and again when it shows, so the lambdas here hold Refs and resolve them at that
 * moment. The card finder also stores the card it found in shared state, from which the second
 * step's tap action reads it.
 */
#include "gameflow/tutorial/star_pass_tutorial_builder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "contracts/tutorial/i_star_pass_tutorial_button.h"
#include "contracts/tutorial/i_star_pass_tutorial_card.h"
#include "contracts/tutorial/i_star_pass_tutorial_window.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"

namespace Orvyn::CoreGame {

void StarPassTutorialBuilder::Build(Engine::Transform* parent, IStarPassTutorialButton* button,
                                    IStarPassTutorialWindow* window, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    // A null is only logged here and both steps are still built; a step whose finder returns
    // nullptr stops the tutorial when it shows.
    if (!button || !window) Engine::Log::Warning("StarPassTutorialBuilder: no star pass button or window to point at");
    Tutorial* tutorial = Parts::MakeTutorial(parent, "StarPass", Tutorials::TutorialType::StarPass);
    const Engine::Ref<IStarPassTutorialButton> buttonRef(button);
    TapTutotialStep* open = Parts::AddTapStep(tutorial,
                                              {.name = "StarPass_MapButton",
                                               .target = [buttonRef]() -> Engine::Transform* {
                                                   IStarPassTutorialButton* b = buttonRef.get();
                                                   return b ? b->TutorialTarget() : nullptr;
                                               },
                                               .term = kButtonTerm,
                                               .chatRise = kButtonChatRise},
                                              chat);
    open->SetOnTapAction([buttonRef] {
        if (IStarPassTutorialButton* b = buttonRef.get()) b->OnTutorialTap();
    });

    const Engine::Ref<IStarPassTutorialWindow> windowRef(window);
    // The reward's card: its claim button shows once the window's slot bars have filled, so a
    // tap on the card claims when it can; the claim button's own tap ends the step as well.
    auto shownCard = std::make_shared<Engine::Ref<IStarPassTutorialCard>>();
    // Buttons that already carry the listener below. The finder runs more than once in a normal
    // showing, and without this list each run would add another listener to the same button.
    auto heard = std::make_shared<std::vector<Engine::Ref<Engine::Button>>>();
    // Filled once AddTapStep has returned, since the finder must exist before the step it refers
    // to; the finder first runs when the step starts.
    auto claimRef = std::make_shared<Engine::Ref<TapTutotialStep>>();
    const auto findCard = [windowRef, shownCard, heard, claimRef]() -> Engine::Transform* {
        IStarPassTutorialWindow* shown = windowRef.get();
        IStarPassTutorialCard* card = shown ? shown->TutorialRewardCard() : nullptr;
        *shownCard = card;
        if (!card) return nullptr;
        Engine::Button* button = card->TutorialClaimButton();
        TapTutotialStep* step = claimRef->get();
        if (button && step &&
            std::none_of(heard->begin(), heard->end(), [button](const auto& b) { return b.get() == button; })) {
            heard->emplace_back(button);
            // AddTapStep listens only to a Button on the target object itself, so the claim button
            // gets its own listener. A press while the step still waits to show does not end it.
            button->onClick.AddListener(step, [step] {
                if (step->IsStepActive() && !step->IsWaitingToShow()) step->EndStep();
            });
        }
        return card->TutorialTarget();
    };
    TapTutotialStep* claim = Parts::AddTapStep(
        tutorial,
        {.name = "StarPass_Reward", .target = findCard, .term = kRewardTerm, .chatRise = kChatRise, .lift = false},
        chat);
    *claimRef = claim;
    claim->SetOnTapAction([shownCard] {
        if (IStarPassTutorialCard* card = shownCard->get()) card->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
