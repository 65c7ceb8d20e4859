/*
 * Runs tutorial steps frame by frame in a scripted scene and checks when they show, when they end
 * and what is recorded. The steps are built inside Scene, which also starts the game; a test then
 * activates the tutorial by type and feeds it touches through the input injector or runs the
 * callbacks held by the scripted elements. Injected input is followed by Frame, which lets the
 * step see it. A frame lasts 0.02 s, so frame counts stand for delays, while the game clock moves
 * only when a test advances it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "gameflow/tutorial/hold_tutorial_step.h"
#include "gameflow/tutorial/merge_tutorial_step.h"
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"
#include "gameflow/tutorial/nonintrusive_drage_tutorial_step.h"
#include "tutorial_scene.h"

using namespace TutorialScene;
using Orvyn::CoreGame::HoldTutorialStep;
using Orvyn::CoreGame::MergeTutorialStep;
using Orvyn::CoreGame::NonIntrusiveTapTutorialStep;
using Orvyn::CoreGame::NonintrusiveDrageTutorialStep;
using Orvyn::CoreGame::TapTutotialStep;

namespace {

class TutorialStepsTest : public TutorialSceneTest {
protected:
    // Builds one tutorial of the given type whose steps `steps` adds, and starts the game.
    void Scene(Type type, const std::function<void(Tutorial*)>& steps, int repeatTime = 1) {
        // `steps` runs inside the build callback so that the steps exist before Start. Callers use
        // the pointers it filled in as soon as Scene returns.
        BuildScene([&] {
            Tutorial* tutorial = MakeTutorial(type, repeatTime);
            steps(tutorial);
        });
        Start();
    }
    // Runs frames until the game clock has moved by `seconds` (each frame moves it by the
    // frame's length).
    void HoldFor(double seconds) {
        // The cast truncates, so without the 0.5 a quotient just under a whole number would lose a
        // frame. At 0.02 s a frame, 1.9 s gives 95 frames.
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            AdvanceClock(kDt);
            Frame();
        }
    }
};

TEST_F(TutorialStepsTest, AStepEndedDuringItsDelayNeverShows) {
    TapTutotialStep* step = nullptr;
    Scene(Type::XP, [&](Tutorial* t) { step = AddStep(t, "XP.1"); step->SetWaitTime(1.5f); });
    int shown = 0;
    step->OnStartStep.Add(step, [&] { ++shown; });
    manager->ActiveTutorial(Type::XP);
    EXPECT_TRUE(elements->background);  // transparent, blocking touches meanwhile
    EXPECT_FLOAT_EQ(elements->alpha, 0.0f);
    // Short of the 1.5 s wait, so the stop below falls inside the delay.
    Frames(50);  // one second
    EXPECT_TRUE(step->IsWaitingToShow());
    manager->StopTutorialForcefully(Type::XP);
    // This reaches 2 s in all, past the 1.5 s at which the step would have shown. A pending show
    // that outlived the stop would raise the counter here.
    Frames(50);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(elements->hand, "none");
    EXPECT_EQ(elements->tap, nullptr);
}

TEST_F(TutorialStepsTest, AHoldCountsOnTheGameClockAndStartsAfreshOnEveryRun) {
    HoldTutorialStep* step = nullptr;
    // With two repeats the tutorial can be run again after its first completion, on the same step
    // object.
    Scene(Type::SourceCoolDown, [&](Tutorial* t) { step = AddStep<HoldTutorialStep>(t, "Generator"); }, /*repeatTime=*/2);
    Journal events;
    step->SetOnPointerDownAction([&] { events.push_back("down"); });
    step->SetOnPointerUpAction([&] { events.push_back("up"); });
    step->SetOnHoldCompleteAction([&] { events.push_back("complete"); });

    manager->ActiveTutorial(Type::SourceCoolDown);
    Frame();
    EXPECT_EQ(elements->hand, "hold:Generator");
    // A release without a press, and a tap, do nothing.
    ScriptedElements::Run(elements->pointerUp);
    ScriptedElements::Run(elements->tap);
    EXPECT_TRUE(events.empty());

    Engine::InputInjector::PointerDown(kHighlighter);
    Frame();
    // These are 6 s of frames; if they counted, the hold would complete here.
    Frames(300);  // frames alone are not time on the game clock
    HoldFor(1.9);
    Engine::InputInjector::PointerUp(kHighlighter);
    Frame();
    EXPECT_EQ(events, (Journal{"down", "up"}));
    EXPECT_EQ(Record(Type::SourceCoolDown).repeatedTime, 0);

    Engine::LogCapture log;
    // Follows a press of 1.9 s. If that time were kept, this hold would complete about 0.1 s in,
    // not after two full seconds.
    Engine::InputInjector::PointerDown(kHighlighter);
    Frame();
    HoldFor(2.0);  // exactly the duration is not yet enough
    EXPECT_EQ(events.back(), "down");
    HoldFor(1.0);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_TRUE(log.Contains(" OnHoldComplete "));
    EXPECT_EQ(Record(Type::SourceCoolDown).repeatedTime, 1);
    EXPECT_EQ(elements->hand, "none");
    // The pointer is still down after the completion; lifting it makes the next PointerDown a new
    // press.
    Engine::InputInjector::PointerUp(kHighlighter);
    Frame();

    // The second run of the same step object: a fresh press counts from zero again.
    events.clear();
    manager->ActiveTutorial(Type::SourceCoolDown);
    Frame();
    EXPECT_FALSE(step->IsHolding());
    Engine::InputInjector::PointerDown(kHighlighter);
    Frame();
    // The clock stands still in these frames, so a completion here could only come from time left
    // over from the first run.
    Frames(5);
    EXPECT_EQ(events, Journal{"down"});
    EXPECT_EQ(Record(Type::SourceCoolDown).state, TutorialState::Running);
    HoldFor(3.0);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(Record(Type::SourceCoolDown).state, TutorialState::Completed);
}

// The merge board under the highlighter: a drag moves the item of the cell it starts on to
// the cell it ends on, or merges two items of one level into one of the next level there.
// An item whose collider is off cannot be picked up.
class MergeStepTest : public TutorialStepsTest {
protected:
    // A and B start with level 3 items and C starts empty. The cells are components of game
    // objects created in SetUp, so the fixture does not delete them.
    ScriptedCell *a = nullptr, *b = nullptr, *c = nullptr;
    MergeTutorialStep* step = nullptr;

    ScriptedCell* Cell(const char* name, Engine::Vector2 centre, std::optional<int> level) {
        auto* cell = Engine::GameObject::Create(name)->AddComponent<ScriptedCell>();
        cell->centre = centre;
        cell->level = level;
        return cell;
    }
    ScriptedCell* At(Engine::Vector2 point) {
        for (ScriptedCell* cell : {a, b, c})
            if (cell->Contains(point)) return cell;
        return nullptr;
    }
    void SetUp() override {
        TutorialStepsTest::SetUp();
        Scene(Type::FirstOrder, [&](Tutorial* t) {
            step = AddStep<MergeTutorialStep>(t, "Merge");
            a = Cell("A", {300, 900}, 3);
            b = Cell("B", {500, 900}, 3);
            c = Cell("C", {700, 900}, std::nullopt);
            step->_cell1 = static_cast<Orvyn::CoreGame::IBoardCell*>(a);
            step->_cell2 = static_cast<Orvyn::CoreGame::IBoardCell*>(b);
        });
        // Plays the board's part when a drag ends. Only the two end points count, not the path
        // between them.
        relay->onDrop = [this](Engine::Vector2 from, Engine::Vector2 to) {
            ScriptedCell* source = At(from);
            ScriptedCell* target = At(to);
            // A refused drop leaves both cells as they were: an end outside the cells, a drop on
            // the same cell, an empty source or a source with its collider off. The target's
            // collider is not checked, so A can be dropped on B although B cannot be picked up.
            if (!source || !target || source == target || !source->level || !source->colliderEnabled) return;
            if (!target->level) {
                target->level = source->level;
            } else if (*target->level == *source->level) {
                // Two items of level 3 give one of level 4. Unequal levels return before the
                // source is emptied, so neither item is lost.
                target->level = *source->level + 1;
            } else {
                return;
            }
            source->level.reset();
        };
    }
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::InputInjector::PointerDown(from);
        Frame();
        // Goes halfway first, so a drag from A to C passes x = 500, the centre of B, and must not
        // merge there.
        Engine::InputInjector::PointerMove({(from.x + to.x) / 2, from.y});
        Frame();
        Engine::InputInjector::PointerMove(to);
        Frame();
        Engine::InputInjector::PointerUp(to);
        Frame();
    }
};

TEST_F(MergeStepTest, EndsOnlyWhenTheTwoItemsMerged) {
    manager->ActiveTutorial(Type::FirstOrder);
    Frame();
    EXPECT_EQ(elements->hand, "drag:A->B");
    Frames(3);
    EXPECT_FALSE(b->colliderEnabled);
    EXPECT_TRUE(a->colliderEnabled);

    // C is empty, so A's item only moves there. The next drag carries it back, and A and B hold
    // equal items again.
    Drag(a->centre, c->centre);  // a move is not a merge
    Frames(5);
    EXPECT_TRUE(step->IsStepActive());
    Drag(c->centre, a->centre);
    Drag(b->centre, a->centre);  // B's item takes no touches
    Frames(5);
    // Two equal items would have merged into level 4 here; A staying at 3 shows that the drag from
    // B was refused.
    EXPECT_EQ(a->level, 3);
    EXPECT_TRUE(step->IsStepActive());

    Drag(a->centre, b->centre);
    EXPECT_EQ(b->level, 4);
    // The release is handled in the last frame of Drag. The step is still active two frames later
    // and ends in the third.
    Frames(2);
    EXPECT_TRUE(step->IsStepActive());  // the board settles first
    Frame();
    EXPECT_FALSE(step->IsStepActive());
    EXPECT_EQ(StoredState(Type::FirstOrder), TutorialState::Completed);
    EXPECT_EQ(elements->hand, "none");
}

TEST_F(MergeStepTest, TwoChecksInFlightAdvanceTheTutorialOnce) {
    manager->ActiveTutorial(Type::FirstOrder);
    Frames(4);
    // Sets up the merged board directly, without a drag, so that each endDrag call below starts a
    // check that finds the merge done.
    a->level.reset();
    b->level = 4;
    ScriptedElements::Run(elements->endDrag);
    Frame();
    // Comes one frame after the first call, while that check still waits for the board to settle,
    // so both are pending at once.
    ScriptedElements::Run(elements->endDrag);
    // Leaves both checks time to finish. A second advance would show as a higher repeatedTime or
    // as extra analytics lines.
    Frames(6);
    EXPECT_EQ(Record(Type::FirstOrder).repeatedTime, 1);
    EXPECT_EQ(analytics->lines, (Journal{"start FirstOrder 1", "complete FirstOrder 1", "done FirstOrder"}));
}

TEST_F(TutorialStepsTest, ANonIntrusiveTapEndsHalfASecondAfterAnyTouch) {
    NonIntrusiveTapTutorialStep* step = nullptr;
    Scene(Type::GiftBoxNonIntrusive, [&](Tutorial* t) { step = AddStep<NonIntrusiveTapTutorialStep>(t, "Gift"); });
    manager->ActiveTutorial(Type::GiftBoxNonIntrusive);
    Frame();
    EXPECT_EQ(elements->hand, "tap:Gift");
    Frames(2);
    EXPECT_FALSE(elements->background);  // the board stays usable
    Engine::InputInjector::PointerDown({100, 100}, 3);
    Frame();
    Frames(20);  // 0.4 s
    EXPECT_TRUE(step->IsStepActive());
    // Brings the wait to 26 frames, or 0.52 s, just past the half second.
    Frames(6);
    EXPECT_FALSE(step->IsStepActive());
    EXPECT_EQ(StoredState(Type::GiftBoxNonIntrusive), TutorialState::Completed);
    // The touch is lifted only now, so the step ended by counting from the press, not from a
    // release.
    Engine::InputInjector::PointerUp({100, 100}, 3);
    Frame();
}

TEST_F(TutorialStepsTest, ANonIntrusiveTapOnTheHighlighterEndsAtOnceThenActs) {
    NonIntrusiveTapTutorialStep* step = nullptr;
    Scene(Type::GiftBoxNonIntrusive, [&](Tutorial* t) { step = AddStep<NonIntrusiveTapTutorialStep>(t, "Gift"); });
    Journal order;
    step->_onEndStep.Add(step, [&] { order.push_back("end"); });
    step->_onTapAction.Add(step, [&] { order.push_back("tap action"); });
    manager->ActiveTutorial(Type::GiftBoxNonIntrusive);
    Frames(3);
    Engine::InputInjector::Tap(kHighlighter);
    Frame();
    EXPECT_EQ(order, (Journal{"end", "tap action"}));
    // The tap is a touch as well, so a detection still running would add a second "end" after half
    // a second. These frames cover 0.8 s.
    Frames(40);
    EXPECT_EQ(order.size(), 2u);  // the touch detection went with the step
}

TEST_F(TutorialStepsTest, ANonIntrusiveDragEndsAfterAnyRelease) {
    NonintrusiveDrageTutorialStep* step = nullptr;
    Engine::Transform *from = nullptr, *to = nullptr;
    Scene(Type::MiniGrid, [&](Tutorial* t) {
        step = AddStep<NonintrusiveDrageTutorialStep>(t, "Drag");
        from = Engine::GameObject::Create("From")->transform();
        to = Engine::GameObject::Create("To")->transform();
        step->_dragPlace = from;
        step->_dropPlace = to;
    });
    manager->ActiveTutorial(Type::MiniGrid);
    Frame();
    EXPECT_EQ(elements->hand, "drag:From->To");
    EXPECT_TRUE(elements->background);
    EXPECT_FLOAT_EQ(elements->alpha, 0.8f);
    // A press and release without any drag between them is enough. The step ends in the third
    // frame after the one that handles it.
    Engine::InputInjector::Tap({900, 300});
    Frame();
    Frames(2);
    EXPECT_TRUE(step->IsStepActive());
    Frame();
    EXPECT_FALSE(step->IsStepActive());
    EXPECT_FALSE(elements->background);
    EXPECT_EQ(elements->hand, "none");
}

TEST_F(TutorialStepsTest, AStepSavesTheRecordsOncePerEndOnlyWhenAskedTo) {
    Scene(Type::Storage, [&](Tutorial* t) {
        AddStep(t, "Storage.1", /*canDataSave=*/true);
        AddStep(t, "Storage.2", /*canDataSave=*/false);
        AddStep(t, "Storage.3", /*canDataSave=*/false);
    });
    manager->ActiveTutorial(Type::Storage);
    TapHighlighter();
    // Saved after the tutorial moved on to its next step.
    EXPECT_EQ(OnDisk("TutorialManager"), R"([{"type":8,"state":1,"lastRunningStep":1,"repeatedTime":0}])");
    TapHighlighter();
    TapHighlighter();
    EXPECT_EQ(StoredState(Type::Storage), TutorialState::Completed);
    // The file still holds what the first step wrote, although the tutorial is now completed:
    // without a saving step, completion changes the record but not the file.
    EXPECT_EQ(OnDisk("TutorialManager"), R"([{"type":8,"state":1,"lastRunningStep":1,"repeatedTime":0}])");
}

}  // namespace
