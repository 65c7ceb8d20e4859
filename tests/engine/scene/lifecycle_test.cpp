/*
 * Pins down when component callbacks run and in what order. Recorder components write each
 * callback into a journal, and the tests compare it after activation, enabling, destruction and
 * frame steps. Awake, OnEnable, OnDisable and OnDestroy run inside the call that causes them,
 * while Start, Update and LateUpdate wait for a Step. A ConstructionScope holds waking back until
 * it closes, which leaves time to set fields first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/execution_order.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {
// The scope closes on return, so on an active object Awake and OnEnable are already in the journal
// when the caller gets the pointer. On an inactive object they wait for activation.
Recorder* AddRecorder(GameObject* o, Journal& j, std::string tag) {
    ConstructionScope scope;  // so the journal is set before Awake
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    r->tag = std::move(tag);
    return r;
}
}  // namespace

TEST_F(EngineTest, CallbacksRunInEngineOrder) {
    Journal& j = journal;
    GameObject* o = GameObject::Create("o");
    AddRecorder(o, j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    Step(0.1);
    Step(0.1);
    // OnDisable runs here, so the Destroy that follows adds only OnDestroy and not a second
    // OnDisable.
    o->SetActive(false);
    Destroy(o);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                          "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, ComponentOnInactiveObjectWakesAtFirstActivation) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    // The child's own active flag is untouched. It counts as inactive because its parent is, and
    // that is enough to keep its components from waking.
    parent->SetActive(false);
    AddRecorder(child, j, "c");
    Step(0.1);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    Step(0.1);
    EXPECT_EQ(j.back(), "c.LateUpdate");

    // Destroying an object whose components never woke calls nothing on them.
    Journal& k = journal2;
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    AddRecorder(sleeper, k, "s");
    Destroy(sleeper);
    EXPECT_TRUE(k.empty());
}

TEST_F(EngineTest, DisabledBehaviourWakesButDoesNotEnableOrUpdate) {
    Journal& j = journal;
    GameObject* o = GameObject::Create("o");
    Recorder* r;
    {
        // Without the scope the component would be enabled as soon as it was added, before
        // SetEnabled(false) could prevent it.
        ConstructionScope scope;
        r = o->AddComponent<Recorder>();
        r->journal = &j;
        r->SetEnabled(false);
    }
    Step(0.1);
    EXPECT_EQ(j, (Journal{"r.Awake"}));
    r->SetEnabled(true);
    EXPECT_EQ(j.back(), "r.OnEnable");
    // Start was held back while the component was disabled. It runs now, in the first frame after
    // enabling and ahead of Update.
    Step(0.1);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    r->SetEnabled(false);
    EXPECT_EQ(j.back(), "r.OnDisable");
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(EngineTest, BuilderSetsFieldsBeforeAwakeAndExecutionOrderRulesCreation) {
    struct Early : Recorder {};
    struct Late : Recorder {};
    // Lower numbers go first, and a plain Recorder with no number falls between -10 and 10. Both
    // types are local to this test, so the setting cannot reorder components elsewhere.
    ExecutionOrder::Set<Early>(-10);
    ExecutionOrder::Set<Late>(10);
    Journal& j = journal;
    {
        ConstructionScope scope;
        GameObject* o = GameObject::Create("o");
        auto* late = o->AddComponent<Late>();
        late->journal = &j;
        late->tag = "late";
        auto* plain = o->AddComponent<Recorder>();
        plain->journal = &j;
        plain->tag = "plain";
        auto* early = o->AddComponent<Early>();
        early->journal = &j;
        early->tag = "early";
        EXPECT_TRUE(j.empty());
    }
    // Added as late, plain, early but woken by execution order. Each component gets Awake and
    // OnEnable as a pair before the next one wakes.
    EXPECT_EQ(j, (Journal{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable", "late.Awake", "late.OnEnable"}));
    j.clear();
    Step(0.1);
    // In a frame it is the other way round: all Starts run, then all Updates, then all
    // LateUpdates, each pass in execution order.
    EXPECT_EQ(j, (Journal{"early.Start", "plain.Start", "late.Start", "early.Update", "plain.Update", "late.Update",
                          "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"}));
}

TEST_F(EngineTest, BehaviourEnabledDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : Behaviour {
        Journal* journal = nullptr;
        bool done = false;
        void Update() override {
            // Without this guard every frame would add another Recorder and spoil the second
            // comparison.
            if (done) return;
            done = true;
            auto* r = gameObject()->AddComponent<Recorder>();
            r->journal = journal;
        }
    };
    Journal& j = journal;
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Spawner>()->journal = &j;
    Step(0.1);
    // Made in Update: woke at once (journal was set after Awake), no Update in this frame.
    EXPECT_TRUE(j.empty());
    Step(0.1);
    EXPECT_EQ(j, (Journal{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(EngineTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    Journal& j = journal;
    LogCapture log;
    // The thrower is created before the good object, whose LateUpdate must still be reached after
    // the exception.
    GameObject::Create("bad")->AddComponent<Thrower>();
    AddRecorder(GameObject::Create("good"), j, "good");
    Step(0.1);
    EXPECT_TRUE(log.Contains("boom in update", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Update"));
    EXPECT_EQ(j.back(), "good.LateUpdate");
}

TEST_F(EngineTest, ApplicationEventsReachAwakeBehavioursOfActiveObjects) {
    Journal& j = journal;
    AddRecorder(GameObject::Create("on"), j, "on");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    AddRecorder(off, j, "off");
    // Drops the Awake and OnEnable lines of "on", leaving only the application events. The other
    // recorder has never woken, so it gets none of them.
    j.clear();
    SendApplicationPause(true);
    SendApplicationFocus(false);
    SendApplicationQuit();
    EXPECT_EQ(j, (Journal{"on.Pause", "on.Blur", "on.Quit"}));
}

TEST_F(EngineTest, DeactivationRunsOnDisableDownTheHierarchy) {
    Journal& j = journal;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    AddRecorder(c, j, "c");
    // Switched off on its own, so c is not disabled again with a and does not come back with it.
    c->SetActive(false);
    j.clear();
    a->SetActive(false);
    // The parent is told before the child, both here and when the hierarchy is activated again.
    EXPECT_EQ(j, (Journal{"a.OnDisable", "b.OnDisable"}));
    j.clear();
    a->SetActive(true);
    EXPECT_EQ(j, (Journal{"a.OnEnable", "b.OnEnable"}));
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf() == false);
}
