/*
 * Tests the curtain shown between screens and the loader that swaps scenes. For the curtain,
 * ShowView keeps an action and runs it when the effect ends, or at once if there is no effect. For
 * the loader, tests step the engine and look at which scenes are loaded, how often the main scene
 * was built and which objects survived. An object belongs to the active scene, so where a loader
 * is created decides when it goes.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "gameflow/loading/scene_loader.h"
#include "gameflow/loading/transition_view.h"
#include "gameflow/loading/loading_scene.h"
#include "ui/animations/pop_up_alpha_animation.h"
#include "ui/views/view_scene.h"

using Orvyn::CoreGame::LoadingView;
using Orvyn::CoreGame::SceneLoader;
using Orvyn::CoreGame::SceneNames;
using Orvyn::CoreGame::TransitionView;

namespace {

class TransitionViewTest : public ViewScene::ViewSceneTest {
protected:
    TransitionView* curtain = nullptr;

    // The effect is optional: without it uiAnimation is left unset, which is the case where
    // showing and hiding finish within the call.
    void Build(bool withEffect) {
        BuildScene([&] {
            curtain = MakeView<TransitionView>("TransitionView");
            if (withEffect) {
                auto* effect = curtain->gameObject()->AddComponent<Orvyn::UI::PopUpAlphaAnimation>();
                effect->ViewObject = curtain->gameObject();
                effect->cg = curtain->gameObject()->AddComponent<Engine::CanvasGroup>();
                effect->_tapBlockerImage = TapBlocker(curtain);
                effect->scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
                curtain->uiAnimation = effect;
            }
        });
    }
};

}  // namespace

// The kept action runs when the curtain is fully shown, not before; showing again with a new
// action runs only the new one.
TEST_F(TransitionViewTest, RunsOnlyTheLatestActionOnceFullyShown) {
    Build(true);
    curtain->ShowView(Callback("first"));
    EXPECT_FALSE(Journaled("first"));
    Frames(40);
    EXPECT_TRUE(Journaled("first"));
    // The action is kept after it has run, which is why the next ShowView has to replace it and
    // not add to it.
    EXPECT_TRUE(curtain->HasAnimationCompleteAction());

    curtain->HideView(Callback("hidden"));
    Frames(40);
    EXPECT_TRUE(Journaled("hidden"));
    EXPECT_FALSE(curtain->gameObject()->activeSelf());

    // Emptied so that the "first" recorded earlier cannot be mistaken for a second run.
    journal.clear();
    curtain->ShowView(Callback("second"));
    Frames(40);
    EXPECT_TRUE(Journaled("second"));
    EXPECT_FALSE(Journaled("first"));
}

TEST_F(TransitionViewTest, WithoutAnEffectTheActionRunsAtOnceAndTheBackKeyLeavesItUp) {
    Build(false);
    int runs = 0;
    curtain->ShowView([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    PressBack();
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    curtain->HideView();
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    // Hiding must not run the action kept from showing.
    EXPECT_EQ(runs, 1);
}

// A restart replaces every scene with the loading scene, whose view loads the main scene
// again; objects kept across loads stay.
class SceneRestartTest : public LoadingSceneTest {};

TEST_F(SceneRestartTest, RestartReplacesTheScenesWithTheLoadingSceneWhichLoadsTheMainSceneAgain) {
    constexpr double kDt = 0.05;
    LoadingView* first = Boot(kDt);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 10; ++i) Engine::Step(kDt);
    ASSERT_TRUE(Loaded(SceneNames::kMainScene));
    ASSERT_EQ(mainBuilds, 1);

    Engine::Scene* main = Engine::SceneManager::GetSceneByName(SceneNames::kMainScene);
    // New objects go into the active scene. The loader is meant to live in the main scene, so that
    // the restart destroys it along with that scene.
    Engine::SceneManager::SetActiveScene(main);
    auto* loaderObject = Engine::GameObject::Create("SceneLoader");
    auto* loader = loaderObject->AddComponent<SceneLoader>();
    auto* kept = Engine::GameObject::Create("Kept");
    Engine::DontDestroyOnLoad(kept);
    // These references turn false once their object is destroyed, so they can be tested after the
    // restart where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> keptRef(kept);
    Engine::Ref<Engine::GameObject> loaderRef(loaderObject);

    loader->RestartGame();
    // Three steps are 0.15 s, less than the 0.2 s the view waits before loading the main scene, so
    // that scene must still be absent.
    for (int i = 0; i < 3; ++i) Engine::Step(kDt);
    EXPECT_FALSE(loaderRef);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(Loaded(SceneNames::kLoadingScene));
    EXPECT_FALSE(Loaded(SceneNames::kMainScene));
    LoadingView* second = LoadingView::Instance();
    ASSERT_NE(second, nullptr);

    for (int i = 0; i < 10; ++i) Engine::Step(kDt);
    EXPECT_TRUE(Loaded(SceneNames::kMainScene));
    // The count of 2 proves a new build; a main scene that had survived the restart would have
    // left it at 1.
    EXPECT_EQ(mainBuilds, 2);
    EXPECT_EQ(LoadingView::Instance(), second);
}

TEST_F(SceneRestartTest, LoadAsyncRunsItsActionOnceTheSceneIsLoadedEvenThoughItsOwnSceneWent) {
    constexpr double kDt = 0.05;
    Engine::SceneManager::LoadScene(SceneNames::kMainScene);
    Engine::Step(kDt);
    Engine::Step(kDt);
    auto* loader = Engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    bool loadingSceneUpWhenCalled = false;
    int calls = 0;
    loader->LoadAsync(SceneNames::kLoadingScene, [&] {
        ++calls;
        // Noted inside the action, because checking after the steps would not show whether the
        // scene was up at the moment of the call.
        loadingSceneUpWhenCalled = Loaded(SceneNames::kLoadingScene);
    });
    for (int i = 0; i < 5; ++i) Engine::Step(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loadingSceneUpWhenCalled);

    Engine::LogCapture log;
    // The earlier loader went with the main scene, so its pointer is stale and a new one is made.
    loader = Engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    // An unknown scene name is reported within the call itself, and its action is dropped: the
    // count stays at 1 after a further step.
    loader->LoadAsync("Nowhere", [&] { ++calls; });
    EXPECT_TRUE(log.Contains("could not be loaded", Engine::LogLevel::Error));
    Engine::Step(kDt);
    EXPECT_EQ(calls, 1);
}
