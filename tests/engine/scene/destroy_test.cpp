/*
 * Checks what destruction does at once and what it leaves for the end of the frame. Destroy runs
 * the callbacks and makes handles test false before it returns, while the memory is released when
 * the frame ends. The tests therefore look at handles, journals and object counts both right after
 * Destroy and after a Step. They also cover a delayed destroy and calls to Destroy made from
 * inside callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Journal = std::vector<std::string>;

TEST_F(EngineTest, HandlesTestFalseAtOnceAndMemoryGoesAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Recorder> recorderRef = r;
    Ref<Transform> transformRef = child->transform();
    // Counted while the four handles exist and compared after the frame. The drop of five shows
    // that a Ref does not keep its object alive.
    const size_t before = LiveObjectCount();

    Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_FALSE(transformRef);
    EXPECT_TRUE(recorderRef == nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
    EXPECT_EQ(LiveObjectCount(), before);  // memory stays until the frame ends
    Step(0.1);
    EXPECT_EQ(LiveObjectCount(), before - 5);  // two objects, two transforms, one recorder
    EXPECT_FALSE(recorderRef);
}

TEST_F(EngineTest, DereferencingADeadHandleIsACheckedError) {
    Ref<GameObject> ref = GameObject::Create("gone");
    Destroy(ref);
    Step(0.1);
    // Caught by hand because the message matters too: it has to say that the object was destroyed
    // and name its type.
    try {
        (void)ref->name();
        FAIL() << "expected DeadReferenceError";
    } catch (const DeadReferenceError& e) {
        EXPECT_NE(std::string(e.what()).find("destroyed"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("GameObject"), std::string::npos);
    }
    // A handle that never pointed at anything throws the same error as one whose object is gone.
    Ref<GameObject> none;
    EXPECT_THROW((void)none->name(), DeadReferenceError);
    // A reused slot does not revive an old handle.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(EngineTest, ObjectMayDestroyItselfInsideItsOwnCallbacks) {
    struct SelfDestructor : Behaviour {
        Journal* journal = nullptr;
        void Update() override {
            Destroy(gameObject());
            // Still safe to touch: memory lives until the end of the frame.
            journal->push_back(std::string("after destroy alive=") + (IsAlive() ? "yes" : "no"));
        }
        void OnDestroy() override { journal->push_back("OnDestroy"); }
    };
    Journal& j = journal;
    GameObject* o = GameObject::Create("o");
    auto* s = o->AddComponent<SelfDestructor>();
    s->journal = &j;
    Ref<SelfDestructor> ref = s;
    Step(0.1);
    // OnDestroy comes first because Destroy calls it before returning to Update, and by then
    // IsAlive already answers no.
    EXPECT_EQ(j, (Journal{"OnDestroy", "after destroy alive=no"}));
    EXPECT_FALSE(ref);
    Step(0.1);
    EXPECT_EQ(j.size(), 2u);  // no further callbacks
}

TEST_F(EngineTest, DestroyingOneComponentLeavesTheObject) {
    Journal& j = journal;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    Destroy(r);
    // An enabled component is disabled before it is destroyed, and both calls happen inside
    // Destroy.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o->IsAlive());
    Destroy(r);  // twice is harmless
    EXPECT_EQ(j.size(), 2u);

    LogCapture log;
    // An object cannot lose its transform: the request is logged as an error and the transform
    // lives on.
    Destroy(o->transform());
    EXPECT_TRUE(log.Contains("transform", LogLevel::Error));
    EXPECT_TRUE(o->transform()->IsAlive());
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> ref = GameObject::Create("later");
    Destroy(ref.get(), 1.0f);
    // The delay is 1.0. After this step 0.5 has passed and the object lives, and the next brings
    // it to 1.1, past the limit.
    Step(0.5);
    EXPECT_TRUE(ref);
    Step(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyReentryFromCallbacksIsSafe) {
    // OnDisable of a child destroys the parent that is being destroyed, and OnDestroy
    // creates a new child under it: all of it must end dead, with no double callbacks.
    struct Troublemaker : Behaviour {
        Journal* journal = nullptr;
        // Runs while the parent's own Destroy is still under way, so the same object is asked to
        // die twice.
        void OnDisable() override { Destroy(transform()->parent()->gameObject()); }
        void OnDestroy() override {
            journal->push_back("OnDestroy");
            // The new object hangs under a transform that is already being destroyed. It must
            // neither survive nor turn up as a root of the scene.
            GameObject::Create("late child", transform());
        }
    };
    Journal& j = journal;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Troublemaker>()->journal = &j;
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Destroy(parent);
    // A single entry shows that the nested Destroy did not run the callback a second time.
    EXPECT_EQ(j, (Journal{"OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}
