/*
 * Checks four small scene effects: an event relay for activity changes, two rotators, a parallax
 * background and a texture scroller. Each test builds its own objects, sets the component's
 * fields, then steps the engine by a fixed time and compares the result with a hand-worked value.
 * MakeRect() supplies the sized rectangles that the parallax and texture tests need. Two of the
 * tests also check that an effect stops once it is destroyed or disabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/simple_effects.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

struct SimpleEffectsTest : EngineTest {};

RectTransform* MakeRect(const char* name, Engine::Transform* parent, Vector2 size) {
    // The cast holds because CreateWith<RectTransform> gives the object a RectTransform as its
    // transform.
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

TEST_F(SimpleEffectsTest, TheRelayRaisesOneEventPerActivityChange) {
    auto* relay = GameObject::Create("Relay")->AddComponent<Orvyn::UI::ActiveStateEventRelay>();
    // The listeners are added when the object is already active, so its first enabling is not in
    // the journal.
    relay->objectEnabledAction.AddListener(relay, [this] { journal.push_back("enabled"); });
    relay->objectDisabledAction.AddListener(relay, [this] { journal.push_back("disabled"); });
    relay->gameObject()->SetActive(false);
    relay->gameObject()->SetActive(true);
    // Already active, so this call changes nothing and must raise no event.
    relay->gameObject()->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"disabled", "enabled"}));
}

TEST_F(SimpleEffectsTest, RotatorsTurnByFrameTime) {
    auto* rotate = GameObject::Create("Rotate")->AddComponent<Orvyn::UI::Rotate>();
    // A start other than zero shows that the turn adds to the existing rotation instead of
    // replacing it.
    rotate->transform()->SetRotation(Engine::Quaternion::Euler(0, 10, 0));
    auto* rotator = GameObject::Create("Rotator")->AddComponent<Orvyn::UI::Rotator>();
    rotator->speed = 2;
    // Five steps of 0.05 s make 0.25 s, so 100 degrees a second comes to 25 and twice that to 50.
    for (int i = 0; i < 5; ++i) Engine::Step(0.05);
    // 100 degrees a second about y from where it started; 2 x 100 a second about z.
    EXPECT_NEAR(rotate->angle.y, 10 + 25, 1e-3f);
    EXPECT_NEAR(rotate->transform()->eulerAngles().y, 35, 1e-2f);
    EXPECT_NEAR(rotator->transform()->eulerAngles().z, 50, 1e-2f);
}

TEST_F(SimpleEffectsTest, ParallaxMovesATallerBackgroundOverItsExtraHeight) {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    RectTransform* view = MakeRect("View", canvas->transform(), {400, 400});
    view->gameObject()->AddComponent<Engine::Image>();
    RectTransform* content = MakeRect("Content", view, {0, 2000});
    content->SetPivot({0.5f, 1.0f});
    content->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, 2000});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    RectTransform* background = MakeRect("Background", canvas->transform(), {400, 800});
    // The x of 7 is there to be preserved; with 0, an effect that overwrote x would go unnoticed.
    background->SetAnchoredPosition({7, 0});
    auto* parallax = view->gameObject()->AddComponent<Orvyn::UI::ParallaxOnScroll>();
    parallax->scrollRect = scroll;
    parallax->background = background;
    Engine::Step(1.0 / 30.0);
    // The view's height less the background's, 400 - 800. The background's y is this factor times
    // the scroll position, so 0.5 gives -200.
    EXPECT_FLOAT_EQ(parallax->parallaxFactor, -400);

    // The scroll view reports its moves once a frame.
    auto scrollTo = [&](float position) {
        scroll->SetVerticalNormalizedPosition(position);
        Engine::Step(1.0 / 30.0);
    };
    scrollTo(0);
    EXPECT_NEAR(background->anchoredPosition().y, 0, 1e-3f);
    scrollTo(0.5f);
    EXPECT_NEAR(background->anchoredPosition().y, -200, 1e-3f);
    scrollTo(1);
    EXPECT_NEAR(background->anchoredPosition().y, -400, 1e-3f);
    EXPECT_FLOAT_EQ(background->anchoredPosition().x, 7) << "x is kept";

    // Destroyed, it stops listening.
    Engine::Destroy(parallax);
    // Position 0 would bring y back to 0 if the effect still listened, so an unchanged -400 shows
    // that it does not.
    scrollTo(0);
    EXPECT_NEAR(background->anchoredPosition().y, -400, 1e-3f);
}

TEST_F(SimpleEffectsTest, TheImageScrollerMovesTheTextureOnlyWhileEnabled) {
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    auto* raw = MakeRect("Raw", canvas->transform(), {100, 100})->gameObject()->AddComponent<Engine::RawImage>();
    // A size other than 1 by 1 shows that scrolling changes the offset and keeps the width and
    // height.
    raw->SetUvRect({0, 0, 2, 3});
    auto* scroller = raw->gameObject()->AddComponent<Orvyn::UI::ImageScroller>();
    scroller->_img = raw;
    scroller->_x = 0.5f;
    scroller->_y = -1;
    // Four steps of 0.25 s make one second, so the offset equals the speeds themselves.
    for (int i = 0; i < 4; ++i) Engine::Step(0.25);
    EXPECT_NEAR(raw->uvRect().x, 0.5f, 1e-5f);
    EXPECT_NEAR(raw->uvRect().y, -1, 1e-5f);
    EXPECT_FLOAT_EQ(raw->uvRect().width, 2);
    EXPECT_FLOAT_EQ(raw->uvRect().height, 3);
    scroller->SetEnabled(false);
    Engine::Step(0.25);
    // Another quarter second of scrolling would have brought x to 0.625.
    EXPECT_NEAR(raw->uvRect().x, 0.5f, 1e-5f);
}
