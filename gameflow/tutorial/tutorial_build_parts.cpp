#include "gameflow/tutorial/tutorial_build_parts.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/hold_tutorial_step.h"
#include "gameflow/tutorial/run_time_tutorial_steps.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_input.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

Tutorial* TutorialBuildParts::MakeTutorial(Engine::Transform* parent, const std::string& name,
                                           Tutorials::TutorialType type) {
    return RunTimeTutorialSteps::NewTutorial(parent, name, type);
}

TutorialBuildParts::TargetFinder TutorialBuildParts::Fixed(Engine::Transform* target) {
    return [where = Engine::Ref<Engine::Transform>(target)] { return where.get(); };
}

TapTutotialStep* TutorialBuildParts::AddTapStep(Tutorial* tutorial, const TapStep& wanted,
                                                const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(wanted.name, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = wanted.delay;
    auto* highlight = object->AddComponent<HighlighterSizeController>();
    const Engine::Ref<TapTutotialStep> stepRef(step);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    // Each showing finds its target anew and lifts, cuts out and talks over what it found; the
    // end undoes exactly that.
    auto lifted = std::make_shared<Engine::Ref<TutorialObject>>();
    auto heard = std::make_shared<std::vector<Engine::Ref<Engine::Button>>>();
    auto relay = std::make_shared<Engine::Ref<TutorialHighlighterInput>>();
    const Engine::Ref<Tutorial> tutorialRef(tutorial);
    // A popup's canvas takes touches before the overlay's highlighter does: the player's tap
    // reaches the button itself, which does its own work, and the step ends with it. The press
    // is heard from the step's start on: a player quicker than the hand has done what the step
    // asks, and the step ends before it shows rather than point at a button already used.
    auto hear = [stepRef, heard](Engine::Transform* target) {
        TapTutotialStep* s = stepRef.get();
        Engine::Button* button = target && s ? target->gameObject()->GetComponent<Engine::Button>() : nullptr;
        if (!button) return false;
        const bool known = std::any_of(heard->begin(), heard->end(),
                                       [button](const Engine::Ref<Engine::Button>& b) { return b.get() == button; });
        if (!known) {
            heard->emplace_back(button);
            button->onClick.AddListener(s, [s] {
                if (s->IsStepActive()) s->EndStep();
            });
        }
        return true;
    };
    step->OnStepBegin.Add(step, [hear, wanted] {
        Engine::Transform* target = wanted.target ? wanted.target() : nullptr;
        if (target && target->gameObject()->activeInHierarchy()) hear(target);
    });
    step->OnStartStep.Add(step, [stepRef, tutorialRef, highlightRef, lifted, relay, hear, wanted, show = chat.show] {
        TapTutotialStep* s = stepRef.get();
        if (!s) return;
        Engine::Transform* target = wanted.target ? wanted.target() : nullptr;
        // What the player cannot see is nothing to point at: a popup the player closed while the
        // step waited to show (its button pressed before the hand came) leaves none.
        if (target && !target->gameObject()->activeInHierarchy()) target = nullptr;
        s->SetTargetTransform(target);
        if (!target) {
            Engine::Log::Warning("TutorialBuildParts: " + wanted.name + " finds nothing to point at; the tutorial stops");
            RunTimeTutorialSteps::StopWithoutTarget(s, tutorialRef.get());
            return;
        }
        // Any other drawing of a popup hands its tap to the step as the highlighter would.
        if (!hear(target) && !wanted.lift && !target->gameObject()->GetComponent<TutorialHighlighterInput>()) {
            *relay = target->gameObject()->AddComponent<TutorialHighlighterInput>();
        }
        if (wanted.lift) {
            TutorialObject* lift = RunTimeTutorialSteps::LiftOf(target);
            lift->SetLayer();
            *lifted = lift;
        }
        if (HighlighterSizeController* h = highlightRef.get()) {
            h->SetHighlighterTransform(target);
            // The overlay's units are screen pixels: the cut-out is scaled to the target's size.
            if (const auto box = TutorialScreenSpace::ScreenRectOf(target);
                box && box->width > 0.0f && box->height > 0.0f) {
                h->_width = box->width / TutorialOverlayPrefab::kHighlighterSize;
                h->_height = box->height / TutorialOverlayPrefab::kHighlighterSize;
            }
            h->ActiveHighlighter();
        }
        if (show) show(wanted.term, RunTimeTutorialSteps::ChatAnchorOn(target, wanted.chatRise));
    });
    step->OnEndStep.Add(step, [highlightRef, lifted, relay, hide = chat.hide] {
        if (TutorialHighlighterInput* input = relay->get()) Engine::Destroy(input);
        *relay = {};
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (TutorialObject* l = lifted->get()) l->ResetLayer();
        *lifted = {};
        if (hide) hide();
    });
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

HoldTutorialStep* TutorialBuildParts::AddHoldStep(Tutorial* tutorial, const HoldStep& wanted,
                                                  const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(wanted.name, tutorial->transform());
    auto* step = object->AddComponent<HoldTutorialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = wanted.delay;
    step->holdDuration = wanted.holdSeconds;
    auto* highlight = object->AddComponent<HighlighterSizeController>();
    const Engine::Ref<HoldTutorialStep> stepRef(step);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    const Engine::Ref<Tutorial> tutorialRef(tutorial);
    auto relay = std::make_shared<Engine::Ref<TutorialHighlighterInput>>();
    step->OnStartStep.Add(step, [stepRef, tutorialRef, highlightRef, relay, wanted, show = chat.show] {
        HoldTutorialStep* s = stepRef.get();
        if (!s) return;
        Engine::Transform* target = wanted.target ? wanted.target() : nullptr;
        if (target && !target->gameObject()->activeInHierarchy()) target = nullptr;
        s->SetTargetTransform(target);
        if (!target) {
            Engine::Log::Warning("TutorialBuildParts: " + wanted.name + " finds nothing to point at; the tutorial stops");
            RunTimeTutorialSteps::StopWithoutTarget(s, tutorialRef.get());
            return;
        }
        // The popup's canvas takes the presses before the overlay: the target hands them on.
        if (!target->gameObject()->GetComponent<TutorialHighlighterInput>())
            *relay = target->gameObject()->AddComponent<TutorialHighlighterInput>();
        if (HighlighterSizeController* h = highlightRef.get()) {
            h->SetHighlighterTransform(target);
            if (const auto box = TutorialScreenSpace::ScreenRectOf(target);
                box && box->width > 0.0f && box->height > 0.0f) {
                h->_width = box->width / TutorialOverlayPrefab::kHighlighterSize;
                h->_height = box->height / TutorialOverlayPrefab::kHighlighterSize;
            }
            h->ActiveHighlighter();
        }
        if (show) show(wanted.term, RunTimeTutorialSteps::ChatAnchorOn(target, wanted.chatRise));
    });
    step->OnEndStep.Add(step, [highlightRef, relay, hide = chat.hide] {
        if (TutorialHighlighterInput* input = relay->get()) Engine::Destroy(input);
        *relay = {};
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (hide) hide();
    });
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

}  // namespace Orvyn::CoreGame
