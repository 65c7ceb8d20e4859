#include "gameflow/tutorial/hot_plate_tutorial_builder.h"

#include "contracts/tutorial/i_hot_plate_tutorial_screen.h"
#include "engine/scene/transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

IHotPlateTutorialScreen* StartPopup() { return UI::FindSceneService<IHotPlateTutorialScreen>(); }

}  // namespace

void HotPlateTutorialBuilder::Build(Engine::Transform* parent, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "HotPlate", Tutorials::TutorialType::HotPlate);
    TapTutotialStep* tap = Parts::AddTapStep(tutorial,
                                             {.name = "HotPlate_Free",
                                              .target = []() -> Engine::Transform* {
                                                  const IHotPlateTutorialScreen* popup = StartPopup();
                                                  return popup ? popup->TutorialTarget() : nullptr;
                                              },
                                              .term = kFreeTerm,
                                              .chatRise = kChatRise,
                                              .lift = false},
                                             chat);
    tap->SetOnTapAction([] {
        if (IHotPlateTutorialScreen* popup = StartPopup(); popup && popup->TutorialTarget()) popup->OnTutorialTap();
    });
}

}  // namespace Orvyn::CoreGame
