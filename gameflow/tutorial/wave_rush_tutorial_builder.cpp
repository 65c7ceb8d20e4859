/*
 * Builds two tutorials of one tap step each, one pointing at the event's button and one at a
 * target on its screen. Neither holds a pointer to the scene: the target finders and the tap
 * actions look the service up again whenever they run, so Build can come before the button or the
 * screen exists.
 */
#include "gameflow/tutorial/wave_rush_tutorial_builder.h"

#include "contracts/tutorial/i_wave_rush_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

// A fresh lookup on each call, with null as a normal answer; the callers test for it.
IWaveRushTutorialScreen* RaceScreen() { return UI::FindSceneService<IWaveRushTutorialScreen>(); }
IWaveRushTutorialButton* EventButton() { return UI::FindSceneService<IWaveRushTutorialButton>(); }

}  // namespace

void WaveRushTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    // Two separate tutorials rather than two steps of one, so each has its own type and with it
    // its own saved record and start.
    Tutorial* button = Parts::MakeTutorial(parent, "WaveRush", Tutorials::TutorialType::WaveRush);
    TapTutotialStep* tapButton = Parts::AddTapStep(button,
                                                   {.name = "WaveRush_Button",
                                                    .target = []() -> Engine::Transform* {
                                                        // Runs when the step shows, not during Build. A null
                                                        // result means there is nothing to point at, which
                                                        // stops the tutorial without completing it.
                                                        const IWaveRushTutorialButton* b = EventButton();
                                                        return b ? b->TutorialTarget() : nullptr;
                                                    },
                                                    .term = kButtonTerm,
                                                    .chatRise = kButtonChatRise,
                                                    .lift = false},
                                                   chat);
    tapButton->SetOnTapAction([] {
        // The button is looked up and its target tested again at the tap, because either may have
        // gone since the step was shown; the tap then does nothing here.
        if (IWaveRushTutorialButton* b = EventButton(); b && b->TutorialTarget()) b->OnTutorialButtonClick();
    });

    Tutorial* info = Parts::MakeTutorial(parent, "WaveRushInfo", Tutorials::TutorialType::WaveRushInfo);
    TapTutotialStep* tapInfo = Parts::AddTapStep(info,
                                                 {.name = "WaveRush_Info",
                                                  .target = []() -> Engine::Transform* {
                                                      const IWaveRushTutorialScreen* screen = RaceScreen();
                                                      return screen ? screen->TutorialTarget() : nullptr;
                                                  },
                                                  .term = kInfoTerm,
                                                  .chatRise = kInfoChatRise,
                                                  .lift = false},
                                                 chat);
    tapInfo->SetOnTapAction([] {
        // Same rule as for the button: without a screen, or with a screen that has no target now,
        // the tap is not passed on.
        if (IWaveRushTutorialScreen* screen = RaceScreen(); screen && screen->TutorialTarget()) screen->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
