/*
 * Checks the two animator-driven popup effects and the sprite sheet loop against exact frame
 * counts. The popup tests build one view with an animator, hand it an effect as uiAnimation, then
 * drive it through ShowView and HideView and read the outcome from the journal, the tap blocker
 * and the back handler. Frames advance 0.04 s, so the 0.45 s clip ends in frame 12 and the 0.35 s
 * clip in frame 9. The sprite sheet test needs no popup and picks its own step length.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/assets/sprites.h"
#include "ui/animations/pop_up_animator_animation.h"
#include "ui/animations/pop_up_timed_animator_animation.h"
#include "ui/animations/sprite_sheet_animation.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::PopUpAnimatorAnimation;
using Orvyn::UI::PopUpTimedAnimatorAnimation;
using Orvyn::UI::SpriteSheetAnimation;

namespace {

// The popup clips of the sample controller: "InAnimation" 0.45 s, "OutAnimation" 0.35 s.
class AnimatorEffectTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    Engine::Animator* animator = nullptr;

    // The effect is wired inside BuildScene, so the view has its controller and tap blocker before
    // a test first calls ShowView. The returned pointer lets a test set clip names afterwards.
    template <class TEffect>
    TEffect* BuildPopup() {
        TEffect* effect = nullptr;
        BuildScene([&] {
            popup = MakeView("Popup");
            animator = popup->gameObject()->AddComponent<Engine::Animator>();
            animator->SetController("PopUp");
            effect = popup->gameObject()->AddComponent<TEffect>();
            effect->PopUpAnimator = animator;
            effect->_tapBlockerImage = TapBlocker(popup);
            popup->uiAnimation = effect;
        });
        return effect;
    }
    // Reads the blocker through the view's effect, so BuildPopup has to run first.
    bool TapBlocked() const { return popup->uiAnimation->_tapBlockerImage->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(AnimatorEffectTest, TheAnimatorEffectBlocksInputForTheClipAndIgnoresRequestsMeanwhile) {
    PopUpAnimatorAnimation* effect = BuildPopup<PopUpAnimatorAnimation>();
    effect->inAnimation = "InAnimation";
    effect->outAnimation = "OutAnimation";
    popup->ShowView(Callback("shown"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("InAnimation"));
    EXPECT_TRUE(TapBlocked());
    EXPECT_FALSE(backHandler->CanBack());
    popup->HideView(Callback("hidden"));  // ignored: the clip is still running
    Frames(11);                           // 0.44 s of game time
    EXPECT_FALSE(Journaled("shown"));
    Frames(1);
    EXPECT_TRUE(Journaled("shown"));
    EXPECT_FALSE(TapBlocked());
    EXPECT_TRUE(backHandler->CanBack());
    // 0.8 s, well over the 0.35 s of the out clip: had the early hide been queued instead of
    // dropped, it would have finished by now.
    Frames(20);
    EXPECT_FALSE(Journaled("hidden"));
    EXPECT_TRUE(popup->IsActive());

    popup->HideView();  // now it plays: the pending hide callback runs at its end
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("OutAnimation"));
    // Eight frames are 0.32 s, just short of 0.35 s; the ninth reaches 0.36 s.
    Frames(8);
    EXPECT_FALSE(Journaled("hidden"));
    Frames(1);
    EXPECT_TRUE(Journaled("hidden"));
    EXPECT_FALSE(popup->IsActive());
}

// Cut short from outside, the effect used to keep its routine handle: it ignored every later
// request, so the view never completed again, and input stayed blocked.
TEST_F(AnimatorEffectTest, AnAnimatorEffectCutShortLetsGoOfInputAndTakesTheNextRequest) {
    PopUpAnimatorAnimation* effect = BuildPopup<PopUpAnimatorAnimation>();
    effect->inAnimation = "InAnimation";
    effect->outAnimation = "OutAnimation";
    popup->ShowView(Callback("first"));
    Frames(3);
    ASSERT_FALSE(backHandler->CanBack());
    popup->gameObject()->SetActive(false);  // e.g. its screen closed under it
    EXPECT_FALSE(effect->IsAnimating());
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(TapBlocked());

    // Drops the callback of the interrupted show; left pending, it would run when the second show
    // completes.
    popup->ResetAfterShowFXAction();
    popup->ShowView(Callback("second"));
    EXPECT_FALSE(backHandler->CanBack());
    Frames(12);
    EXPECT_TRUE(Journaled("second"));
    EXPECT_FALSE(Journaled("first"));
    EXPECT_TRUE(backHandler->CanBack());
}

TEST_F(AnimatorEffectTest, ATimedAnimatorEffectRestartsOnANewRequestAndRunsOnlyItsCallback) {
    PopUpTimedAnimatorAnimation* effect = BuildPopup<PopUpTimedAnimatorAnimation>();
    popup->ShowView(Callback("first"));
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(backHandler->CanBack());  // it does not block input itself
    Frames(5);
    popup->ResetAfterShowFXAction();
    popup->ShowView(Callback("second"));
    // On its own the first request would have ended in the 7th of these frames (0.20 + 0.28 = 0.48
    // s), so silence through the 11th shows that the restart replaced its timing.
    Frames(11);  // 0.64 s after the first request, 0.44 s after the second
    EXPECT_FALSE(Journaled("first"));
    EXPECT_FALSE(Journaled("second"));
    EXPECT_TRUE(effect->IsAnimating());
    Frames(1);
    EXPECT_TRUE(Journaled("second"));
    EXPECT_FALSE(Journaled("first"));
    EXPECT_FALSE(animator->enabled());  // switched off, its last pose kept
    Frames(20);
    // Matched by prefix, because a journal entry carries more text after its label.
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("second", 0) == 0; }),
        1);
}

TEST_F(AnimatorEffectTest, AClipTheControllerDoesNotHaveEndsOnTheNextFrame) {
    PopUpTimedAnimatorAnimation* effect = BuildPopup<PopUpTimedAnimatorAnimation>();
    effect->inAnimation = "NoSuchClip";
    EXPECT_FLOAT_EQ(PopUpTimedAnimatorAnimation::GetAnimatorClipLength(animator, "NoSuchClip"), 0.0f);
    EXPECT_FLOAT_EQ(PopUpTimedAnimatorAnimation::GetAnimatorClipLength(animator, "OutAnimation"), 0.35f);
    popup->ShowView(Callback("shown"));
    // A length of zero still waits for a frame: the callback does not run inside ShowView.
    EXPECT_FALSE(Journaled("shown"));
    Frames(1);
    EXPECT_TRUE(Journaled("shown"));
}

using SpriteSheetTest = ViewSceneTest;

TEST_F(SpriteSheetTest, ASpriteSheetLoopsItsFramesWhileEnabled) {
    SpriteSheetAnimation* sheet = nullptr;
    Engine::Image* image = nullptr;
    BuildScene([&] {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Sheet", canvas->transform());
        // Kept inactive while it is authored, so that the loop first starts at SetActive(true)
        // below, with its image and sprites already set.
        object->SetActive(false);
        image = object->AddComponent<Engine::Image>();
        sheet = object->AddComponent<SpriteSheetAnimation>();
        sheet->uiImage = image;
        sheet->frameDuration = 0.125f;
        for (const char* id : {"ui/spark_0", "ui/spark_1", "ui/spark_2"})
            sheet->animationFrames.push_back(Engine::Sprites::Get(id));
    });
    // Index of the sprite now on the image, compared by pointer; -1 when it is none of the
    // sheet's.
    auto shown = [&] {
        for (size_t i = 0; i < sheet->animationFrames.size(); ++i)
            if (image->sprite() == sheet->animationFrames[i].get()) return static_cast<int>(i);
        return -1;
    };
    sheet->gameObject()->SetActive(true);
    std::vector<int> frames{shown()};
    // A step is half a sprite's 0.125 s, so a sprite fills two samples. The first sample was taken
    // before any step, and the sixth step (0.375 s) wraps from sprite 2 to sprite 0.
    for (int step = 0; step < 8; ++step) {
        Engine::Step(0.0625);
        frames.push_back(shown());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0, 1}));

    // Off: the loop stops; on again: it starts over at the first sprite.
    sheet->SetEnabled(false);
    // 0.25 s is two sprite durations: a loop still running would have moved on from sprite 1 to
    // sprite 0.
    Engine::StepFrames(4, 0.0625);
    EXPECT_EQ(shown(), 1);
    sheet->SetEnabled(true);
    EXPECT_EQ(shown(), 0);

    // Nothing to show: the image keeps what it has.
    sheet->animationFrames.clear();
    sheet->SetEnabled(false);
    sheet->SetEnabled(true);
    Engine::StepFrames(4, 0.0625);
    EXPECT_NE(image->sprite(), nullptr);
}
