#include "gameflow/tutorial/ftue_tutorial_builder.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"

namespace Orvyn::CoreGame {

namespace {

TapTutotialStep* AddStep(Tutorial* tutorial, GameplayView* view, const char* button, const char* term,
                         const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(std::string("FTUE_") + button, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    Engine::Transform* target = view ? view->transform()->Find(button) : nullptr;
    if (!target) Engine::Log::Warning(std::string("FtueTutorialBuilder: no ") + button + " on the heads-up bar");
    step->targetTransform = target;
    if (chat.show) {
        Engine::Ref<Engine::Transform> where(target);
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
