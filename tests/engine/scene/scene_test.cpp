/*
 * Drives scene loading and unloading one frame at a time and checks progress, callbacks and object
 * lifetime. The fixture registers two scenes whose builders each create one object with a recorder
 * writing to the shared journal, so the tests can read lifecycle calls back in order. Loads are
 * requested first and then carried forward by stepping frames, which is why the tests step before
 * they look at the active scene. Teardown empties the scene registry and sets the load length
 * back, since both live outside the fixture object.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {
struct SceneTest : EngineTest {
    Journal journal;
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the length of an asynchronous load at three frames; the progress values and the
        // StepFrames(3, ...) calls below depend on this number.
        SceneManager::SetLoadFrames(3);
        SceneManager::RegisterScene("First", [this](Scene&) {
            auto* r = GameObject::Create("first object")->AddComponent<Recorder>();
            r->journal = &journal;
            r->tag = "first";
        });
        SceneManager::RegisterScene("Second", [this](Scene&) {
            auto* r = GameObject::Create("second object")->AddComponent<Recorder>();
            r->journal = &journal;
            r->tag = "second";
        });
    }
    void TearDown() override {
        EngineTest::TearDown();
        SceneManager::ClearRegistry();
        SceneManager::SetLoadFrames(2);
    }
};
}  // namespace

TEST_F(SceneTest, AsyncLoadReportsProgressThenBuildsInOneBatch) {
    auto op = SceneManager::LoadSceneAsync("First");
    ASSERT_TRUE(op);
    bool completed = false;
    // The callback stores isDone() as seen from inside itself, so the later check also proves that
    // the operation already counts as done when its listeners run.
    op->OnCompleted([&](AsyncOperation& done) { completed = done.isDone(); });
    std::vector<float> progress;
    while (!op->isDone()) {
        Step(0.1);
        progress.push_back(op->progress());
    }
    ASSERT_EQ(progress.size(), 3u);
    // Loading fills only the first 0.9 of the range, a third of it per frame: 0.3, then 0.6. The
    // third frame would reach 0.9, but activation happens in the same step and takes it to 1.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(completed);
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene(), op->scene());
    // The step that finishes the load also runs a full first frame for the new objects, from Awake
    // to LateUpdate.
    EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnEnable", "first.Start", "first.Update", "first.LateUpdate"}));
}

TEST_F(SceneTest, ActivationCanBeHeldAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("First");
    op->SetAllowSceneActivation(false);
    // Ten frames are well past the three a load needs, so only the activation flag can be holding
    // it back.
    StepFrames(10, 0.1);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->SetAllowSceneActivation(true);
    Step(0.1);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsMarkedObjects) {
    SceneManager::LoadScene("First");
    Step(0.1);
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept;
    // A Ref tests false once its object is destroyed, so it can be checked after the load, when a
    // raw pointer to the old root would dangle.
    Ref<GameObject> first = SceneManager::GetActiveScene()->GetRootGameObjects().front();
    Scene* unloadedScene = nullptr;
    // The scene pointer is only compared with null later, not dereferenced, because the scene it
    // names has been unloaded by then.
    const ScopedConnection unloads = SceneManager::sceneUnloaded().Connect([&](Scene* s) { unloadedScene = s; });

    auto op = SceneManager::LoadSceneAsync("Second");
    StepFrames(3, 0.1);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(first);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(kept->scene(), SceneManager::GetKeptScene());
    EXPECT_NE(unloadedScene, nullptr);
    // The scene that holds kept objects is not part of this count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "first.OnDestroy"), journal.end());
}

TEST_F(SceneTest, AdditiveLoadAndAsyncUnload) {
    SceneManager::LoadScene("First");
    Step(0.1);
    Scene* first = SceneManager::GetActiveScene();
    std::vector<std::string> loaded;
    const ScopedConnection loads = SceneManager::sceneLoaded().Connect([&](Scene* s, LoadSceneMode mode) {
        loaded.push_back(s->name() + (mode == LoadSceneMode::Additive ? "+" : ""));
    });
    auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    StepFrames(3, 0.1);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second+"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was; the new scene does not take over.
    EXPECT_EQ(SceneManager::GetActiveScene(), first);

    auto unload = SceneManager::UnloadSceneAsync("Second");
    ASSERT_TRUE(unload);
    // Unloading is deferred as well: the request returns an unfinished operation, and the next
    // step completes it.
    EXPECT_FALSE(unload->isDone());
    Step(0.1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Second"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
}
