/*
 * Checks how a view opens and closes: the order in which its callbacks, the popup queue, the back
 * stack, the nudge hand and the popup sound are reached, with and without an effect. The tests
 * build a scene through the shared fixture, drive ShowView and HideView, and compare journal lines
 * whose stamps give the stack size and sound state at the moment of the report. Effects advance
 * only when a test steps frames of 0.04 s, so frame counts decide whether an effect is still
 * running. Tests that look at the hide sound silence the show's sound first, as both use the same
 * event.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "ui/animations/pop_up_alpha_animation.h"
#include "ui/views/animator_runner_view.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::AnimatorRunnerView;
using Orvyn::UI::BasePopupOpenCondition;
using Orvyn::UI::PopUpAlphaAnimation;
using Strings = std::vector<std::string>;

namespace {

// Logs its own name before it answers, so the shared list shows which conditions were asked and in
// what order. The list pointer is used unchecked and must be set before the first question.
class ScriptedCondition : public BasePopupOpenCondition {
public:
    bool result = true;
    std::vector<std::string>* asked = nullptr;
    bool IsConditionTrue() override {
        asked->push_back(name());
        return result;
    }
};

class BaseViewTest : public ViewSceneTest {
protected:
    JournalView* popup = nullptr;
    JournalView* other = nullptr;

    // A fade-and-grow effect on the view, with a straight curve and a tap blocker.
    PopUpAlphaAnimation* GiveAlphaEffect(Orvyn::UI::BaseView* view) {
        // The assignment to uiAnimation is what gives the view its effect; the earlier lines fill
        // in the object, canvas group, curve and blocker it works on. The blocker is an inactive
        // child of the view.
        auto* effect = view->gameObject()->AddComponent<PopUpAlphaAnimation>();
        effect->ViewObject = view->gameObject();
        effect->cg = view->gameObject()->AddComponent<Engine::CanvasGroup>();
        effect->scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        effect->_tapBlockerImage = TapBlocker(view);
        view->uiAnimation = effect;
        return effect;
    }
};

}  // namespace

TEST_F(BaseViewTest, ShowWithoutEffectRunsTheCallbackBeforeTheViewJoinsTheBackStack) {
    BuildScene([&] { popup = MakeView("Popup"); });
    popup->ShowView(Callback("shown"));
    // The stamps carry the proof: the stack goes from 0 to 1 between the callback and
    // BeforeShowFX, and the sound comes on between BeforeShowFX and the first nudge line.
    EXPECT_EQ(journal, (Strings{
                           "queue.Add Popup [stack=0 sound=off]",
                           "shown [stack=0 sound=off]",
                           "BeforeShowFX [stack=1 sound=off]",
                           "nudge.DeActivateNudgeForceFully [stack=1 sound=on]",
                           "nudge.canNudgeStart=false [stack=1 sound=on]",
                       }));
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(backHandler->BackList().back(), popup);
    EXPECT_EQ(queue->OpenNames(), "[Popup]");

    // Shown again while open: one entry on the stack and in the queue, moved to the top.
    other = MakeView("Other");
    other->ShowView();
    popup->ShowView();
    EXPECT_EQ(backHandler->GetBackListCount(), 2);
    // The shows came as Popup, Other, Popup, so the back stack now reads Other, Popup.
    EXPECT_EQ(backHandler->BackList().back(), popup);
    // The scripted queue ignores a view it already holds, so Popup keeps its first place here
    // although it moved on the back stack.
    EXPECT_EQ(queue->OpenNames(), "[Popup,Other]");
}

// The curtain's way: without an effect, a view whose show completion hides it again is not
// left on the back stack, where it would swallow the key with nothing open.
TEST_F(BaseViewTest, AViewHiddenByItsOwnShowCompletionStaysOffTheBackStack) {
    AnimatorRunnerView* runner = nullptr;
    BuildScene([&] {
        popup = MakeView("Curtain");
        runner = MakeView<AnimatorRunnerView>("Runner");
    });
    // The completion runs while the stack is still empty, so this hide has no entry to take off. A
    // push that followed regardless would leave the hidden view on the stack, and the count below
    // would be 1.
    popup->ShowView([&] { popup->HideView(); });
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(backHandler->GetBackListCount(), 0);
    // No callback is passed: the runner hides itself at the end of its own show, and must end in
    // the same state as the curtain.
    runner->ShowView();
    EXPECT_FALSE(runner->IsActive());
    EXPECT_EQ(backHandler->GetBackListCount(), 0);
    EXPECT_EQ(queue->OpenNames(), "[]");
}

TEST_F(BaseViewTest, HideWithoutEffectCompletesAtOnceAndPlaysTheSoundOnEveryHide) {
    BuildScene([&] { popup = MakeView("Popup"); });
    popup->ShowView();
    // The show started the same popup sound. Unless it is stopped here, the check after the hide
    // would pass even if the hide played nothing.
    SilencePopupSound();
    journal.clear();

    popup->HideView(Callback("hidden"));
    // The completion comes before the queue hears of the close, and the view has left the stack by
    // then. All three lines say sound=off, yet the sound plays afterwards, so the hide starts it
    // after its last report.
    EXPECT_EQ(journal, (Strings{
                           "hidden [stack=0 sound=off]",
                           "queue.Close Popup open=[] [stack=0 sound=off]",
                           "nudge.canNudgeStart=true [stack=0 sound=off]",
                       }));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(PopupSoundPlaying());

    // Hidden already: the completion runs again and so does the sound.
    SilencePopupSound();
    journal.clear();
    popup->HideView();
    // The first hide's callback was used up, so no "hidden" line comes back; the queue and the
    // nudge hand are told again.
    EXPECT_EQ(journal, (Strings{"queue.Close Popup open=[] [stack=0 sound=off]",
                                "nudge.canNudgeStart=true [stack=0 sound=off]"}));
    EXPECT_TRUE(PopupSoundPlaying());
}

TEST_F(BaseViewTest, HideWithoutFxMakesNoSoundAndNeverBlocksInput) {
    BuildScene([&] {
        popup = MakeView("Popup");
        // The view needs an effect here, or the test could not tell HideWithoutFx from a plain
        // hide that has nothing to play.
        GiveAlphaEffect(popup);
    });
    popup->ShowWithoutFx();
    EXPECT_TRUE(popup->IsActive());
    SilencePopupSound();
    // Capturing starts after the show, so the log check below is about the hide alone.
    Engine::LogCapture log;
    popup->HideWithoutFx();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(PopupSoundPlaying());
    EXPECT_FALSE(log.Contains("SetCanBack False"));
    EXPECT_EQ(backHandler->GetBackListCount(), 0);
}

TEST_F(BaseViewTest, AnEffectOnAnInactiveViewIsSkippedAndTheBackKeyComesBack) {
    BuildScene([&] {
        popup = MakeView("Popup");
        GiveAlphaEffect(popup);
    });
    Engine::LogCapture log;
    // MakeView leaves the view inactive and it was not shown, so the hide finds an effect on an
    // inactive object. No frame is stepped before the checks: the completion has to run within
    // this call.
    popup->HideView(Callback("hidden"));
    EXPECT_EQ(journal.front(), "hidden [stack=0 sound=off]");
    EXPECT_TRUE(log.Contains("SetCanBack True"));
    // The key is released without having been held first, which shows that the effect did not
    // start.
    EXPECT_FALSE(log.Contains("SetCanBack False"));
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_TRUE(PopupSoundPlaying());
}

TEST_F(BaseViewTest, WithAnEffectTheCallbacksWaitForItsEndAndAreOneShot) {
    PopUpAlphaAnimation* effect = nullptr;
    BuildScene([&] {
        popup = MakeView("Popup");
        effect = GiveAlphaEffect(popup);
    });
    popup->ShowView(Callback("a"));
    // This second show arrives while the first one's effect runs, so both callbacks wait for the
    // same end. The second also registers a further callback from inside the completion, while the
    // waiting ones are being run.
    popup->ShowView([this] {
        Journal("b");
        popup->RegisterAfterShowFXAction(Callback("late"));  // waits for the next completion
    });
    EXPECT_FALSE(Journaled("a "));
    EXPECT_FALSE(Journaled("b "));
    journal.clear();
    // Registered before the show ends, to prove that the show's completion does not run hide
    // callbacks.
    popup->RegisterAfterHideFXAction(Callback("pending hide"));
    Frames(12);  // 0.48 s: the 0.45 s show has ended
    EXPECT_EQ(journal, (Strings{"a [stack=1 sound=on]", "b [stack=1 sound=on]"}));
    // Only "late" is left: "a" and "b" were used up, and an action added during a completion waits
    // for the following one instead of running at once.
    EXPECT_EQ(popup->PendingShowCallbacks(), 1u);

    // Resetting one kind leaves the other alone.
    popup->ResetAfterShowFXAction();
    EXPECT_EQ(popup->PendingHideCallbacks(), 1u);
    // The reset removed "late", so this is now the single waiting show callback. The hide must not
    // run it, which is why the count is still 1 after the effect.
    popup->RegisterAfterShowFXAction(Callback("never"));
    journal.clear();
    popup->HideView();
    EXPECT_FALSE(backHandler->CanBack());  // the hide effect holds the back key
    Frames(9);                             // 0.36 s
    EXPECT_EQ(journal.front(), "pending hide [stack=0 sound=on]");
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_EQ(popup->PendingShowCallbacks(), 1u);
    popup->ResetAfterHideFXAction();
    EXPECT_EQ(popup->PendingShowCallbacks(), 1u);
    (void)effect;
}

TEST_F(BaseViewTest, AHideCallbackThatShowsAnotherViewKeepsTheQueueWaiting) {
    BuildScene([&] {
        popup = MakeView("Popup");
        other = MakeView("Other");
    });
    popup->ShowView();
    SilencePopupSound();
    journal.clear();
    popup->HideView([this] { other->ShowView(); });
    // The queue hears of the close only after the next view registered itself as open.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "queue.Add Other [stack=0 sound=off]");
    // The sound was silenced before the hide, so sound=on here comes from the show of Other, as
    // does stack=1. The line is searched for because Other's own reports come before it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "queue.Close Popup open=[Other] [stack=1 sound=on]"),
              journal.end());
}

TEST_F(BaseViewTest, DestructionLeavesTheQueueAndTheBackStack) {
    BuildScene([&] {
        popup = MakeView("Popup");
        other = MakeView("Other");
    });
    popup->ShowView();
    other->ShowView();
    journal.clear();
    Engine::Destroy(popup->gameObject());
    // The stamp still says 2: the queue is told before the view leaves the back stack. The count
    // of 1 is then checked without a frame in between.
    EXPECT_EQ(journal, (Strings{"queue.Destroy Popup [stack=2 sound=on]"}));
    EXPECT_EQ(backHandler->GetBackListCount(), 1);
    EXPECT_EQ(backHandler->BackList().front(), other);
}

TEST_F(BaseViewTest, OpenConditionsAreAskedInOrderUpToTheFirstFalse) {
    std::vector<std::string> asked;
    std::vector<ScriptedCondition*> conditions;
    BasePopupOpenCondition* plain = nullptr;
    BuildScene([&] {
        popup = MakeView("Popup");
        for (const char* name : {"first", "second", "third"}) {
            auto* condition = Engine::GameObject::Create(name)->AddComponent<ScriptedCondition>();
            condition->asked = &asked;
            conditions.push_back(condition);
        }
        plain = Engine::GameObject::Create("plain")->AddComponent<BasePopupOpenCondition>();
    });
    EXPECT_TRUE(popup->CanShowPopup());  // no conditions
    for (auto* condition : conditions) popup->popupOpenConditions.emplace_back(condition);
    EXPECT_TRUE(popup->CanShowPopup());
    EXPECT_EQ(asked, (Strings{"first", "second", "third"}));
    asked.clear();
    conditions[1]->result = false;
    EXPECT_FALSE(popup->CanShowPopup());
    // The second condition said no, so the third was not asked. Asking all of them would give
    // three names here.
    EXPECT_EQ(asked, (Strings{"first", "second"}));
    // Replaces the three scripted conditions with the base class one alone, so the result comes
    // from its default answer.
    popup->popupOpenConditions = {plain};
    EXPECT_FALSE(popup->CanShowPopup());  // the base condition never holds
}

TEST_F(BaseViewTest, AnAnimatorRunnerHidesItselfAfterItsShowAndSwallowsTheBackKey) {
    AnimatorRunnerView* runner = nullptr;
    BuildScene([&] {
        runner = MakeView<AnimatorRunnerView>("Runner");
        GiveAlphaEffect(runner);
    });
    runner->ShowView(Callback("shown"));
    EXPECT_FALSE(Journaled("shown"));
    // This steps one frame too, so the 11 frames below bring the show to 12 frames, 0.48 s, past
    // its 0.45 s length.
    PressBack();  // the runner is on top: the key does nothing
    EXPECT_TRUE(runner->IsActive());
    EXPECT_EQ(backHandler->BackList().back(), runner);
    Frames(11);  // the show has ended (0.48 s): the callback ran and the hide started
    EXPECT_TRUE(Journaled("shown [stack=1 sound=on]"));
    // The view stays active and the back key stays held while the hide effect plays; nine more
    // frames, 0.36 s, bring it to its end.
    EXPECT_TRUE(runner->IsActive());
    EXPECT_FALSE(backHandler->CanBack());
    Frames(9);
    EXPECT_FALSE(runner->IsActive());
    EXPECT_EQ(backHandler->GetBackListCount(), 0);
    EXPECT_TRUE(backHandler->CanBack());
}
