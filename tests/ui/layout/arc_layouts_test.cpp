/*
 * Places children on arcs and checks their positions against cosine and sine of the expected
 * angle. RadialLayoutCustomized spreads a span of angles over its children, while RadialLayout
 * centres a list of rewards around straight up. Both are tried on their different triggers:
 * enabling, a direct call, a layout pass in a stepped frame and a forced rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/layout/arc_layouts.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

struct ArcLayoutTest : EngineTest {
    Engine::Canvas* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    }
    RectTransform* Rect(const char* name, Engine::Transform* parent) {
        auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rect->SetSizeDelta({20, 20});
        return rect;
    }
    // Angles run counter-clockwise from the right, so 90 is straight up. The angle is printed on
    // failure to tell which child is off.
    static void ExpectOnArc(const Engine::Transform* child, float degrees, float radius) {
        EXPECT_NEAR(child->localPosition().x, std::cos(degrees * kDegrees) * radius, 1e-3f) << degrees;
        EXPECT_NEAR(child->localPosition().y, std::sin(degrees * kDegrees) * radius, 1e-3f) << degrees;
    }
};

}  // namespace

TEST_F(ArcLayoutTest, CustomizedStepsByTheActiveChildrenPlacesAllAndFacesTheCentre) {
    RectTransform* root = Rect("Arc", canvas->transform());
    // The root is off while the fields are set, so enabling it places the children with the final
    // values and no frame is needed before the checks.
    root->gameObject()->SetActive(false);
    std::vector<RectTransform*> children;
    for (const char* name : {"a", "b", "c", "d"}) children.push_back(Rect(name, root));
    children[2]->gameObject()->SetActive(false);
    auto* arc = root->gameObject()->AddComponent<Orvyn::UI::RadialLayoutCustomized>();
    arc->fDistance = 100;
    arc->MinAngle = 0;
    arc->MaxAngle = 90;
    arc->StartAngle = 10;
    arc->childAnchor = {0.5f, 0};
    root->gameObject()->SetActive(true);

    // Three active children: 45 degrees a step; the inactive one is placed and steps too.
    const float angles[] = {10, 55, 100, 145};
    // The step is 90 / (3 - 1) = 45 from the start angle of 10. Since the inactive child uses up a
    // step too, the last one lands at 10 + 3 x 45 = 145, beyond the span of 90.
    for (size_t i = 0; i < children.size(); ++i) {
        ExpectOnArc(children[i], angles[i], 100);
        EXPECT_EQ(children[i]->pivot(), Vector2(0.5f, 0));
        EXPECT_EQ(children[i]->anchorMin(), Vector2(0.5f, 0));
        EXPECT_EQ(children[i]->anchorMax(), Vector2(0.5f, 0));
        // The child's right-hand direction points at the layout's centre.
        const Vector3 right = children[i]->rotation() * Vector3(1, 0, 0);
        // A child at angle a lies at (cos a, sin a) from the centre, so the way back is that
        // vector negated.
        EXPECT_NEAR(right.x, -std::cos(angles[i] * kDegrees), 1e-3f) << i;
        EXPECT_NEAR(right.y, -std::sin(angles[i] * kDegrees), 1e-3f) << i;
    }

    // A child switched on: the next layout pass spreads four, 30 degrees apart.
    children[2]->gameObject()->SetActive(true);
    // Switching a child on asks for a layout pass, which runs in this frame. Four active children
    // give 90 / (4 - 1) = 30, so the second is at 40 and the fourth at 100.
    Engine::Step(1.0 / 30.0);
    ExpectOnArc(children[1], 40, 100);
    ExpectOnArc(children[3], 100, 100);
}

TEST_F(ArcLayoutTest, CustomizedWithOneActiveChildPutsItAtTheStartAngle) {
    RectTransform* root = Rect("Arc", canvas->transform());
    RectTransform* only = Rect("only", root);
    RectTransform* hidden = Rect("hidden", root);
    hidden->gameObject()->SetActive(false);
    auto* arc = root->gameObject()->AddComponent<Orvyn::UI::RadialLayoutCustomized>();
    arc->fDistance = 50;
    arc->MaxAngle = 180;
    arc->StartAngle = 90;
    // Places the children directly, without waiting for a frame. With one active child the
    // divisor, active children less one, would be zero.
    arc->CalculateRadial();
    ExpectOnArc(only, 90, 50);
    ExpectOnArc(hidden, 90, 50);  // no span to divide: no step
}

TEST_F(ArcLayoutTest, RewardArcsArePlacedOnLayoutPassesNotOnlyOnEnable) {
    RectTransform* root = Rect("Rewards", canvas->transform());
    auto* arc = root->gameObject()->AddComponent<Orvyn::UI::RadialLayout>();
    arc->radius = 100;
    arc->angleBetweenRewards = 20;
    RectTransform* first = Rect("first", root);
    // The list is filled after the component was enabled, so only a later pass can place the
    // reward.
    arc->RewardObjects = {first};
    Engine::Step(1.0 / 30.0);
    ExpectOnArc(first, 90, 100);

    // A reward added later is placed by the pass its new child brings about.
    RectTransform* second = Rect("second", root);
    // Both steps are needed: the new child brings the layout pass about, and the list entry makes
    // the arc place it.
    arc->RewardObjects.emplace_back(second);
    Engine::Step(1.0 / 30.0);
    // Two rewards 20 degrees apart, centred on 90, stand at 80 and 100, so the first one moves to
    // make room.
    ExpectOnArc(first, 80, 100);
    ExpectOnArc(second, 100, 100);

    // A forced rebuild places too.
    arc->radius = 50;
    // Changing the radius field asks for no pass by itself; the forced rebuild places the rewards
    // inside the call, without a frame.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    ExpectOnArc(second, 100, 50);
}
