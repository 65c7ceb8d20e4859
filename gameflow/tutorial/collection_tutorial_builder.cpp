/*
 * Makes two one-step tutorials as inactive objects under a parent and wires them by callbacks. A
 * step is first made bare and then aimed, which gives it a target, a lift, a highlighter and a
 * chat bubble; keeping the two apart lets the pack's step exist before the pack view does. Control
 * comes back through the tap actions and through the pack's opened callback. Aiming adds listeners
 * to the step, so a step is to be aimed once.
 */
#include "gameflow/tutorial/collection_tutorial_builder.h"

#include <string>

#include "contracts/tutorial/i_collection_pack_tutorial_target.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

namespace {

// The anchor is a child of the target, so it moves with it. Both anchors at 0.5 and a zero size
// make it a point: its position is the target's centre plus kChatRise (330) upwards.
Engine::Transform* ChatLocationAbove(Engine::Transform* target) {
    if (!target) return nullptr;
    auto* anchor =
        Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target);
    auto* rect = static_cast<Engine::RectTransform*>(anchor->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, CollectionTutorialBuilder::kChatRise});
    return anchor->transform();
}

Tutorial* MakeTutorial(Engine::Transform* parent, const char* name, Tutorials::TutorialType type) {
    auto* object = Engine::GameObject::Create(name, parent);
    // Deactivated before the component and its steps are added, so the tutorial is never active
    // half built.
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->id = KestrunFramework::ComponentId(std::string(name) + "Tutorial");
    tutorial->type = type;
    tutorial->repeatTime = 1;
    return tutorial;
}

// A step with no target yet: Aim gives it one.
TapTutotialStep* MakeStep(Tutorial* tutorial, const std::string& name) {
    auto* object = Engine::GameObject::Create(name, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

// A null target still leaves a usable step: nothing is lifted or highlighted, but the chat hooks
// are registered and the show hook is called with a null location.
void Aim(TapTutotialStep* step, Engine::Transform* target, const char* term, const FtueTutorialBuilder::ChatHooks& chat) {
    if (!target) Engine::Log::Warning("CollectionTutorialBuilder: no " + step->gameObject()->name() + " to point at");
    step->targetTransform = target;
    FtueTutorialBuilder::LiftWhileShown(step, target);
    FtueTutorialBuilder::ChatWhileShown(step, chat, term, ChatLocationAbove(target));
}

TapTutotialStep* AddStep(Tutorial* tutorial, const std::string& name, Engine::Transform* target, const char* term,
                         const FtueTutorialBuilder::ChatHooks& chat) {
    TapTutotialStep* step = MakeStep(tutorial, name);
    Aim(step, target, term, chat);
    return step;
}

void AddOpenTutorial(Engine::Transform* parent, BottomBarView* bottomBar, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* collection = MakeTutorial(parent, "CollectionOpen", Tutorials::TutorialType::CollectionOpen);
    Engine::GameObject* button = bottomBar ? bottomBar->collectionIcon.get() : nullptr;
    TapTutotialStep* show = AddStep(collection, "CollectionButton", button ? button->transform() : nullptr,
                                    CollectionTutorialBuilder::kOpenTerm, chat);
    const Engine::Ref<BottomBarView> barRef(bottomBar);
    // The Ref is read again at the tap, since the bar may be gone by then; an empty one makes the
    // tap do nothing here.
    show->SetOnTapAction([barRef] {
        if (BottomBarView* bar = barRef.get()) bar->OnCollectionButtonClick();
    });
}

}  // namespace

void CollectionTutorialBuilder::Build(Engine::Transform* parent, ICollectionPackTutorialTarget* packView,
                                      BottomBarView* bottomBar, FtueTutorialBuilder::ChatHooks chat) {
    Tutorial* unlocked =
        MakeTutorial(parent, "CollectionPacketUnlocked", Tutorials::TutorialType::CollectionPacketUnlocked);
    AimAtPack(MakeStep(unlocked, "CollectionPack"), packView, chat);
    AddOpenTutorial(parent, bottomBar, chat);
}

TapTutotialStep* CollectionTutorialBuilder::BuildForLatePack(Engine::Transform* parent, BottomBarView* bottomBar,
                                                             FtueTutorialBuilder::ChatHooks chat) {
    Tutorial* unlocked =
        MakeTutorial(parent, "CollectionPacketUnlocked", Tutorials::TutorialType::CollectionPacketUnlocked);
    // Left without target, chat or tap action, and without a warning: those come with AimAtPack,
    // so the caller has to keep the returned step for it.
    TapTutotialStep* open = MakeStep(unlocked, "CollectionPack");
    AddOpenTutorial(parent, bottomBar, chat);
    return open;
}

void CollectionTutorialBuilder::AimAtPack(TapTutotialStep* open, ICollectionPackTutorialTarget* packView,
                                          const FtueTutorialBuilder::ChatHooks& chat) {
    if (!open) return;
    // With no view the target is null, so Aim logs the step's name; the tap action below is still
    // set and does nothing.
    Aim(open, packView ? packView->TutorialTarget() : nullptr, kPackTerm, chat);
    // The tap opens the pack as the player's own tap on it would.
    const Engine::Ref<ICollectionPackTutorialTarget> packRef(packView);
    open->SetOnTapAction([packRef] {
        if (ICollectionPackTutorialTarget* view = packRef.get()) view->OnTutorialTap();
    });
    // A tap that reaches the pack itself rather than the highlighter opens it all the same; the
    // step ends with it, so the overlay never stays over an opened pack.
    if (packView)
        packView->ListenToPackOpened(open, [open] {
            // The pack may also be opened while this step is not showing, and then there is
            // nothing to end.
            if (open->IsStepActive()) open->EndStep();
        });
}

}  // namespace Orvyn::CoreGame
