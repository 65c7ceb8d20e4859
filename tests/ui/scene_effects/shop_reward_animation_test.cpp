/*
 * Checks the flight of a bought item's image to a counter, and the counter's bounce after the
 * landing. The fixture builds the item, the counter and a registered image template, and sets
 * speeds that give round progress values at 0.125 s a frame. A test calls SetRewradData, finds the
 * flying copy through Clone() and compares positions and scales frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/shop_reward_animation.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Orvyn::UI::ShopRewardAnimation;

namespace {

constexpr double kFrame = 0.125;

// A bought item's image at (100, 200) flying to a counter at (300, 400) at speed 2 (half a
// second), growing to twice its size; the counter bounces along 1 -> 1.5 at speed 4.
struct ShopRewardTest : EngineTest {
    ShopRewardAnimation* fly = nullptr;
    Engine::Image* item = nullptr;
    Engine::Transform* counter = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        item = GameObject::CreateWith<RectTransform>("Item", canvas->transform())->AddComponent<Engine::Image>();
        item->SetSprite(Engine::Sprites::Get("coin_pack").get());
        item->transform()->SetPosition({100, 200, 0});
        item->rectTransform()->SetSizeDelta({50, 60});
        counter = GameObject::CreateWith<RectTransform>("Counter", canvas->transform())->transform();
        counter->SetPosition({300, 400, 0});
        fly = GameObject::CreateWith<RectTransform>("Shop Fly", canvas->transform())->AddComponent<ShopRewardAnimation>();
        fly->animImage = Engine::Prefabs::Register("test/shop_fly_image", [] {
            auto* root = GameObject::CreateWith<RectTransform>("Fly Image");
            root->AddComponent<Engine::Image>();
            // The template is inactive, so the copy is visible only if the animation activates it,
            // which the first test checks.
            root->SetActive(false);
            return root;
        });
        fly->animationSpeed = 2;
        fly->itemAnimationScale = 2;
        fly->endPosition = counter;
        fly->endPosForScale = counter;
        fly->endAnimationSpeed = 4;
        // Gives the bounce's scale against its progress; at speed 4 a frame adds 0.5, so the scale
        // goes 1.25, then 1.5.
        fly->endAnimCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1.5f);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The prefab and sprite registries are cleared by hand so that entries made here do not
        // reach the next test.
        Engine::Prefabs::Clear();
        Engine::Sprites::Clear();
    }
    // The copy is the first child of the animation object. Null means that nothing is flying,
    // which is how the tests detect both a landing and a refused start.
    Engine::Image* Clone() const {
        Engine::Transform* t = fly->transform()->childCount() > 0 ? fly->transform()->GetChild(0) : nullptr;
        return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(ShopRewardTest, TheCopyWaitsFliesGrowingAndTheCounterBouncesAfterItLands) {
    fly->SetRewradData(item);
    Engine::Image* clone = Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->gameObject()->activeInHierarchy());
    EXPECT_EQ(clone->sprite(), item->sprite());
    ExpectNear(clone->transform()->position(), {100, 200, 0});
    EXPECT_FLOAT_EQ(clone->rectTransform()->rect().width, 50);
    EXPECT_FLOAT_EQ(clone->rectTransform()->rect().height, 60);

    Engine::Step(kFrame);
    ExpectNear(clone->transform()->position(), {100, 200, 0});  // the 0.2 s wait
    // The wait ends within this frame, and the flight takes the frame's full step: 0.125 s at
    // speed 2 is a quarter of the way. That gives x 100 + 200 / 4 = 150, and scale 1 + 1 / 4 =
    // 1.25.
    Engine::Step(kFrame);
    ExpectNear(clone->transform()->position(), {150, 250, 0});
    ExpectNear(clone->transform()->localScale(), {1.25f, 1.25f, 1.25f});
    Engine::Step(kFrame);
    Engine::Step(kFrame);
    Engine::Step(kFrame);
    ExpectNear(clone->transform()->position(), {300, 400, 0});
    ExpectNear(clone->transform()->localScale(), {2, 2, 2});
    // The copy has arrived but the bounce has not begun; it starts a frame later.
    ExpectNear(counter->localScale(), {1, 1, 1});

    Engine::Step(kFrame);
    // The copy is looked up afresh, because the clone pointer must not be used once the copy is
    // destroyed.
    EXPECT_EQ(Clone(), nullptr) << "landed: the copy is gone";
    // The bounce scales x and y and leaves z at 1, unlike the copy, which grows on all three axes.
    ExpectNear(counter->localScale(), {1.25f, 1.25f, 1});
    Engine::Step(kFrame);
    ExpectNear(counter->localScale(), {1.5f, 1.5f, 1});
    Engine::Step(kFrame);
    ExpectNear(counter->localScale(), {1.5f, 1.5f, 1});
}

TEST_F(ShopRewardTest, CurvesBendTheFlightAcrossEachAxis) {
    fly->xCurve = Engine::AnimationCurve::Constant(0, 1, 0.5f);
    fly->yCurve = Engine::AnimationCurve::Constant(0, 1, 2);
    fly->SetRewradData(item);
    Engine::Image* clone = Clone();
    ASSERT_NE(clone, nullptr);
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
    // Half way: (200, 300) before the curves.
    ExpectNear(clone->transform()->position(), {100, 600, 0});
}

TEST_F(ShopRewardTest, WithoutATemplateOrAnImageNothingFlies) {
    Engine::LogCapture log;
    // The template is still set here and the image is valid in the second call, so each call fails
    // for one reason and adds one warning.
    fly->SetRewradData(nullptr);
    fly->animImage = {};
    fly->SetRewradData(item);
    EXPECT_EQ(Clone(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}
