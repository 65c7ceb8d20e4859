/*
 * Makes tutorials and steps whose targets are found only when a step shows. AddTap and
 * AddNonIntrusiveTap hook a start handler that runs the lookup, stores the target on the step and
 * shows the chat, and an end handler that undoes it. For tap steps, a shared Shown record carries
 * the target, the lift and the tapping flag between these handlers and the target's own button.
 * When no visible target is found, the tutorial is stopped one frame later through the
 * TutorialManager.
 */
#include "gameflow/tutorial/run_time_tutorial_steps.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

namespace {

// What one showing of a step found and changed, undone when the step ends.
struct Shown {
    Engine::Ref<Engine::Transform> target;
    // Set only when the step lifts its target; the end handler resets the layer through it.
    Engine::Ref<TutorialObject> lift;
    // Set while the step's own tap action runs, whose press of the target must not end the
    // step a second time.
    bool tapping = false;
};

// The cut-out over the target, in the overlay's screen pixels.
void SizeHighlighter(HighlighterSizeController& highlight, Engine::Transform* target) {
    // The size is a ratio to the overlay's base size: a target twice as wide as kHighlighterSize
    // gets a _width of 2. A target with no box, or an empty one, leaves the previous width and
    // height as they were.
    highlight.SetHighlighterTransform(target);
    if (const auto box = TutorialScreenSpace::ScreenRectOf(target); box && box->width > 0.0f && box->height > 0.0f) {
        highlight._width = box->width / TutorialOverlayPrefab::kHighlighterSize;
        highlight._height = box->height / TutorialOverlayPrefab::kHighlighterSize;
    }
}

// An empty lookup, a null result and an inactive target all end as null with one warning, so the
// start handlers have a single failure case to deal with.
Engine::Transform* FindLogged(const RunTimeTutorialSteps::Find& find, const std::string& name) {
    Engine::Transform* target = find ? find() : nullptr;
    // What the player cannot see is nothing to point at.
    if (target && !target->gameObject()->activeInHierarchy()) target = nullptr;
    if (!target) Engine::Log::Warning("RunTimeTutorialSteps: no target for the step " + name + "; the tutorial stops");
    return target;
}

// Waits a frame because the request comes from inside the step's start handler; stopping there
// would pull the tutorial down while its step is still starting. The tutorial is held by Ref and
// checked after the wait, as it may be gone by then.
Engine::Routine StopOnTheNextFrame(Engine::Ref<Tutorial> tutorial) {
    co_await Engine::NextFrame{};
    Tutorial* stopped = tutorial.get();
    if (!stopped) co_return;
    if (auto* manager = KestrunFramework::CustomBehaviour::FindOneInLibrary<TutorialManager>())
        manager->StopTutorialForcefully(stopped->type);
}

}  // namespace

// The routine runs on the step, so the step has to be alive to start it; if either argument is
// null nothing happens.
void RunTimeTutorialSteps::StopWithoutTarget(BaseTutorialStep* step, Tutorial* tutorial) {
    if (step && tutorial) step->StartCoroutine(StopOnTheNextFrame(Engine::Ref<Tutorial>(tutorial)));
}

Tutorial* RunTimeTutorialSteps::NewTutorial(Engine::Transform* parent, const std::string& name,
                                            Tutorials::TutorialType type) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    // The id is built from the name: "FirstOrder" gives "FirstOrderTutorial". Renaming a tutorial
    // therefore changes its id too.
    tutorial->id = KestrunFramework::ComponentId(name + "Tutorial");
    tutorial->type = type;
    tutorial->repeatTime = 1;
    return tutorial;
}

// Reuses the component if the target already has one, so repeated showings do not pile up lifts.
// The target must not be null. This only sets the layer and order; the caller applies them with
// SetLayer.
TutorialObject* RunTimeTutorialSteps::LiftOf(Engine::Transform* target) {
    TutorialObject* lift = target->gameObject()->GetComponent<TutorialObject>();
    if (!lift) lift = target->gameObject()->AddComponent<TutorialObject>();
    lift->sortingLayerTutorial = TutorialOverlayPrefab::kSortingLayer;
    lift->sortingOrderTutorial = TutorialOverlayPrefab::kLiftOrder;
    return lift;
}

// Finds or makes the bubble's anchor under the target. An existing anchor is reused but placed
// again each time, so two steps can share a target with different rises. A positive rise puts the
// bubble above the target's centre and a negative one below: -300 gives (0, -300).
Engine::Transform* RunTimeTutorialSteps::ChatAnchorOn(Engine::Transform* target, float rise) {
    if (!target) return nullptr;
    Engine::Transform* anchor = target->Find(FtueTutorialBuilder::kChatLocationName);
    if (!anchor) {
        anchor = Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target)
                     ->transform();
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(anchor)) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, rise});
    } else {
        // An anchor that is no RectTransform has no anchors to centre, so the rise becomes a plain
        // local offset.
        anchor->SetLocalPosition({0.0f, rise, 0.0f});
    }
    return anchor;
}

TapTutotialStep* RunTimeTutorialSteps::AddTap(Tutorial* tutorial, const std::string& name, Find find, Action tap,
                                              const char* term, float chatRise,
                                              const FtueTutorialBuilder::ChatHooks& chat, bool lift) {
    // The step's name carries its tutorial's, so "Serve" under "FirstOrder" becomes
    // "FirstOrder_Serve".
    auto* object = Engine::GameObject::Create(tutorial->gameObject()->name() + "_" + name, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    auto* highlight = object->AddComponent<HighlighterSizeController>();
    // Held by shared pointer because the start, end, tap and button handlers outlive this call and
    // must all see the same record.
    auto shown = std::make_shared<Shown>();
    const Engine::Ref<TapTutotialStep> stepRef(step);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    // The tap step points its hand at targetTransform right after raising OnStartStep.
    const Engine::Ref<Tutorial> tutorialRef(tutorial);
    // The chat hook is copied into the handler, so the caller's ChatHooks may go away after this
    // call. The term is captured as a bare pointer and must stay valid as long as the step; the
    // builders pass constants.
    step->OnStartStep.Add(step, [stepRef, highlightRef, shown, tutorialRef, find = std::move(find), name, lift, term,
                                 chatRise, show = chat.show] {
        Engine::Transform* target = FindLogged(find, name);
        shown->target = target;
        // Assigned even when null, so a failed lookup does not leave the target of an earlier
        // showing on the step.
        if (TapTutotialStep* s = stepRef.get()) s->targetTransform = target;
        if (!target) {
            StopWithoutTarget(stepRef.get(), tutorialRef.get());
            return;
        }
        // A popup's canvas may take touches before the overlay does: the player's tap then
        // reaches the target's button itself, and its press ends the step.
        if (auto* button = target->gameObject()->GetComponent<Engine::Button>()) {
            const Engine::Ref<Engine::Transform> pressed(target);
            button->onClick.AddListener(stepRef.get(), [stepRef, shown, pressed] {
                TapTutotialStep* s = stepRef.get();
                // A player's press arrives with tapping false and ends the step; the press made by
                // the step's own action arrives with it true and is ignored. Comparing targets
                // keeps a listener on a button shown earlier from ending a step that now points
                // elsewhere.
                if (s && s->IsStepActive() && !shown->tapping && shown->target == pressed) s->EndStep();
            });
        }
        if (lift) {
            TutorialObject* lifted = LiftOf(target);
            lifted->SetLayer();
            shown->lift = lifted;
        }
        if (HighlighterSizeController* h = highlightRef.get()) {
            // Sized before it is switched on, so the cut-out does not appear with the measures of
            // the last target.
            SizeHighlighter(*h, target);
            h->ActiveHighlighter();
        }
        if (show && term) show(term, ChatAnchorOn(target, chatRise));
    });
    // Undoes what the start handler did. Each part is checked, so it also works when the step had
    // no target, no lift or no chat.
    step->OnEndStep.Add(step, [highlightRef, shown, hide = chat.hide] {
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (TutorialObject* l = shown->lift.get()) l->ResetLayer();
        shown->lift = nullptr;
        shown->target = nullptr;
        if (hide) hide();
    });
    if (tap)
        step->SetOnTapAction([shown, tap = std::move(tap)] {
            // Raised only around the action, so a press by the player at any other time still
            // counts.
            shown->tapping = true;
            tap();
            shown->tapping = false;
        });
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

// The lighter variant: no lift, no highlighter sizing and no tap action, so it needs no Shown
// record. The step itself removes the hand when it ends.
NonIntrusiveTapTutorialStep* RunTimeTutorialSteps::AddNonIntrusiveTap(Tutorial* tutorial, const std::string& name,
                                                                      Find find, const char* term, float chatRise,
                                                                      const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(tutorial->gameObject()->name() + "_" + name, tutorial->transform());
    auto* step = object->AddComponent<NonIntrusiveTapTutorialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    const Engine::Ref<NonIntrusiveTapTutorialStep> stepRef(step);
    const Engine::Ref<Tutorial> tutorialRef(tutorial);
    step->_onStartStep.Add(step,
                           [stepRef, tutorialRef, find = std::move(find), name, term, chatRise, show = chat.show] {
                               Engine::Transform* target = FindLogged(find, name);
                               // Set within _onStartStep, which the step raises before it shows
                               // its hand, so the hand already gets this target.
                               if (NonIntrusiveTapTutorialStep* s = stepRef.get()) s->_targetTransform = target;
                               if (!target) {
                                   StopWithoutTarget(stepRef.get(), tutorialRef.get());
                                   return;
                               }
                               if (show && term) show(term, ChatAnchorOn(target, chatRise));
                           });
    // Added only when there is a hide hook, so no empty function is ever called at the end of the
    // step.
    if (chat.hide) step->_onEndStep.Add(step, chat.hide);
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

}  // namespace Orvyn::CoreGame
