/*
 * Builds one tutorial of two tap steps: the energy counter, then the free pack in the popup it
 * opens. BuildForLatePopup makes both steps but aims only the first; AimAtFreePack later gives the
 * second its target, chat and tap action. Build runs the two in a row for a popup that already
 * exists. With a late popup, AimAtFreePack has to run before the second step shows, or that step
 * has nothing to point at.
 */
#include "gameflow/tutorial/out_of_energy_tutorial_builder.h"

#include <string>

#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

namespace {

// Makes an empty child of the target that marks where the bubble goes. With both anchors at the
// parent's middle, the position is an offset from its centre: a drop of 300 gives (0, -300), and
// the mark follows the target when it moves.
Engine::Transform* ChatLocationBelow(Engine::Transform* target) {
    if (!target) return nullptr;
    auto* anchor = Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target);
    auto* rect = static_cast<Engine::RectTransform*>(anchor->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, -OutOfEnergyTutorialBuilder::kChatDrop});
    return anchor->transform();
}

// Steps join the tutorial in the order of the calls, so the counter's step has to be made before
// the free pack's.
TapTutotialStep* MakeStep(Tutorial* tutorial, const std::string& name) {
    auto* object = Engine::GameObject::Create("OutOfEnergy_" + name, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

// Meant to run once per step: each call hooks the lift and the chat onto the step and creates a
// new bubble anchor under the target. A null target is logged and still passed on, so the step
// exists but points at nothing.
void Aim(TapTutotialStep* step, const std::string& name, Engine::Transform* target, const char* term,
         const FtueTutorialBuilder::ChatHooks& chat) {
    if (!target) Engine::Log::Warning("OutOfEnergyTutorialBuilder: no " + name + " to point at");
    step->targetTransform = target;
    FtueTutorialBuilder::LiftWhileShown(step, target);
    FtueTutorialBuilder::ChatWhileShown(step, chat, term, ChatLocationBelow(target));
}

}  // namespace

TapTutotialStep* OutOfEnergyTutorialBuilder::BuildForLatePopup(Engine::Transform* parent, Economy::EnergyView* counter,
                                                              FtueTutorialBuilder::ChatHooks chat) {
    auto* object = Engine::GameObject::Create("OutOfEnergy", parent);
    // Switched off before the component and the steps are added, so the tutorial stays idle until
    // it is started.
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->id = KestrunFramework::ComponentId("OutOFEnergyTutorial");
    tutorial->type = Tutorials::TutorialType::OutOFEnergy;
    tutorial->repeatTime = 1;

    TapTutotialStep* open = MakeStep(tutorial, "EnergyCounter");
    Aim(open, "EnergyCounter", counter ? counter->transform() : nullptr, kCounterTerm, chat);
    const Engine::Ref<Economy::EnergyView> counterRef(counter);
    open->SetOnTapAction([counterRef] {
        if (Economy::EnergyView* view = counterRef.get()) view->OnTutorialClick();
    });
    // Returned without target, chat or tap action; the caller must keep this pointer to hand it to
    // AimAtFreePack.
    return MakeStep(tutorial, "FreeEnergy");
}

void OutOfEnergyTutorialBuilder::AimAtFreePack(TapTutotialStep* take, Economy::EnergyPurchaseView* popup,
                                               const FtueTutorialBuilder::ChatHooks& chat) {
    // A null step is ignored, whereas a null popup or button still aims the step, at nothing, and
    // logs a warning.
    if (!take) return;
    CommonPurchaseSystem::FreePurchaseButton* free = popup ? popup->_tutorialFreeButton.get() : nullptr;
    Aim(take, "FreeEnergy", free ? free->transform() : nullptr, kFreeTerm, chat);
    // The tap goes through the button, as the player's own would: the popup handed it the pack
    // when it showed the button for the tutorial.
    const Engine::Ref<CommonPurchaseSystem::FreePurchaseButton> freeRef(free);
    take->SetOnTapAction([freeRef] {
        if (CommonPurchaseSystem::FreePurchaseButton* button = freeRef.get()) button->OnButtonClick();
    });
}

Tutorial* OutOfEnergyTutorialBuilder::Build(Engine::Transform* parent, Economy::EnergyView* counter,
                                            Economy::EnergyPurchaseView* popup, FtueTutorialBuilder::ChatHooks chat) {
    TapTutotialStep* take = BuildForLatePopup(parent, counter, chat);
    AimAtFreePack(take, popup, chat);
    // The step's parent is the tutorial's own object, because MakeStep creates each step under it;
    // that is how the tutorial is reached from the step.
    return take->transform()->parent()->gameObject()->GetComponent<Tutorial>();
}

}  // namespace Orvyn::CoreGame
