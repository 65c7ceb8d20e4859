/*
 * Advances engine time with Step and checks the values that UI and world tweens have written to
 * their targets by then. A test sets a start value, starts tweens on a component and compares its
 * property with a number worked out by hand, often with linear easing so that time and progress
 * match. Targets are also destroyed in mid-tween, after which the tween handles must read false.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/tween/world_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// Both pointers refer to one panel, made anew for each test after the base set-up; they must not
// be used once that panel is destroyed.
class UiWorldTweens : public EngineTest {
protected:
    RectTransform* rect = nullptr;
    Image* image = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::CreateWith<RectTransform>("Panel");
        rect = static_cast<RectTransform*>(object->transform());
        image = object->AddComponent<Image>();
    }
};

TEST_F(UiWorldTweens, GraphicsAndGroupsFadeAndRecolour) {
    image->SetColor(Color(1, 0, 0, 1));
    auto* text = GameObject::CreateWith<RectTransform>("Label")->AddComponent<Text>();
    auto* group = GameObject::CreateWith<RectTransform>("Group")->AddComponent<CanvasGroup>();
    Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(text, Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    // The label starts opaque white: red and green fall from 1 to 0.5, blue stays at 1, alpha
    // drops to 0.5.
    EXPECT_EQ(text->color(), Color(0.5f, 0.5f, 1, 0.5f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_TRUE(Tweens::IsTweening(image));
}

TEST_F(UiWorldTweens, FillAmountStaysInRange) {
    image->SetFillAmount(0.0f);
    Tweens::FillAmount(image, 3.0f, 1.0f).SetEase(Ease::OutBack);  // the end is clamped, and so is the overshoot
    // Eight steps of 0.125 s make exactly 1 s, so the overshoot is sampled on the way to the end.
    for (int i = 0; i < 8; ++i) {
        Step(0.125);
        EXPECT_LE(image->fillAmount(), 1.0f);
    }
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UiWorldTweens, AnchoredPositionAndSize) {
    rect->SetAnchoredPosition(Vector2(10, 20));
    rect->SetSizeDelta(Vector2(100, 100));
    Tweens::AnchorPos(rect, Vector2(30, 0), 1.0f).SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, Vector2(200, 50), 1.0f, true).SetEase(Ease::Linear);
    // A quarter of the way: x is 10 + 0.25 * 20 = 15, y is 20 - 0.25 * 20 = 15.
    Step(0.25);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(15, 15));
    EXPECT_EQ(rect->sizeDelta(), Vector2(125, 88));  // 87.5 snapped to even
    // The first pair has 0.75 s left and would write the same position as the per-axis tweens
    // below.
    Tweens::Kill(rect);
    Tweens::AnchorPosY(rect, 115.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::AnchorPosX(rect, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(1.0);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 115));
}

TEST_F(UiWorldTweens, AnchoredPunchAndShakeEndWhereTheyBegan) {
    rect->SetAnchoredPosition(Vector2(5, 5));
    // Vibrato 4 over 0.75 s: three swings and the return, 0.1875 s each; the first peaks.
    Tweens::PunchAnchorPos(rect, Vector2(0, 40), 0.75f, 4);
    Step(0.1875);
    EXPECT_NEAR(rect->anchoredPosition().y, 45.0f, 1e-4f);
    Step(0.1875);
    // The second swing goes the other way at two thirds of the strength: 5 - 26.67 = -21.67.
    EXPECT_NEAR(rect->anchoredPosition().y, 5.0f - 40.0f * 2.0f / 3.0f, 1e-4f);
    Step(0.375);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 5));

    // The fixed seed makes the shake repeatable.
    EngineRandom random(11);
    Tweens::SetRandomSource(&random);
    Tweens::ShakeAnchorPos(rect, 0.5f, 20.0f, 10, 90.0f, true);
    for (int i = 0; i < 10; ++i) {
        Step(0.05);
        const Vector2 offset = rect->anchoredPosition() - Vector2(5, 5);
        EXPECT_LE(std::fabs(offset.x), 20.0f);
        EXPECT_EQ(offset.x, std::round(offset.x));  // snapped
    }
    EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 5));
}

TEST_F(UiWorldTweens, WorldSpritesAndCameras) {
    GameObject* object = GameObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    Tweens::ColorTo(sprite, Color(0, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Tweens::OrthoSize(camera, 7.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(sprite->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.0f);
    // The colour tween has half its time left and also writes alpha, so it would compete with the
    // fade.
    Tweens::Kill(sprite);
    auto fade = Tweens::Fade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
    Destroy(object);
    Step(0.25);
    EXPECT_FALSE(fade);
}

TEST_F(UiWorldTweens, TweensOfADestroyedImageStopQuietly) {
    LogCapture log;
    auto fade = Tweens::Fade(image, 0.0f, 1.0f);
    auto fill = Tweens::FillAmount(image, 0.0f, 1.0f);
    Step(0.25);
    Destroy(image->gameObject());
    Step(0.25);
    EXPECT_FALSE(fade);
    EXPECT_FALSE(fill);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // A bare nullptr would fit several Fade overloads; the cast picks one. A null target gives a
    // false handle and a warning.
    EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("Tweens.Fade: no target", LogLevel::Warning));
}

}  // namespace
}  // namespace Engine
