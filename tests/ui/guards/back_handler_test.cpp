/*
 * Checks who receives the back key and what can hold it back. The back handler keeps a stack of
 * receivers: a press goes to the top one, and on an empty stack it opens the quit popup. Plain
 * receivers only note the press and stay where they are, while real views leave the stack when
 * they hide. Guards such as the touch blocker, the tutorial or a running hide effect make the
 * handler ignore a press, and the shared journal shows whether one came through.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "ui/animations/pop_up_alpha_animation.h"
#include "ui/views/view_scene.h"

using namespace ViewScene;
using Orvyn::UI::IBack;
using Strings = std::vector<std::string>;

namespace {

// A stand-alone receiver: tells the journal when the back key reaches it and stays on the
// stack (as the gift box and the gameplay view do until they close themselves).
class Receiver : public Engine::Behaviour, public IBack {
public:
    std::vector<std::string>* journal = nullptr;
    void OnBack() override { journal->push_back("back " + name()); }
};

class BackHandlerTest : public ViewSceneTest {
protected:
    // The journal pointer has to be set before a press can reach the receiver, as OnBack uses it
    // unchecked.
    Receiver* Make(const std::string& name) {
        auto* receiver = Engine::GameObject::Create(name)->AddComponent<Receiver>();
        receiver->journal = &journal;
        return receiver;
    }
};

}  // namespace

TEST_F(BackHandlerTest, TheStackHoldsEachReceiverOnceWithTheLastOnTop) {
    BuildScene();
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    Receiver* stray = Make("stray");
    EXPECT_FALSE(backHandler->IsAnyPopupOpen());
    // A nudge may start with exactly one receiver on the stack: the answer is false for none, true
    // for one and false again for two.
    EXPECT_FALSE(backHandler->canNudgeStart());
    backHandler->Add(a);
    EXPECT_TRUE(backHandler->canNudgeStart());
    backHandler->Add(b);
    EXPECT_FALSE(backHandler->canNudgeStart());
    backHandler->Add(a);  // moved to the top, not added twice
    EXPECT_EQ(backHandler->BackListCount(), 2);
    EXPECT_EQ(backHandler->BackList().front(), b);
    EXPECT_EQ(backHandler->BackList().back(), a);
    // Removing a receiver that was not added leaves the stack as it was.
    backHandler->Remove(stray);
    EXPECT_EQ(backHandler->GetBackListCount(), 2);

    PressBack();
    EXPECT_EQ(journal, (Strings{"back a"}));  // the receiver leaves by itself, if at all
    EXPECT_EQ(backHandler->GetBackListCount(), 2);

    Engine::LogCapture log;
    // Logs the stack as errors from bottom to top, one name per entry. The capture starts after
    // the press, so the count of two covers these lines alone.
    backHandler->Temp();
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("b", Engine::LogLevel::Error));
    EXPECT_EQ(log.Entries()[0].message, "b");
    EXPECT_EQ(log.Entries()[1].message, "a");
}

TEST_F(BackHandlerTest, WithNothingOpenTheKeyOffersToQuitAndThenClosesThatOffer) {
    BuildScene();
    PressBack();
    EXPECT_TRUE(Journaled("quit.ShowView"));
    EXPECT_TRUE(quitPopup->IsActive());
    // The quit popup joins the stack like any other view, which is why the second press reaches it
    // and closes it.
    EXPECT_EQ(backHandler->BackList().back(), quitPopup);
    PressBack();
    EXPECT_FALSE(quitPopup->IsActive());
    EXPECT_EQ(backHandler->GetBackListCount(), 0);
}

TEST_F(BackHandlerTest, TheKeyIsHeldBackByEveryGuard) {
    JournalView* popup = nullptr;
    BuildScene([&] { popup = MakeView("Popup"); });
    Receiver* top = Make("top");

    struct Guard {
        const char* name;
        std::function<void()> on;
        std::function<void()> off;
    };
    // Each entry switches on one guard and must undo it fully, or the next guard would be tested
    // with two in force.
    const std::vector<Guard> guards{
        {"SetCanBack", [&] { backHandler->SetCanBack(false); }, [&] { backHandler->SetCanBack(true); }},
        {"touch blocker", [&] { touchBlocker->BlockInput(); }, [&] { touchBlocker->UnblockInput(); }},
        {"tutorial", [&] { tutorial->active = true; }, [&] { tutorial->active = false; }},
        {"buffering screen", [&] { buffering->ShowView(); }, [&] { buffering->HideView(); }},
        {"purchase failure", [&] { purchaseFail->ShowPopUp(); }, [&] { purchaseFail->OnOkButtonClick(); }},
        {"loading", [&] { gameManager->loaded = false; }, [&] { gameManager->loaded = true; }},
    };
    for (const Guard& guard : guards) {
        SCOPED_TRACE(guard.name);
        // Adding the receiver again on each pass does not stack it twice, so one press still gives
        // one line.
        backHandler->Add(top);
        guard.on();
        PressBack();
        EXPECT_TRUE(journal.empty());
        guard.off();
        PressBack();
        // Exactly one line also shows that the press made under the guard was dropped, not kept
        // and delivered later.
        EXPECT_EQ(journal, (Strings{"back top"}));
        journal.clear();
    }
    // Neither overlay is a view: they never join the stack.
    buffering->ShowView();
    purchaseFail->ShowPopUp();
    // The one entry is the receiver from the loop.
    EXPECT_EQ(backHandler->GetBackListCount(), 1);
    (void)popup;
}

TEST_F(BackHandlerTest, AViewsHideEffectHoldsTheKeyUntilItCompletes) {
    JournalView* popup = nullptr;
    BuildScene([&] {
        popup = MakeView("Popup");
        auto* effect = popup->gameObject()->AddComponent<Orvyn::UI::PopUpAlphaAnimation>();
        effect->ViewObject = popup->gameObject();
        effect->scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        effect->_tapBlockerImage = TapBlocker(popup);
        popup->uiAnimation = effect;
    });
    popup->ShowView();
    // Lets the show effect finish, so that the next press meets a view that is fully open.
    Frames(12);
    PressBack();  // starts the hide
    EXPECT_FALSE(backHandler->CanBack());
    EXPECT_TRUE(popup->uiAnimation->_tapBlockerImage->gameObject()->activeSelf());
    PressBack();  // ignored: no second hide, and no quit popup
    EXPECT_FALSE(quitPopup->IsActive());
    Frames(8);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(backHandler->CanBack());
    EXPECT_FALSE(popup->uiAnimation->_tapBlockerImage->gameObject()->activeSelf());
    // The quit popup appears only on an empty stack, so this also shows that the hidden view has
    // left it.
    PressBack();
    EXPECT_TRUE(quitPopup->IsActive());
}

TEST_F(BackHandlerTest, TheTouchBlockerSwitchesInputAndItsOwnFlagOnly) {
    BuildScene();
    Engine::LogCapture log;
    backHandler->SetCanBack(false);
    touchBlocker->BlockInput();
    EXPECT_FALSE(eventSystem->enabled());
    EXPECT_TRUE(backHandler->CanBackBlockedByTouchBlocker());
    touchBlocker->UnblockInput();
    EXPECT_TRUE(eventSystem->enabled());
    EXPECT_FALSE(backHandler->CanBackBlockedByTouchBlocker());
    // The blocker has a flag of its own, so releasing it does not lift the earlier
    // SetCanBack(false). With one shared flag, any unblock would open the key again for whoever
    // had closed it.
    EXPECT_FALSE(backHandler->CanBack());
    Strings lines;
    for (const auto& entry : log.Entries()) lines.push_back(entry.message);
    EXPECT_EQ(lines, (Strings{"SetCanBack False", "Set ---- BlockerActive: True", "Set ---- BlockerActive: False"}));
}

TEST_F(BackHandlerTest, AReceiverDestroyedOnTheStackSwallowsTheKeyWithAWarning) {
    BuildScene();
    Receiver* gone = Make("gone");
    backHandler->Add(gone);
    Engine::Destroy(gone->gameObject());
    // Destroying the object does not take it off the stack. The entry still counts, so the press
    // is used up on it with a warning and does not fall through to the quit popup.
    EXPECT_EQ(backHandler->GetBackListCount(), 1);
    Engine::LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("destroyed", Engine::LogLevel::Warning));
    EXPECT_FALSE(quitPopup->IsActive());
}
