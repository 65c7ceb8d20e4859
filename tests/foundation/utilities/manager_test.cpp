/*
 * Checks that the first Manager component to awake becomes the static instance, that a later one
 * is destroyed with its object, and that destroying the holder or resetting the engine clears the
 * instance.
 */
#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "foundation/utilities/manager.h"
#include "support/engine_fixture.h"

using Orvyn::Foundation::Manager;

namespace {

struct EventBus : Manager<EventBus> {
    bool kept = false;
    void Awake() override {
        // The base registers the instance, so it has to run before the flag is read.
        Manager<EventBus>::Awake();
        kept = IsRegisteredInstance();
    }
};

EventBus* MakeBus(const char* name) { return Engine::GameObject::Create(name)->AddComponent<EventBus>(); }

struct ManagerTest : EngineTest {};

}  // namespace

TEST_F(ManagerTest, KeepsTheFirstAndDestroysLaterDuplicates) {
    EventBus* first = MakeBus("First");
    EXPECT_EQ(EventBus::Instance(), first);
    EXPECT_TRUE(first->kept);

    EventBus* duplicate = MakeBus("Second");
    EXPECT_FALSE(duplicate->kept);
    EXPECT_FALSE(duplicate->gameObject()->IsAlive());  // its object went at once, OnDestroy included
    EXPECT_EQ(EventBus::Instance(), first);
    // A further frame must not let the duplicate's removal disturb the first one.
    Engine::Step(0.0);
    EXPECT_EQ(EventBus::Instance(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // Destroying the holder frees the slot, which lets the third bus register.
    Engine::Destroy(first);
    EXPECT_EQ(EventBus::Instance(), nullptr);
    EventBus* next = MakeBus("Third");
    EXPECT_EQ(EventBus::Instance(), next);
    EXPECT_TRUE(next->kept);
}

TEST_F(ManagerTest, InstanceReadsAsNoneAfterAnEngineReset) {
    MakeBus("Bus");
    ASSERT_NE(EventBus::Instance(), nullptr);
    Engine::ResetEngine();
    EXPECT_EQ(EventBus::Instance(), nullptr);
}
