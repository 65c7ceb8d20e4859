/*
 * Builds a one-step tutorial around the goals popup: the popup names the target, and the tap is
 * handed back to it through its interface. Nothing of the popup is stored here, as both the target
 * lookup and the tap action search the scene when they run.
 */
#include "gameflow/tutorial/puzzle_master_tutorial_builder.h"

#include "contracts/tutorial/i_puzzle_master_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

// Returns null while no popup is found, so each caller has to check before using it.
IPuzzleMasterTutorialScreen* GoalsPopup() { return UI::FindSceneService<IPuzzleMasterTutorialScreen>(); }

}  // namespace

void PuzzleMasterTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "PuzzleMasterInfo", Tutorials::TutorialType::PuzzleMasterInfo);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "PuzzleMaster_Info",
                                              .target = []() -> Engine::Transform* {
                                                  // Asked as the step shows, because the popup need
                                                  // not exist when the tutorial is built.
                                                  const IPuzzleMasterTutorialScreen* popup = GoalsPopup();
                                                  return popup ? popup->TutorialTarget() : nullptr;
                                              },
                                              .term = kInfoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        // Both the popup and its target must still be there, so a tap that comes after the popup
        // has gone opens nothing.
        if (IPuzzleMasterTutorialScreen* popup = GoalsPopup(); popup && popup->TutorialTarget()) popup->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
