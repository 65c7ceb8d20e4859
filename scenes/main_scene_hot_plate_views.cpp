#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/hot_plate/views/hot_plate_views.h"
#include "gameflow/home/home_view.h"
#include "contracts/tutorial/i_hot_plate_tutorial_screen.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The home button in the home screen's left column, below pool party's.
constexpr Engine::Vector2 kButtonPosition{90, -1215};

// Tutorial 25, which the day's automatic opening of the plates screen starts while it is not
// completed: one tap on the start popup's free button (a popup's button, seen through the
// highlighter's cut), which starts the free run. With no start popup shown the tutorial stops
// uncompleted and comes again at the next automatic opening. The English text is under
// assets/localisation/hot_plate/.
constexpr const char* kFreeTerm = "HP_Free";
// The free button sits at the popup's bottom: the bubble goes above it.
constexpr float kChatRise = 300.0f;

IHotPlateTutorialScreen* StartPopup() { return UI::FindSceneService<IHotPlateTutorialScreen>(); }

void BuildTutorial(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "HotPlateFreeRun", Tutorials::TutorialType::HotPlate);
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

}  // namespace

void AddHotPlateViews(MainSceneParts& parts) {
    auto* views = Service<Feature::HotPlate::HotPlateViews>(parts.services, "HotPlateViews");
    Engine::GameObject* tutorials = Engine::GameObject::Create("HotPlateTutorials");
    BuildTutorial(tutorials->transform(), TutorialChatHooks());
    if (!parts.homeView || !parts.canvas) {
        Engine::Log::Error("GameScenes: no home screen or popup canvas; hot plate shows no views");
        return;
    }
    views->homeParent = parts.homeView->transform();
    views->popupParent = parts.canvas;
    views->buttonPosition = kButtonPosition;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
