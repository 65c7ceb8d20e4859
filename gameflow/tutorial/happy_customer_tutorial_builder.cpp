#include "gameflow/tutorial/happy_customer_tutorial_builder.h"

#include <string>

#include "contracts/tutorial/i_rave_reviews_tutorial_button.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

namespace {

Engine::Transform* ChatLocationAbove(Engine::Transform* target) {
    if (!target) return nullptr;
    auto* anchor =
        Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target);
    auto* rect = static_cast<Engine::RectTransform*>(anchor->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, FtueTutorialBuilder::kChatRise});
    return anchor->transform();
}

void BuildOne(Engine::Transform* parent, const char* name, Tutorials::TutorialType type, const char* term,
              IRaveReviewsTutorialButton* button, const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->id = KestrunFramework::ComponentId(std::string(name) + "Tutorial");
    tutorial->type = type;
    tutorial->repeatTime = 1;

    Engine::Transform* target = button ? button->TutorialTarget() : nullptr;
    if (!target) Engine::Log::Warning("HappyCustomerTutorialBuilder: no rave reviews button to point at");
    auto* stepObject = Engine::GameObject::Create(std::string(name) + "_Button", object->transform());
    auto* step = stepObject->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    step->targetTransform = target;
    FtueTutorialBuilder::LiftWhileShown(step, target);
    FtueTutorialBuilder::ChatWhileShown(step, chat, term, ChatLocationAbove(target));
    const Engine::Ref<IRaveReviewsTutorialButton> buttonRef(button);
    step->SetOnTapAction([buttonRef] {
        if (IRaveReviewsTutorialButton* tapped = buttonRef.get()) tapped->OnTutorialTap();
    });
    tutorial->tutorialSteps.emplace_back(step);
}

}  // namespace

void HappyCustomerTutorialBuilder::Build(Engine::Transform* parent, IRaveReviewsTutorialButton* button,
                                         FtueTutorialBuilder::ChatHooks chat) {
    BuildOne(parent, "HappyCustomerIntro", Tutorials::TutorialType::HappyCustomerIntro, kIntroTerm, button, chat);
    BuildOne(parent, "HappyCustomerRewardClaim", Tutorials::TutorialType::HappyCustomerRewardClaim, kClaimTerm, button,
             chat);
}

}  // namespace Orvyn::CoreGame
