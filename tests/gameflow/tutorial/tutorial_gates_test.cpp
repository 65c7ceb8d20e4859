/*
 * Checks that a running tutorial holds back automatic popups and the back key, and that the popup
 * queue opens again after a normal end as well as after a forced stop. SetUp adds a one-step XP
 * tutorial, an inactive view for the queue and a receiver that counts back presses, so a test
 * activates the tutorial and then reads a counter.
 */
#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "tutorial_scene.h"
#include "ui/views/i_back.h"

using namespace TutorialScene;

namespace {

class BackReceiver : public CustomBehaviour, public Orvyn::UI::IBack {
public:
    int backs = 0;
    void OnBack() override { ++backs; }
};

class TutorialGatesTest : public TutorialSceneTest {
protected:
    QueuedView* view = nullptr;
    BackReceiver* receiver = nullptr;

    void SetUp() override {
        TutorialSceneTest::SetUp();
        BuildScene([this] {
            TapTutorial(Type::XP, 1);
            auto* viewObject = Engine::GameObject::CreateWith<Engine::RectTransform>("QueuedView", canvas->transform());
            viewObject->SetActive(false);
            view = viewObject->AddComponent<QueuedView>();
            receiver = Engine::GameObject::Create("Receiver")->AddComponent<BackReceiver>();
        });
        Start();
    }
    void PressBack() {
        Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
        Frame();
    }
};

TEST_F(TutorialGatesTest, TheRunningFlagHoldsBackAnAutomaticPopupUntilTheTutorialEnds) {
    manager->ActiveTutorial(Type::XP);
    int opened = 0;
    // Opening is allowed before the view is queued, so a switched-off queue cannot be the reason
    // that opened stays 0.
    popups->SetCanShowAutoOpenPopup(true);
    popups->AddInAutoPopupList(view, [&] { ++opened; });
    Frames(5);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(popups->AutoOpenViewList().size(), 1u);

    TapHighlighter();
    EXPECT_FALSE(manager->IsTutorialRunningForAutoPopup());
    EXPECT_EQ(opened, 1);  // the tutorial's end asked the queue
}

TEST_F(TutorialGatesTest, AForcedStopLetsTheNextPopupOpen) {
    manager->ActiveTutorial(Type::XP);
    int opened = 0;
    popups->SetCanShowAutoOpenPopup(true);
    popups->AddInAutoPopupList(view, [&] { ++opened; });
    EXPECT_EQ(opened, 0);
    manager->StopTutorialForcefully(Type::XP);
    EXPECT_EQ(opened, 1);
}

TEST_F(TutorialGatesTest, TheBackKeyIsHeldBackWhileATutorialRuns) {
    backHandler->Add(receiver);
    manager->ActiveTutorial(Type::XP);
    Frame();
    PressBack();
    EXPECT_EQ(receiver->backs, 0);
    TapHighlighter();
    // The same press counts once the tap has ended the tutorial, which shows that the 0 above was
    // not a deaf receiver.
    PressBack();
    EXPECT_EQ(receiver->backs, 1);
}

}  // namespace
