/*
 * Checks that a registered builder function turns into live object trees, and that a failing one
 * leaves no trace. The fixture registers a small card template under a key before each test and
 * clears the prefab table after the engine fixture has shut down. The tests then pass the prefab
 * handle to the Instantiate overloads and look at the component, parent and position that come
 * back. Failures are expected as a null result plus a logged error, not as an exception reaching
 * the caller.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/instance_ids.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {
struct Card : Behaviour {
    int value = 0;
    int valueAtAwake = -1;
    bool hadChildAtAwake = false;
    // Copies what is visible at wake-up time. The builder adds the component first and sets value
    // to 7 afterwards, so an Awake that ran inside AddComponent would record 0 here instead of 7.
    void Awake() override {
        valueAtAwake = value;
        hadChildAtAwake = transform()->Find("Face") != nullptr;
    }
};

struct PrefabTest : EngineTest {
    Prefab card;
    void SetUp() override {
        EngineTest::SetUp();
        card = Prefabs::Register("ui/card", [] {
            GameObject* root = GameObject::Create("Card");
            root->transform()->SetLocalPosition({1, 2, 0});
            GameObject::Create("Face", root->transform());
            root->AddComponent<Card>()->value = 7;
            return root;
        });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Prefabs::Clear();
    }
};
}  // namespace

TEST_F(PrefabTest, ComponentsExistAndAreAwakeWhenInstantiateReturns) {
    Card* c = Instantiate<Card>(card);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->valueAtAwake, 7);
    EXPECT_TRUE(c->hadChildAtAwake);
    EXPECT_EQ(c->gameObject()->name(), "Card(Clone)");
    EXPECT_EQ(c->transform()->childCount(), 1);
    EXPECT_EQ(Instantiate<Card>(Prefabs::Get("ui/card"))->value, 7);
}

TEST_F(PrefabTest, TheFiveForms) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    const Quaternion turn = Quaternion::Euler(0, 0, 90);

    GameObject* plain = Instantiate(card);
    EXPECT_EQ(plain->transform()->parent(), nullptr);
    EXPECT_EQ(plain->transform()->position(), Vector3(1, 2, 0));

    GameObject* local = Instantiate(card, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    // Without the world flag the template's local position (1, 2, 0) is kept under the parent at x
    // = 10, giving world x = 11.
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 0));

    GameObject* world = Instantiate(card, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 0));
    // With the world flag set the template position is read as a world position, so local x
    // becomes 1 - 10 = -9.
    EXPECT_EQ(world->transform()->localPosition(), Vector3(-9, 2, 0));

    GameObject* placed = Instantiate(card, Vector3(5, 5, 0), turn);
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 5, 0));
    EXPECT_NEAR(placed->transform()->eulerAngles().z, 90, 1e-3f);

    GameObject* placedUnder = Instantiate(card, Vector3(5, 5, 0), turn, parent->transform());
    EXPECT_EQ(placedUnder->transform()->parent(), parent->transform());
    EXPECT_EQ(placedUnder->transform()->localPosition(), Vector3(-5, 5, 0));
}

TEST_F(PrefabTest, FailingTemplatesGiveNothingAndLeaveNothing) {
    LogCapture log;
    GameObject* kept = GameObject::Create("kept");
    GameObject* moved = GameObject::Create("moved under the half-built one");
    // Moving an older root under the half-built object and back out makes it look freshly added to
    // the root list. Cleanup therefore can't go by root order or by who was parented to whom; it
    // has to tell old objects from new ones.
    Prefab broken = Prefabs::Register("broken", [moved]() -> GameObject* {
        GameObject* half = GameObject::Create("half built");
        GameObject::Create("half built too");
        moved->transform()->SetParent(half->transform());
        moved->transform()->SetParent(nullptr);
        throw std::runtime_error("missing sprite");
    });
    EXPECT_EQ(Instantiate(broken), nullptr);
    EXPECT_TRUE(log.Contains("missing sprite", LogLevel::Error));
    // What the failed build made is gone; what was there before it stays, even a root it moved.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_TRUE(moved->IsAlive());
    // The arguments are an id, the last id before the build and the last id after it. The start is
    // excluded and the end included, so 5 lies in the range from 4 to 5 but 4 does not.
    EXPECT_TRUE(detail::MadeBetween(5, 4, 5));
    EXPECT_FALSE(detail::MadeBetween(4, 4, 5));
    // Ids that wrapped past the 32-bit range during the build.
    EXPECT_TRUE(detail::MadeBetween(2, std::numeric_limits<int32_t>::max() - 1, 3));
    EXPECT_TRUE(detail::MadeBetween(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() - 1, 3));
    // The wrapped range starts after max - 1, runs through max and the wrap, and stops at 3, so 7
    // falls outside it.
    EXPECT_FALSE(detail::MadeBetween(7, std::numeric_limits<int32_t>::max() - 1, 3));

    EXPECT_EQ(Instantiate(Prefabs::Get("not/there")), nullptr);
    EXPECT_TRUE(log.Contains("not/there", LogLevel::Error));

    struct Other : Behaviour {};
    EXPECT_EQ(Instantiate<Other>(card), nullptr);
    EXPECT_TRUE(log.Contains("has no", LogLevel::Error));
}
