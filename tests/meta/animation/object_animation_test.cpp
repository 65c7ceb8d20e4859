/*
 * Plays one scale and fade animation on a bare object and checks its pose at the start, partway,
 * at the end and after the end. The animation component sits on an object of its own and is handed
 * the target's transform and canvas group, so the checks read the target, not the animation. Time
 * moves only through the explicit engine steps.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/component/framework_state.h"
#include "meta/animation/object_animation.h"
#include "support/engine_fixture.h"
#include "ui/helpers/popup_parts.h"

namespace {

using Orvyn::MetaGame::Animation::ObjectAnimation;
using Orvyn::MetaGame::Animation::ObjectAnimationData;

class ObjectAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
};

TEST_F(ObjectAnimationTest, ScalesAndFadesAlongItsCurvesAndStopsAtTheEnd) {
    Engine::GameObject* target = Orvyn::UI::PopupParts::Stretch("Frame", nullptr);
    auto* group = target->AddComponent<Engine::CanvasGroup>();
    auto* animation = Engine::GameObject::Create("Animation")->AddComponent<ObjectAnimation>();
    animation->_objectAnimationTime = 0.4f;
    // The scale eases linearly; the fade's curve is at its end from the start.
    animation->_alphaCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    ObjectAnimationData data;
    data.startScale = {1, 1, 1};
    data.endScale = {0.5f, 0.5f, 1};
    data.startAlpha = 1;
    data.endAlpha = 0;
    // Far from the origin, so that any use of the positions would show in the x check below.
    data.endPosition = {300, 0, 0};
    animation->PlayDialogueAnimation(target->transform(), group, data);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f) << "the first pose is the start";
    Engine::Step(0.1);
    // One step is a quarter of the 0.4 duration: 1 + (0.5 - 1) * 0.25 = 0.875.
    EXPECT_NEAR(target->transform()->localScale().x, 0.875f, 1e-4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // Brings the total to 0.6, past the 0.4 duration, so the pose must rest at its end values and
    // not run on.
    for (int i = 0; i < 5; ++i) Engine::Step(0.1);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 0.0f) << "the positions are not used";
    // Once over, it no longer holds the target.
    target->transform()->SetLocalScale({2, 2, 2});
    Engine::Step(0.1);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 2.0f);
}

}  // namespace
