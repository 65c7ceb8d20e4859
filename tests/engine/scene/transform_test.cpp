/*
 * Checks the transform hierarchy: world and local conversion, sibling order, path lookup, subtree
 * walks, and how inactive parents affect components. Each test builds a small tree with
 * GameObject::Create on the plain engine fixture, changes it through the transforms, and reads the
 * result back from the other side, such as setting a world position and reading the local one.
 * Rejected calls are checked twice, by the unchanged state and by the logged error.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {
// Compares with a tolerance because rotating through a quaternion leaves small float errors that
// exact equality would reject.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(EngineTest, WorldAndLocalValuesFollowTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), turns 90
    // degrees to (0, 2, 0), and lands at (10, 2, 0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3f);
    ExpectNear(child->transform()->lossyScale(), {2, 2, 1});
    ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    // The same order for a point on the y axis: (0, 1, 0) scales to (0, 2, 0), turns to (-2, 0,
    // 0), and lands at x = 8.
    ExpectNear(parent->transform()->TransformPoint({0, 1, 0}), {8, 0, 0});

    child->transform()->SetPosition({10, 4, 0});
    // Setting a world position runs the steps backwards: the offset (0, 4, 0) turns back to (4, 0,
    // 0), and dividing by the scale of 2 gives (2, 0, 0).
    ExpectNear(child->transform()->localPosition(), {2, 0, 0});

    // Re-parenting keeps the world values, or the local ones when asked.
    child->transform()->SetParent(nullptr);
    ExpectNear(child->transform()->position(), {10, 4, 0});
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 90, 1e-3f);
    ExpectNear(child->transform()->localScale(), {2, 2, 1});
    child->transform()->SetParent(parent->transform(), false);
    // With false the local numbers stay as they are and the world position moves instead.
    ExpectNear(child->transform()->localPosition(), {10, 4, 0});
}

TEST_F(EngineTest, SiblingIndexAndPathLookUp) {
    GameObject* root = GameObject::Create("Root");
    GameObject* viewport = GameObject::Create("Viewport", root->transform());
    GameObject* content = GameObject::Create("Content", viewport->transform());
    GameObject* a = GameObject::Create("Item", content->transform());
    GameObject* b = GameObject::Create("Other", content->transform());
    GameObject* c = GameObject::Create("Third", content->transform());
    a->SetActive(false);

    EXPECT_EQ(root->transform()->Find("Viewport/Content/Item"), a->transform());  // inactive included
    EXPECT_EQ(root->transform()->Find("Viewport/Missing/Item"), nullptr);
    EXPECT_EQ(root->transform()->Find(""), root->transform());

    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(content->transform()->GetChild(0), c->transform());
    // Moving the third child to the front shifts the others up by one, so the order is now Third,
    // Item, Other.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsLastSibling();
    EXPECT_EQ(content->transform()->GetChild(2), c->transform());
    // An index past the end is clamped to the last place, here 2 of three children, and not
    // treated as an error.
    b->transform()->SetSiblingIndex(99);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);

    LogCapture log;
    EXPECT_EQ(content->transform()->GetChild(5), nullptr);
    EXPECT_TRUE(log.Contains("out of bounds", LogLevel::Error));

    // A cycle is refused.
    root->transform()->SetParent(content->transform());
    // Content sits below Root, so accepting the new parent would have closed a loop; the refused
    // call leaves Root without a parent.
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant", LogLevel::Error));
}

TEST_F(EngineTest, SubtreeWalkAndComponentQueries) {
    struct Marker : Behaviour {};
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    a->SetActive(false);
    auto* hidden = a1->AddComponent<Marker>();
    auto* shown = b->AddComponent<Marker>();

    std::vector<std::string> order;
    root->ForEachInSubtree([&](GameObject& o) { order.push_back(o.name()); });
    // The walk is depth first, parent before children and siblings in order, and it enters the
    // inactive branch too.
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));

    // The marker on a1 comes first in walk order but is skipped because its parent is inactive;
    // passing true brings it back.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), shown);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hidden);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    // The upward search starts at the object itself. The flag is needed here because a1 counts as
    // inactive through its parent.
    EXPECT_EQ(a1->GetComponentInParent<Transform>(true), a1->transform());
    EXPECT_EQ(shown->GetComponentInParent<Marker>(), shown);
    Marker* out = nullptr;
    EXPECT_FALSE(root->TryGetComponent(out));

    LogCapture log;
    root->SetLayer(5);
    // Layer 32 is refused, so the 5 set just before must survive.
    root->SetLayer(32);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(log.Contains("layer", LogLevel::Error));
}

TEST_F(EngineTest, ReparentingUnderAnInactiveObjectDisables) {
    std::vector<std::string>& j = journal;
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    o->transform()->SetParent(off->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    // No tag was set on this recorder, so its entries carry the default prefix "r". The object's
    // own active flag was not touched; only its new parent disabled it.
    EXPECT_EQ(j.back(), "r.OnDisable");
    o->transform()->SetParent(nullptr);
    EXPECT_EQ(j.back(), "r.OnEnable");
}
