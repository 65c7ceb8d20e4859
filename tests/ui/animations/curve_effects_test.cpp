#include <gtest/gtest.h>

#include <functional>

#include "engine/loop/time.h"
#include "ui/animations/pop_up_alpha_animation.h"
#include "ui/animations/pop_up_animation.h"
#include "ui/animations/pop_up_character_animation.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::PopUpAlphaAnimation;
using Orvyn::UI::PopUpAnimation;
using Orvyn::UI::PopUpCharacterAnimation;

namespace {

#define EXPECT_VEC3_NEAR(actual, ex, ey, ez)       \
    do {                                           \
        const Engine::Vector3 v_ = (actual);       \
        EXPECT_NEAR(v_.x, (ex), 1e-3f) << #actual; \
        EXPECT_NEAR(v_.y, (ey), 1e-3f) << #actual; \
        EXPECT_NEAR(v_.z, (ez), 1e-3f) << #actual; \
    } while (0)

// A popup as authored: the view, a panel inside it that the effect moves, a character
// beside it, a canvas group and a tap blocker.
class CurveEffectTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* character = nullptr;
    Engine::CanvasGroup* group = nullptr;

    template <class TEffect>
    TEffect* BuildPopup(const std::function<void(TEffect&)>& author = {}) {
        TEffect* effect = nullptr;
        BuildScene([&] {
            popup = MakeView("Popup");
            group = popup->gameObject()->AddComponent<Engine::CanvasGroup>();
            panel = Engine::GameObject::CreateWith<Engine::RectTransform>("Panel", popup->transform());
            panel->transform()->SetLocalPosition({10, 20, 5});
            panel->transform()->SetLocalScale({1, 2, 1});
            character = Engine::GameObject::CreateWith<Engine::RectTransform>("Character", popup->transform());
            character->transform()->SetLocalPosition({300, -50, 7});
            effect = popup->gameObject()->AddComponent<TEffect>();
            effect->_tapBlockerImage = TapBlocker(popup);
            popup->uiAnimation = effect;
            if (author) author(*effect);
        });
        return effect;
    }

    // Frames until the journal shows the label; -1 when it does not within the limit.
    int FramesUntil(const std::string& label, int limit = 40) {
        for (int frame = 1; frame <= limit; ++frame) {
            Engine::Step(kDt);
            if (Journaled(label)) return frame;
        }
        return -1;
    }
};

const Engine::AnimationCurve kStraight = Engine::AnimationCurve::Linear(0, 0, 1, 1);

}  // namespace

// At 25 frames a second the show ends in the first frame at or after 0.45 s (the 12th, 0.48
// s) and the hide in the first at or after 0.35 s (the 9th), on unscaled time: a paused game
// does not hold them.
TEST_F(CurveEffectTest, TheAlphaEffectFadesAndGrowsIn045sAndBackIn035s) {
    BuildPopup<PopUpAlphaAnimation>([&](PopUpAlphaAnimation& fx) {
        fx.ViewObject = panel;
        fx.cg = group;
        fx.scaleCurve = kStraight;
    });
    Engine::Time::SetTimeScale(0);
    popup->ShowView(Callback("shown"));
    Engine::Step(kDt);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 0.2f + 1e-3f);
    EXPECT_EQ(FramesUntil("shown") + 1, 12);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_VEC3_NEAR(panel->transform()->localScale(), 1, 2, 1);  // the authored scale

    popup->HideView(Callback("hidden"));
    EXPECT_EQ(FramesUntil("hidden"), 9);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_VEC3_NEAR(panel->transform()->localScale(), 0, 0, 0);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(CurveEffectTest, TheSlideEffectMovesFromBelowTheScreenToTheAuthoredPlace) {
    BuildPopup<PopUpAnimation>([&](PopUpAnimation& fx) {
        fx.ViewObject = panel;
        fx.yCurve = kStraight;
    });
    popup->ShowView(Callback("shown"));
    Engine::Step(kDt);
    EXPECT_NEAR(panel->transform()->localPosition().y, -930 + 950 * 2 * 0.04f / 0.45f, 1e-2f);
    EXPECT_EQ(FramesUntil("shown") + 1, 12);
    EXPECT_VEC3_NEAR(panel->transform()->localPosition(), 10, 20, 5);
    popup->HideView(Callback("hidden"));
    EXPECT_EQ(FramesUntil("hidden"), 9);
    EXPECT_VEC3_NEAR(panel->transform()->localPosition(), 0, -930, 0);
}

TEST_F(CurveEffectTest, TheCharacterEffectMovesTheViewUpAndTheCharacterAcross) {
    BuildPopup<PopUpCharacterAnimation>([&](PopUpCharacterAnimation& fx) {
        fx.ViewObject = panel;
        fx.characterObject = character;
        fx.yCurve = kStraight;
    });
    popup->ShowView(Callback("shown"));
    Engine::Step(kDt);
    EXPECT_VEC3_NEAR(character->transform()->localPosition(), -860 + (300 + 860) * 2 * 0.04f / 0.45f, -50, 0);
    EXPECT_EQ(FramesUntil("shown") + 1, 12);
    // Only y for the view, only x for the character: the other axes are flattened.
    EXPECT_VEC3_NEAR(panel->transform()->localPosition(), 0, 20, 0);
    EXPECT_VEC3_NEAR(character->transform()->localPosition(), 300, -50, 0);
    popup->HideView(Callback("hidden"));
    EXPECT_EQ(FramesUntil("hidden"), 9);
    EXPECT_VEC3_NEAR(panel->transform()->localPosition(), 0, -930, 0);
    EXPECT_VEC3_NEAR(character->transform()->localPosition(), -860, -50, 0);
}

TEST_F(CurveEffectTest, CompleteImmediatelyRunsTheViewsStepInsideTheStartAndOnlyThere) {
    BuildPopup<PopUpAlphaAnimation>([&](PopUpAlphaAnimation& fx) {
        fx.ViewObject = panel;
        fx.cg = group;
        fx.scaleCurve = kStraight;
        fx.completeImmediately = true;
    });
    popup->ShowView(Callback("shown"));
    EXPECT_TRUE(Journaled("shown [stack=0"));  // before the view joined the stack
    EXPECT_LT(group->alpha(), 0.2f);
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("shown", 0) == 0; }),
        1);
}

TEST_F(CurveEffectTest, AHideDuringAShowStartsNearTheEndValueAndTheShowNeverCompletes) {
    BuildPopup<PopUpAlphaAnimation>([&](PopUpAlphaAnimation& fx) {
        fx.ViewObject = panel;
        fx.cg = group;
        fx.scaleCurve = kStraight;
    });
    popup->ShowView(Callback("shown"));
    Frames(3);
    EXPECT_LT(panel->transform()->localScale().x, 0.4f);
    popup->HideView(Callback("hidden"));
    // The hide's first frame applies the curve at 1 - 0.04 / 0.35, whatever the show reached.
    EXPECT_NEAR(panel->transform()->localScale().x, 1 - 0.04f / 0.35f, 1e-3f);
    EXPECT_EQ(FramesUntil("hidden"), 9);
    Frames(20);
    EXPECT_FALSE(Journaled("shown"));
    EXPECT_EQ(popup->PendingShowCallbacks(), 1u);  // it waits for the next show completion
}

TEST_F(CurveEffectTest, WithoutItsObjectsAnEffectNeitherPlaysNorCallsBack) {
    PopUpCharacterAnimation* effect = BuildPopup<PopUpCharacterAnimation>([&](PopUpCharacterAnimation& fx) {
        fx.ViewObject = panel;  // no character
        fx.yCurve = kStraight;
    });
    popup->ShowView(Callback("shown"));
    Frames(20);
    EXPECT_FALSE(Journaled("shown"));
    EXPECT_FALSE(effect->IsAnimating());
    EXPECT_VEC3_NEAR(panel->transform()->localPosition(), 10, 20, 5);
}
