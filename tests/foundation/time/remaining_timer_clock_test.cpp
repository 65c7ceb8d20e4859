/*
 * Drives a countdown component with a fake clock and checks its label text, its running state and
 * how often its end action was called. The fixture anchors game time at a fixed instant and puts
 * the timer and its label on one object. Each test then sets up the timer, moves time or changes
 * its state, and reads the results. PassSeconds runs frames, so the timer ticks; clock->Advance
 * moves time without a frame, so the change shows only when the timer resumes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/time/remaining_timer_clock.h"
#include "time_fixture.h"

using Engine::DateTime;
using Engine::TimeSpan;
using Orvyn::CoreGame::RemainingTimerClock;

namespace {

const DateTime kNow(2024, 3, 10, 10, 0, 0);

struct RemainingTimerClockTest : GameClockTest {
    RemainingTimerClock* timer = nullptr;
    Engine::Text* label = nullptr;
    int ends = 0;

    void SetUp() override {
        GameClockTest::SetUp();
        Anchor(kNow);
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Timer");
        label = object->AddComponent<Engine::Text>();
        timer = object->AddComponent<RemainingTimerClock>();
        timer->_timerText = label;
    }

    // The action captures the fixture by pointer, so it must not outlive the test.
    RemainingTimerClock::Action CountEnd() {
        return [this] { ++ends; };
    }
};

}  // namespace

TEST_F(RemainingTimerClockTest, CountsDownOnceASecondAndEndsOnce) {
    timer->SetEndTime(kNow + TimeSpan(0, 1, 2), CountEnd());
    EXPECT_EQ(label->text(), "1m 2s");  // written at once
    PassSeconds(1);
    EXPECT_EQ(label->text(), "1m 1s");
    // 62 s less 1 and then 60 leaves 1 s, so the action is not due yet.
    PassSeconds(60);
    EXPECT_EQ(label->text(), "1s");
    EXPECT_EQ(ends, 0);
    PassSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->IsRunning());
    PassSeconds(3);
    timer->RestartTimer();
    EXPECT_EQ(ends, 1);  // the action ran once and was cleared
}

TEST_F(RemainingTimerClockTest, APassedEndCallsItsActionOnTheFirstTick) {
    timer->SetEndTime(kNow - TimeSpan(0, 0, 1), CountEnd());
    // No frame has run so far: the action was called inside SetEndTime itself.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->text(), "");
    PassSeconds(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(RemainingTimerClockTest, TheEndActionMayStartTheNextCountdown) {
    // kNow is already due, so this lambda runs inside the outer SetEndTime and calls it again. The
    // outer call must not overwrite the end, action or handle that the inner one has just set.
    timer->SetEndTime(kNow, [this] {
        ++ends;
        timer->SetEndTime(kNow + TimeSpan(0, 0, 5), CountEnd());
    });
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(label->text(), "5s");
    timer->StopTimer();  // the second countdown's handle was kept
    PassSeconds(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(RemainingTimerClockTest, MidnightFormsWaitForAStart) {
    // The number counts hours from midnight, so 20.0 means 20:00 on the anchored day.
    timer->SetEndTime(20.0, CountEnd());
    EXPECT_EQ(timer->EndTime(), DateTime(2024, 3, 10, 20, 0, 0));
    PassSeconds(2);
    EXPECT_EQ(label->text(), "");
    timer->StartTimer();
    // Two seconds have passed: 20:00:00 less 10:00:02 is 9h 59m 58s, and the seconds are dropped.
    EXPECT_EQ(label->text(), "9h 59m");
    timer->SetEndTimeInSeconds(3600 * 10 + 90, CountEnd());
    EXPECT_EQ(timer->EndTime(), DateTime(2024, 3, 10, 10, 1, 30));
}

TEST_F(RemainingTimerClockTest, InactiveDisabledAndUnfocusedClocksCatchUp) {
    timer->gameObject()->SetActive(false);
    timer->SetEndTime(kNow + TimeSpan(1, 0, 0), CountEnd());
    EXPECT_FALSE(timer->IsRunning());
    PassSeconds(60);
    timer->gameObject()->SetActive(true);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(label->text(), "59m 0s");

    timer->SetEnabled(false);
    EXPECT_FALSE(timer->IsRunning());
    // No frame runs here, so the new text must come from SetEnabled(true).
    clock->Advance(TimeSpan(0, 10, 0));
    timer->SetEnabled(true);
    EXPECT_EQ(label->text(), "49m 0s");

    Engine::SendApplicationFocus(false);
    EXPECT_FALSE(timer->IsRunning());
    // 1 + 10 + 49 minutes make up the whole hour, so the end is due when focus returns.
    clock->Advance(TimeSpan(0, 49, 0));
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(ends, 1);
}

TEST_F(RemainingTimerClockTest, AClockWithoutCountdownDoesNotEndOnFocus) {
    timer->SetEndTime(kNow + TimeSpan(0, 0, 30), CountEnd());
    timer->StopTimer();
    timer->ResetTimer();
    timer->ChangeTimerEndAction(CountEnd());
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationFocus(true);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(ends, 0);
}

TEST_F(RemainingTimerClockTest, EndTextGoesToTheLabelWithoutLocalisation) {
    timer->SetTimerEndText("Ended");
    EXPECT_EQ(label->text(), "Ended");
}
