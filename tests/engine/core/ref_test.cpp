/*
 * Checks that Ref handles reach one object through its interface and base types and go empty when
 * it is destroyed, and that a signal raise copes with listeners being added and removed while it
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {
// Shares no base with Behaviour, yet a Ref to it must still go empty when the Dish dies.
struct IServable {
    virtual ~IServable() = default;
    virtual int Serve() = 0;
};
struct Dish : Behaviour, IServable {
    int Serve() override { return 3; }
};
}  // namespace

TEST_F(EngineTest, RefsToInterfacesAndConversions) {
    Dish* dish = GameObject::Create("dish")->AddComponent<Dish>();
    Ref<IServable> servable = static_cast<IServable*>(dish);
    Ref<Behaviour> behaviour = dish;
    Ref<Component> component = behaviour;
    EXPECT_EQ(servable->Serve(), 3);
    EXPECT_EQ(behaviour.As<Dish>().get(), dish);
    EXPECT_FALSE(behaviour.As<Transform>());
    EXPECT_TRUE(component == behaviour);
    Destroy(dish->gameObject());
    EXPECT_FALSE(servable);
    EXPECT_TRUE(component == Ref<Dish>());  // dead handles compare equal to none
}

TEST_F(EngineTest, SignalsDispatchOverASnapshotAndRemoveByKey) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead because the first listener captures it by reference before the token exists;
    // it is set by the time Invoke runs.
    Signal<int>::Token second = 0;
    GameObject* owner = GameObject::Create("owner");
    signal.Add(owner, [&](int v) {
        calls.push_back("first " + std::to_string(v));
        signal.Remove(second);  // removed during the walk: not called afterwards
        signal.Add(owner, [&](int) { calls.push_back("added"); });
    });
    second = signal.Add(owner, [&](int) { calls.push_back("second"); });
    signal.Add(owner, [&](int) { calls.push_back("keyed"); }, {owner, 1});
    signal.Invoke(1);
    // "added" joined during the walk, so this Invoke passes it by.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "keyed"}));
    EXPECT_TRUE(signal.Contains({owner, 1}));
    EXPECT_TRUE(signal.RemoveFirst({owner, 1}));
    EXPECT_FALSE(signal.RemoveFirst({owner, 1}));
}
