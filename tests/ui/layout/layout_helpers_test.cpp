/*
 * Checks scrolling to a target, arc and card positions, the panels around the safe area and two
 * kinds of toggle switch. Position formulas are static functions and are tested with plain
 * numbers. The rest runs in small scenes whose fields are wired by hand before the first frame,
 * because the helpers work on the references they are given. Timed moves are stepped in frames of
 * 1/32 s, which add up without rounding, so the tests can count the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/layout/arc_layouts.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/layout/safe_area_bg_handler.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/layout/ui_toggle_slide.h"
#include "ui/layout/ui_toggle_smooth.h"
#include "ui/sound/library_scene.h"
#include "ui/sound/sound_handler.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Orvyn::UI::ScrollRectEnsureVisible;

namespace {

// Stands in the scene as a behaviour, where the handler finds it by its interface. The banner can
// be changed between two SetView calls.
struct ScriptedAdManager : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::IGameAdManager {
    float banner = 0;
    float GetBannerAdHeight() const override { return banner; }
};

// The size is a size delta: it is the rect's real size only while the anchors meet in one point,
// and is added to the parent's span where they are stretched.
RectTransform* MakeRect(const char* name, Engine::Transform* parent, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

// Local y runs downward as negative numbers while position 1 is the top, so y is turned round. In
// the second case the target lies 400 of 1000 across and 800 of 2000 down, the same share both
// ways, which gives 0.388889 for x and 1 - 0.388889 = 0.611111 for y.
TEST(ScrollCentreMaths, TargetPositionsFollowTheFormula) {
    struct Case {
        Vector2 view, content, local, size, expected;
    };
    const std::vector<Case> cases = {
        // At the content's origin with no size: the start across, the top down.
        {{200, 400}, {1000, 2000}, {0, 0}, {0, 0}, {0, 1}},
        {{200, 400}, {1000, 2000}, {400, -800}, {0, 0}, {0.388889f, 0.611111f}},
        // Past the far corner: both clamp to the far ends.
        {{200, 400}, {1000, 2000}, {2000, -3000}, {0, 0}, {1, 0}},
        // A quarter of the target's size shifts the point.
        {{200, 400}, {1000, 2000}, {0, 0}, {400, 400}, {0.022222f, 1}},
        // Degenerate sizes never divide by zero.
        {{0, 0}, {0, 0}, {10, 10}, {0, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        const Vector2 p = ScrollRectEnsureVisible::CenterPosition(c.view, c.content, c.local, c.size);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.local.x << "," << c.local.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.local.x << "," << c.local.y;
    }
}

struct ScrollHelperTest : UiSceneTest {
    Engine::ScrollRect* scroll = nullptr;
    ScrollRectEnsureVisible* helper = nullptr;
    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
            RectTransform* view = MakeRect("View", canvas->transform(), {400, 400});
            view->gameObject()->AddComponent<Engine::Image>();
            // Content of 4000 in a view of 400 leaves 3600 to scroll, so the position has a range
            // to move through.
            RectTransform* content = MakeRect("Content", view, {0, 4000});
            content->SetPivot({0.5f, 1.0f});
            content->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, 4000});
            scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
            scroll->SetContent(content);
            scroll->SetHorizontal(false);
            helper = view->gameObject()->AddComponent<ScrollRectEnsureVisible>();
            helper->_sr = scroll;
            helper->_viewportTransform = view;
            helper->_content = content;
        });
        // The first frame runs the helper's start, which fills the empty curve; without it the
        // scroll would have no curve to follow.
        Engine::Step(1.0 / 32.0);
    }
};

TEST_F(ScrollHelperTest, AnAnimatedScrollCallsBackOnTheFrameAfterItArrives) {
    EXPECT_EQ(helper->_animationCurve.length(), 2) << "an empty curve becomes linear at start";
    // Puts the view at the top and lets a frame settle it, so the move below covers the whole
    // range from 1 to 0.
    scroll->SetVerticalNormalizedPosition(1);
    Engine::Step(1.0 / 32.0);
    int calls = 0;
    // Half a second is a rate of 2, so each frame adds 2 / 32 = 1/16. With the step made at the
    // call, 14 frames reach 15/16, just short of the bottom, and the 15th makes it whole.
    helper->MoveToNormalizedPosition({0, 0}, 0.5f, [&] { ++calls; });
    // 1/32 s frames at a rate of 2: the first step runs at the call, progress reaches 1 in
    // the 15th frame after it.
    for (int frame = 1; frame <= 14; ++frame) Engine::Step(1.0 / 32.0);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    Engine::Step(1.0 / 32.0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(calls, 0) << "not before the next frame";
    // Arriving and calling back are one frame apart, so code that waits for the callback finds the
    // scroll already at rest.
    Engine::Step(1.0 / 32.0);
    EXPECT_EQ(calls, 1);
    // One more frame shows that the callback is not repeated.
    Engine::Step(1.0 / 32.0);
    EXPECT_EQ(calls, 1);
}

TEST(ArcLayouts, SevenRewardsFillAnInnerArcOfFiveAndAnOuterOfTwoBothCentredUp) {
    // The arguments are the index, 7 rewards, a radius of 100, 20 degrees between rewards, 5 on
    // the inner arc and 10 between the arcs.
    const auto at = [](int i) { return Orvyn::UI::RadialLayout::PositionOf(i, 7, 100, 20, 5, 10); };
    EXPECT_NEAR(at(2).x, 0.0f, 1e-3f);  // the middle of five is straight up
    EXPECT_NEAR(at(2).y, 100.0f, 1e-3f);
    // The inner five stand at 50, 70, 90, 110 and 130 degrees, so the first and last mirror each
    // other.
    EXPECT_NEAR(at(0).x, -at(4).x, 1e-3f);
    const float outer = std::hypot(at(5).x, at(5).y);
    // Rewards 5 and 6 no longer fit on the inner arc and go to the next one, at 100 + 10 = 110.
    EXPECT_NEAR(outer, 110.0f, 1e-3f);
    EXPECT_NEAR(at(5).x, -at(6).x, 1e-3f);  // two on the outer arc, either side of up
    // The outer arc is centred by its own count: two rewards stand at 80 and 100 degrees, not
    // where the inner five would put them.
    EXPECT_NEAR(std::atan2(at(5).y, at(5).x) * 180 / 3.14159265f, 80.0f, 1e-3f);
}

TEST(ArcLayouts, CardFanPositions) {
    using Orvyn::UI::CardCurveLayout;
    EXPECT_EQ(CardCurveLayout::XOf(0, 1, 100), 0);
    EXPECT_EQ(CardCurveLayout::XOf(0, 2, 100), 100);
    EXPECT_EQ(CardCurveLayout::XOf(1, 2, 100), 0);
    // Four cards share the places -100, 0, 100 and 200, but not in the order of their index: card
    // 0 is furthest right and card 3 sits at 0. Two cards take 0 and 100, and a single one stays
    // at 0.
    const std::vector<float> four = {200, -100, 100, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CardCurveLayout::XOf(i, 4, 100), four[static_cast<size_t>(i)]) << i;
}

struct SafeAreaPanelTest : UiSceneTest {
    void TearDown() override {
        UiSceneTest::TearDown();
        // The screen settings are shared by all tests, so the size and safe area set below must
        // not outlive this one.
        Engine::Screen::Reset();
    }
};

TEST_F(SafeAreaPanelTest, PanelsFillTheUnsafeBandsAndTheBanner) {
    Engine::Screen::SetSize(1080, 2000);
    Engine::Screen::SetSafeArea({0, 50, 1080, 1900});
    ScriptedAdManager* ads = nullptr;
    Orvyn::UI::SafeAreaBGHandler* handler = nullptr;
    RectTransform *bottom = nullptr, *top = nullptr;
    BuildScene([&] {
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdManager>();
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        bottom = MakeRect("Bottom", canvas->transform(), {300, 1});
        top = MakeRect("Top", canvas->transform(), {300, 1});
        handler = GameObject::Create("Bands")->AddComponent<Orvyn::UI::SafeAreaBGHandler>();
        handler->bannerAdBgPanelBottom = bottom;
        handler->bannerAdBgPanelTop = top;
    });
    handler->SetView();
    // No banner yet: the bottom band is the 50 below the safe area and the top band is 2000 - (50
    // + 1900) = 50. Only the height changes; the width stays 300.
    EXPECT_EQ(bottom->sizeDelta(), Vector2(300, 50));
    EXPECT_EQ(top->sizeDelta(), Vector2(300, 50));
    ads->banner = 156.25f;
    handler->SetView();
    // The banner is added to the bottom band alone: 50 + 156.25 = 206.25. SetView has to be called
    // again, since nothing here updates the panel by itself.
    EXPECT_EQ(bottom->sizeDelta(), Vector2(300, 206.25f));
}

TEST_F(UiSceneTest, PlainSwitchInitIsSilentAndToggleClicks) {
    Engine::AudioEventDescription event;
    event.path = "event:/UI/Click";
    event.bus = "bus:/SFX";
    // Long enough for the click to be still playing when the test looks.
    event.length = 5;
    // Starts from fresh audio and adds the event before the sound handler is initialised, so the
    // handler's click has an event to play.
    Engine::Audio::ResetForTesting().AddEvent(event);
    Orvyn::UI::SoundHandler* sound = nullptr;
    Orvyn::CoreGame::UIToggleSmooth* toggle = nullptr;
    GameObject *on = nullptr, *off = nullptr;
    BuildScene([&] {
        sound = GameObject::Create("Sound")->AddComponent<Orvyn::UI::SoundHandler>();
        Orvyn::UI::SoundSO click;
        click.soundType = Orvyn::UI::SoundType::ButtonClick;
        click._eventRefrence = "event:/UI/Click";
        sound->_soundSOs = {click};
        on = GameObject::Create("On");
        off = GameObject::Create("Off");
        toggle = GameObject::Create("Switch")->AddComponent<Orvyn::CoreGame::UIToggleSmooth>();
        toggle->toggleOnGO = on;
        toggle->toggleOffGO = off;
    });
    sound->Init();
    Engine::Step(1.0 / 60.0);
    const auto playing = [&] {
        const auto state = sound->FindSound(Orvyn::UI::SoundType::ButtonClick)->eventInstance().getPlaybackState();
        // Starting counts as playing because no frame is stepped between the toggle and the check.
        return state == Engine::AudioPlaybackState::Playing || state == Engine::AudioPlaybackState::Starting;
    };
    // Init only shows the given state, so setting up a screen makes no click; Toggle flips the
    // state and plays it.
    toggle->Init(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(playing());
    toggle->Toggle();
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_TRUE(playing());
    // Takes the added event away again, so later tests do not find it.
    Engine::Audio::ResetForTesting();
}

// This switch is another type than the one in the test before: it slides a handle between two
// points and fills a bar rather than swapping two objects.
TEST_F(UiSceneTest, SlideSwitchMovesTheHandleAndFillAndLandsExactly) {
    Orvyn::UI::UIToggleSmooth* toggle = nullptr;
    Engine::Image* fill = nullptr;
    RectTransform* handle = nullptr;
    BuildScene([&] {
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        RectTransform* off = MakeRect("Off", canvas->transform(), {10, 10});
        RectTransform* on = MakeRect("On", canvas->transform(), {10, 10});
        off->SetAnchoredPosition({-50, 0});
        on->SetAnchoredPosition({50, 0});
        handle = MakeRect("Handle", canvas->transform(), {10, 10});
        fill = MakeRect("Fill", canvas->transform(), {100, 10})->gameObject()->AddComponent<Engine::Image>();
        toggle = canvas->gameObject()->AddComponent<Orvyn::UI::UIToggleSmooth>();
        toggle->startPoint = off;
        toggle->endPoint = on;
        toggle->handle = handle;
        toggle->fillbar = fill;
    });
    Engine::Step(1.0 / 32.0);
    // Brings the handle and the bar to the off state without a slide, which gives the starting
    // place to measure from.
    toggle->UpdateUI();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    const float offX = handle->position().x;
    toggle->Animate();
    EXPECT_TRUE(toggle->isOn) << "the state flips at once";
    // 7 frames are about 0.22 s, still inside the slide. The 20 after them bring it to about 0.84
    // s, past its end, where the fill must be exactly 1.
    for (int i = 0; i < 7; ++i) Engine::Step(1.0 / 32.0);
    EXPECT_GT(fill->fillAmount(), 0.0f);
    EXPECT_LT(fill->fillAmount(), 1.0f);
    for (int i = 0; i < 20; ++i) Engine::Step(1.0 / 32.0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    // The two points lie at -50 and 50, so the handle travels 100.
    EXPECT_NEAR(handle->position().x - offX, 100.0f, 1e-3f);
}
