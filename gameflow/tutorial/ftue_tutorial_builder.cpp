#include "gameflow/tutorial/ftue_tutorial_builder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

namespace {

// The target draws above the dim while its step shows, and the UI highlighter over it takes
// the tap (the lift closes the highlighter's cut, so only the target itself shows through).
void LiftWhileShown(TapTutotialStep* step, Engine::Transform* target) {
    if (!target) return;
    TutorialObject* lift = target->gameObject()->GetComponent<TutorialObject>();
    if (!lift) lift = target->gameObject()->AddComponent<TutorialObject>();
    lift->sortingLayerTutorial = TutorialOverlayPrefab::kSortingLayer;
    lift->sortingOrderTutorial = TutorialOverlayPrefab::kLiftOrder;
    auto* highlight = step->gameObject()->AddComponent<HighlighterSizeController>();
    highlight->SetHighlighterTransform(target);
    const Engine::Ref<TutorialObject> liftRef(lift);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    const Engine::Ref<Engine::Transform> where(target);
    step->OnStartStep.Add([liftRef, highlightRef, where] {
        if (TutorialObject* l = liftRef.get()) l->SetLayer();
        HighlighterSizeController* h = highlightRef.get();
        if (!h) return;
        // The overlay's units are screen pixels: the cut-out is scaled to the target's size.
        if (const auto box = TutorialScreenSpace::ScreenRectOf(where.get()); box && box->width > 0.0f && box->height > 0.0f) {
            h->_width = box->width / TutorialOverlayPrefab::kHighlighterSize;
            h->_height = box->height / TutorialOverlayPrefab::kHighlighterSize;
        }
        h->ActiveHighlighter();
    });
    step->OnEndStep.Add([liftRef, highlightRef] {
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (TutorialObject* l = liftRef.get()) l->ResetLayer();
    });
}

// The anchor of the bubble while the button's step shows: straight above the button (the
// bubble keeps itself inside the safe area, so near an edge it slides sideways).
Engine::Transform* ChatLocationAbove(Engine::Transform* target) {
    if (!target) return nullptr;
    auto* anchor = Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target);
    auto* rect = static_cast<Engine::RectTransform*>(anchor->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, FtueTutorialBuilder::kChatRise});
    return anchor->transform();
}

TapTutotialStep* AddStep(Tutorial* tutorial, GameplayView* view, const char* button, const char* term,
                         const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(std::string("FTUE_") + button, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    Engine::Transform* target = view ? view->transform()->Find(button) : nullptr;
    if (!target) Engine::Log::Warning(std::string("FtueTutorialBuilder: no ") + button + " on the heads-up bar");
    step->targetTransform = target;
    LiftWhileShown(step, target);
    if (chat.show) {
        Engine::Ref<Engine::Transform> where(ChatLocationAbove(target));
        const std::string text(term);
        auto show = chat.show;
        step->OnStartStep.Add([show, text, where] { show(text, where.get()); });
    }
    if (chat.hide) step->OnEndStep.Add(chat.hide);
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

}  // namespace

Tutorial* FtueTutorialBuilder::Build(Engine::Transform* parent, GameplayView* gameplayView, ChatHooks chat) {
    auto* object = Engine::GameObject::Create("FTUE", parent);
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->id = KestrunFramework::ComponentId("FTUETutorial");
    tutorial->type = Tutorials::TutorialType::FTUE;
    tutorial->repeatTime = 1;
    tutorial->startSaveData = false;
    tutorial->exitSaveData = true;

    AddStep(tutorial, gameplayView, "TodoButton", kTodoTerm, chat);
    AddStep(tutorial, gameplayView, "ShopButton", kShopTerm, chat);
    TapTutotialStep* map = AddStep(tutorial, gameplayView, "MapButton", kMapTerm, chat);
    Engine::Ref<GameplayView> view(gameplayView);
    map->SetOnTapAction([view] {
        if (view) view->OnBackToMapClick();
    });
    return tutorial;
}

}  // namespace Orvyn::CoreGame
