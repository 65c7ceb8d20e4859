/*
 * Builds a one-step tutorial whose target and tap action both come from the event screen, which is
 * looked up through the scene services each time instead of being held. AddTapStep runs the finder
 * when the step begins and when it shows; the tap then goes to whichever screen is found at that
 * moment.
 */
#include "gameflow/tutorial/tile_breaker_tutorial_builder.h"

#include "contracts/tutorial/i_tile_breaker_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

ITileBreakerTutorialScreen* EventScreen() { return UI::FindSceneService<ITileBreakerTutorialScreen>(); }

}  // namespace

void TileBreakerTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "TileBreaker", Tutorials::TutorialType::TileBreaker);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "TileBreaker_TapTile",
                                              .target = []() -> Engine::Transform* {
                                                  // With no screen the finder gives nullptr, and the
                                                  // tutorial stops when the step shows.
                                                  const ITileBreakerTutorialScreen* screen = EventScreen();
                                                  return screen ? screen->TutorialTarget() : nullptr;
                                              },
                                              .term = kTapTileTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        // The target is asked for again because it may have gone since the step showed. The step
        // ends either way, as OnTap calls EndStep after this action.
        if (ITileBreakerTutorialScreen* screen = EventScreen(); screen && screen->TutorialTarget())
            screen->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
