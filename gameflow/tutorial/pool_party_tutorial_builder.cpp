/*
 * Builds a one-step tutorial that points at the target the race screen names and passes the tap
 * back to that screen. The screen is searched for both when the step shows and when it is tapped,
 * so Build can run before any such screen exists.
 */
#include "gameflow/tutorial/pool_party_tutorial_builder.h"

#include "contracts/tutorial/i_pool_party_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

// Goes through the contract interface, so this builder does not depend on the concrete screen
// class.
IPoolPartyTutorialScreen* RaceScreen() { return UI::FindSceneService<IPoolPartyTutorialScreen>(); }

}  // namespace

void PoolPartyTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "PoolPartyInfo", Tutorials::TutorialType::PoolPartyInfo);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "PoolParty_Info",
                                              .target = []() -> Engine::Transform* {
                                                  // Null when there is no screen or it offers no
                                                  // target; both count as nothing to point at.
                                                  const IPoolPartyTutorialScreen* screen = RaceScreen();
                                                  return screen ? screen->TutorialTarget() : nullptr;
                                              },
                                              .term = kInfoTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        // The target is checked again because the screen may have closed or withdrawn it since the
        // step showed; the tap is then dropped.
        if (IPoolPartyTutorialScreen* screen = RaceScreen(); screen && screen->TutorialTarget()) screen->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
