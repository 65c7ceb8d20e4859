/*
 * Checks small scene helpers, each in a scene of its own built by BuildScene, which wires the
 * fields before the helper is used. Some results are there as soon as a call returns, such as the
 * camera's rect, the popup's state and a fade without duration. Others need stepped frames, such
 * as the idle move and a timed fade. The dropdown's scroll positions are plain static functions
 * and need no scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/helpers/camera_view_port_handler.h"
#include "ui/helpers/dropdown_scroll.h"
#include "ui/helpers/event_button_view.h"
#include "ui/helpers/idle_move_animation.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/helpers/scene_group_alpha.h"
#include "engine/world/sprite_renderer.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

// Both a behaviour and the ad manager interface, so it can sit on a scene object. The tests never
// hand it to the handler, which has to find it in the scene.
struct ScriptedAdManager : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::IGameAdManager {
    float banner = 0;
    float GetBannerAdHeight() const override { return banner; }
};

struct SceneHelpersTest : UiSceneTest {
    void TearDown() override {
        UiSceneTest::TearDown();
        // The screen's size and safe area outlive the scene, so they are reset here or the next
        // test would start with them.
        Engine::Screen::Reset();
    }
};

}  // namespace

TEST_F(SceneHelpersTest, CameraViewportSitsBetweenTheBannerAndTheTopOfTheSafeArea) {
    Engine::Screen::SetSize(1080, 2000);
    Engine::Screen::SetSafeArea({0, 50, 1080, 1900});
    Orvyn::UI::CameraViewPortHandler* handler = nullptr;
    Engine::Camera* camera = nullptr;
    BuildScene([&] {
        GameObject::Create("Ads")->AddComponent<ScriptedAdManager>()->banner = 150;
        camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // An x and width other than the defaults show that the handler changes only the vertical
        // part of the rect.
        camera->SetRect({0.25f, 0, 0.5f, 1});
        handler = camera->gameObject()->AddComponent<Orvyn::UI::CameraViewPortHandler>();
        handler->camera = camera;
    });
    handler->ApplySafeArea();
    EXPECT_FLOAT_EQ(camera->rect().x, 0.25f);
    EXPECT_FLOAT_EQ(camera->rect().width, 0.5f);
    // The bottom is the safe area's 50 plus the banner's 150, over 2000: 0.1. The top is (50 +
    // 1900) / 2000 = 0.975, which leaves a height of 0.875.
    EXPECT_FLOAT_EQ(camera->rect().y, 0.1f);
    EXPECT_FLOAT_EQ(camera->rect().height, 0.875f);
    handler->ApplySafeAreaForMetaSetup();
    // The meta setup raises the bottom by 0.015 and keeps the top at 0.975, so the height shrinks
    // by the same 0.015 to 0.86.
    EXPECT_FLOAT_EQ(camera->rect().y, 0.115f);
    EXPECT_FLOAT_EQ(camera->rect().height, 0.86f);
}

TEST_F(SceneHelpersTest, EventButtonsJoinTheContainerAndLeaveOnlyWhenListed) {
    Orvyn::UI::EventButtonView* view = nullptr;
    GameObject *container = nullptr, *button = nullptr, *stranger = nullptr;
    BuildScene([&] {
        container = GameObject::Create("Container");
        // The container is off the origin, so a button that kept its local position instead of its
        // world position would move when it joins.
        container->transform()->SetPosition({10, 0, 0});
        view = GameObject::Create("Buttons")->AddComponent<Orvyn::UI::EventButtonView>();
        view->_parentTransform = container->transform();
        button = GameObject::Create("Button");
        button->transform()->SetPosition({15, 5, 0});
        stranger = GameObject::Create("Stranger");
    });
    view->AddButton(button, {0.9f, 0.9f, 1});
    EXPECT_EQ(button->transform()->parent(), container->transform());
    EXPECT_EQ(button->transform()->position(), Vector3(15, 5, 0));
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.9f, 1));
    // An object that was never added is left as it is, still active.
    view->RemoveButton(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    // Removing switches the button off and drops it from the list but does not destroy it, so the
    // pointer can still be read below.
    view->RemoveButton(button);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(view->_eventButtons.empty());
}

TEST_F(SceneHelpersTest, ReConfirmationGiveUpRunsTheActionRethinkNever) {
    Orvyn::UI::ReConfirmationPopup* popup = nullptr;
    BuildScene([&] {
        auto* object = GameObject::CreateWith<Engine::RectTransform>("Leave Popup");
        popup = object->AddComponent<Orvyn::UI::ReConfirmationPopup>();
        object->SetActive(false);
    });
    int gaveUp = 0;
    popup->ShowPopup("LeaveEvent", [&] { ++gaveUp; });
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Rethink closes the popup and drops the choice, so the action has to be passed again with the
    // next ShowPopup.
    popup->OnRethinkClick();
    EXPECT_EQ(gaveUp, 0);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->ShowPopup("LeaveEvent", [&] { ++gaveUp; });
    popup->OnGiveUPClick();
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SceneHelpersTest, AnIdleBobWithoutLoopingMovesOnceAndStaysAtTheEnd) {
    auto config = std::make_unique<Orvyn::UI::IdleAnimationConfig>();
    config->time = 0.5f;
    config->isLooping = false;
    config->moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    config->scaleCurveX = Engine::AnimationCurve::Linear(0, 1, 1, 2);
    config->scaleCurveY = Engine::AnimationCurve::Linear(0, 1, 1, 3);
    Orvyn::UI::IdleMoveAnimation* idle = nullptr;
    BuildScene([&] {
        idle = GameObject::Create("Bob")->AddComponent<Orvyn::UI::IdleMoveAnimation>();
        idle->transform()->SetLocalPosition({1, 1, 0});
        idle->Offset = {0, 4, 0};
        idle->config = config.get();
    });
    // 40 frames of 1/32 s make 1.25 s, well past the move's 0.5 s, so a looping move would be on
    // its way again by now.
    for (int i = 0; i < 40; ++i) Engine::Step(1.0 / 32.0);
    // The offset is added to the place the object started from: y is 1 + 4 = 5. The scale takes
    // the curves' end values, 2 and 3, and z keeps its 1.
    EXPECT_EQ(idle->transform()->localPosition(), Vector3(1, 5, 0));
    EXPECT_EQ(idle->transform()->localScale(), Vector3(2, 3, 1));
}

TEST(DropdownScroll, PositionsOfTheSelectedOption) {
    using Orvyn::UI::DropdownScroll;
    EXPECT_FLOAT_EQ(*DropdownScroll::FocusedPosition(0, 5), 1);
    // The position is 1 - index / (count - 1), so option 2 of 5 gives 1 - 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(*DropdownScroll::FocusedPosition(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(*DropdownScroll::FocusedPosition(4, 5), 0);
    // A single option would divide by zero, so there is no position and callers must check before
    // they use it.
    EXPECT_FALSE(DropdownScroll::FocusedPosition(0, 1).has_value());
    // Row height x index over the hidden part of the content, counted from the top: 1 - 50 x 2 /
    // (600 - 400) = 0.5. Row 9 lies 450 down, past the 200 there are, and is held at the bottom.
    // Content of 300 in a view of 400 has nothing to scroll and stays at the top.
    EXPECT_FLOAT_EQ(DropdownScroll::ScrollToSelectedPosition(50, 2, 600, 400), 0.5f);
    EXPECT_FLOAT_EQ(DropdownScroll::ScrollToSelectedPosition(50, 9, 600, 400), 0);
    EXPECT_FLOAT_EQ(DropdownScroll::ScrollToSelectedPosition(50, 3, 300, 400), 1);
}

TEST_F(SceneHelpersTest, GroupAlphaFadesSpritesAtOnceOrOverTime) {
    Orvyn::UI::SceneGroupAlpha* group = nullptr;
    Engine::SpriteRenderer* child = nullptr;
    BuildScene([&] {
        auto* root = GameObject::Create("Group");
        child = GameObject::Create("Child", root->transform())->AddComponent<Engine::SpriteRenderer>();
        group = root->AddComponent<Orvyn::UI::SceneGroupAlpha>();
    });
    Engine::Step(1.0 / 32.0);
    group->FadeTo(0.5f, 0);
    EXPECT_FLOAT_EQ(child->color().a, 0.5f);
    // A target of 2 ends as an alpha of 1. The 40 frames last 1.25 s, longer than the fade's 1 s.
    group->FadeTo(2, 1);
    for (int i = 0; i < 40; ++i) Engine::Step(1.0 / 32.0);
    EXPECT_FLOAT_EQ(child->color().a, 1.0f);
    // The field is written directly, without a call, so only the group's own check in the next
    // frame can notice it.
    group->_alpha = 0.25f;
    Engine::Step(1.0 / 32.0);
    EXPECT_FLOAT_EQ(child->color().a, 0.25f) << "a changed alpha applies in the next frame";
}
