/*
 * Builds a one-step tutorial whose button is found through a function of the race view, and
 * listens to that button so that its own press ends the step as well.
 */
#include "gameflow/tutorial/food_truck_tutorial_builder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

void FoodTruckTutorialBuilder::Build(Engine::Transform* parent, RaceView raceView, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    Tutorial* tutorial = Parts::MakeTutorial(parent, "FoodTruckEvent", Tutorials::TutorialType::FoodTruckEvent);
    // The lookup is written before the step exists, so it reads the step from this shared holder,
    // filled once AddTapStep has returned.
    auto stepRef = std::make_shared<Engine::Ref<TapTutotialStep>>();
    // Buttons already listened to. Lookups that find A, A and then B add one listener to A and one
    // to B; without the list A would get two.
    auto heard = std::make_shared<std::vector<Engine::Ref<Engine::Button>>>();
    const auto findButton = [find = raceView.letsGoButton, stepRef, heard]() -> Engine::Transform* {
        Engine::Button* button = find ? find() : nullptr;
        if (!button) return nullptr;
        TapTutotialStep* step = stepRef->get();
        if (step && std::none_of(heard->begin(), heard->end(), [button](const auto& b) { return b.get() == button; })) {
            heard->emplace_back(button);
            button->onClick.AddListener(step, [step] {
                // The listener outlasts the step, so presses before it shows or after it ends must
                // pass without effect.
                if (step->IsStepActive() && !step->IsWaitingToShow()) step->EndStep();
            });
        }
        return button->transform();
    };
    TapTutotialStep* tap = Parts::AddTapStep(
        tutorial,
        {.name = "FoodTruck_LetsGo", .target = findButton, .term = kLetsGoTerm, .chatRise = kChatRise, .lift = false},
        chat);
    *stepRef = tap;
    tap->SetOnTapAction([onLetsGo = std::move(raceView.onLetsGo)] {
        if (onLetsGo) onLetsGo();
    });
}

}  // namespace Orvyn::CoreGame
