// Merge mania's bar, play view and end view built by their templates, over a scripted event
// (goals of 10 and 30 points, a gem and then coins) and scripted neighbours that journal what
// the views ask of them: the popup queue, the home screen's and the top bar's blockers, the
// top bar's layering, the game flow and the tutorial system.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/generators/i_tutorial_stop.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/seams/home_seams.h"
#include "contracts/seams/popup_seams.h"
#include "engine/input/event_system.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "features/merge_mania/views/i_merge_mania_view_source.h"
#include "features/merge_mania/views/merge_mania_prefabs.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/side_column/auto_scroll_view.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::MetaGame::MergeMania;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// All waits in these tests are counted in steps of this length, so times are exact to about a
// thirtieth of a second. The checks therefore stay clear of the moment something ends: a count of
// one second is checked at 0.5 and at 1.1 or 1.2 seconds.
constexpr double kFrame = 1.0 / 30.0;

// The event as the handler would answer: the goal at the record's index, the record's counts,
// and the calls the views hand on.
class ScriptedEvent : public CustomBehaviour, public IMergeManiaViewSource {
public:
    // Tests move through the goals by setting index by hand; nothing in this class advances it or
    // changes the counts.
    std::vector<EventGoalData> goals{{10, RewardData("Gem", 2)}, {30, RewardData("Coin", 50)}};
    std::int32_t index = 0;
    std::int32_t actual = 0;
    std::int32_t remain = 0;
    bool complete = false;
    Engine::DateTime end;
    std::vector<std::string>* journal = nullptr;
    // The end actions WaitAndAddProgress was given, latest last.
    std::vector<std::function<void()>> waits;

    const EventGoalData* CurrentGoal() const override {
        // An index past the last goal, here 2 or more, gives null: there is no current goal any
        // more.
        return index < static_cast<std::int32_t>(goals.size()) ? &goals[static_cast<std::size_t>(index)] : nullptr;
    }
    // The last goal's reward whatever the index, so the list must not be empty.
    std::optional<RewardData> LastReward() const override { return goals.back().rewardData; }
    std::int32_t ActualProgress() const override { return actual; }
    std::int32_t RemainToAddProgress() const override { return remain; }
    bool IsEventComplete() const override { return complete; }
    Engine::DateTime EventEndTime() const override { return end; }
    Engine::Sprite* GoalSprite() const override { return nullptr; }
    void WaitAndAddProgress(bool animate, std::function<void()> onDone) override {
        journal->push_back(std::string("event.wait ") + (animate ? "animated" : "plain"));
        // The action is kept and not run, so a test decides when the handler's wait ends and can
        // check the bar before and after it.
        waits.push_back(std::move(onDone));
    }
    void CheckForEventEnd() override { journal->push_back("event.checkEnd"); }
    void ResetEvent() override { journal->push_back("event.reset"); }
};

// The neighbours the views reach through the game flow's seams.
class Neighbours : public CustomBehaviour,
                   public Orvyn::CoreGame::IAutoPopupHandler,
                   public Orvyn::CoreGame::IHomeView,
                   public Orvyn::CoreGame::ITopView,
                   public Orvyn::UI::ITopView,
                   public Orvyn::UI::IPlayModeSource,
                   public Orvyn::CoreGame::IGameManagerFlow,
                   public Orvyn::CoreGame::ITutorialStop {
public:
    std::vector<std::string>* journal = nullptr;
    // Holds what the bar queued. Nothing runs until a test calls an entry, which plays the part of
    // the popup queue giving the bar its turn.
    std::vector<std::function<void()>> actions;
    bool inMeta = true;

    void Note(const std::string& line) { journal->push_back(line); }
    static std::string On(bool b) { return b ? "on" : "off"; }

    void SetCanShowAutoOpenPopup(bool canShow) override { Note("queue.release " + On(canShow)); }
    void RemoveMissingRef() override {}
    void AddAction(std::function<void()> action) override {
        Note("queue.action");
        actions.push_back(std::move(action));
    }
    void Init() override {}
    void ShowView() override {}
    void HideView() override {}
    void SetTouchBlockerState(bool state) override { Note("blockers " + On(state)); }
    void ShowTopBar(std::function<void()>) override {}
    void HideTopBar(std::function<void()>) override {}
    void SetTopBarButtons(bool xp, bool leaf, bool energy, bool coin, bool gem) override {
        // The five states are joined without separators in the order xp, leaf, energy, coin, gem,
        // so all shown reads "ononononon".
        Note("top.counters " + On(xp) + On(leaf) + On(energy) + On(coin) + On(gem));
    }
    void SetTopBarPlusButtons(bool energy, bool coin, bool gem, bool xp) override {
        // The order differs from the counters: energy, coin, gem, then xp.
        Note("top.plus " + On(energy) + On(coin) + On(gem) + On(xp));
    }
    void SetCanvasLayer(int value, bool clickable) override {
        Note("top.layer " + std::to_string(value) + (clickable ? " clickable" : ""));
    }
    void ResetCanvasLayer() override { Note("top.reset"); }
    bool IsInMeta() const override { return inMeta; }
    bool IsInMineBoardGameplay() const override { return false; }
    void StartMergeGamePlay(std::function<void()>) override { Note("game.board"); }
    void GotoMetaGameplay(std::function<void()>) override {}
    void StopTutorialForcefully(Orvyn::CoreGame::Tutorials::TutorialType type) override {
        Note("tutorial.stop " + std::to_string(static_cast<int>(type)));
    }
};

// Builds the real bar, play view and end view over the two scripted classes, which write to one
// shared journal. A test sets the event's fields, calls a view, steps time with Seconds(), then
// checks the widgets, the journal and the input state. The component pointers are set in SetUp()
// and belong to the scene's objects.
class MergeManiaViewsTest : public UiSceneTest {
protected:
    ScriptedEvent* event = nullptr;
    Neighbours* around = nullptr;
    Orvyn::UI::TouchBlocker* blocker = nullptr;
    Engine::EventSystem* input = nullptr;
    MergeManiaEventBarView* bar = nullptr;
    MergeManiaEventPlayView* play = nullptr;
    MergeManiaEventEndView* endView = nullptr;
    Orvyn::UI::BackHandler* back = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            // The play view test relies on this number: it expects the top bar on layer 41, one
            // above the canvas.
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            auto* services = Engine::GameObject::Create("Services");
            event = services->AddComponent<ScriptedEvent>();
            event->journal = &journal;
            around = services->AddComponent<Neighbours>();
            around->journal = &journal;
            input = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            blocker = services->AddComponent<Orvyn::UI::TouchBlocker>();
            // The blocker works on this event system, whose enabled state is what InputBlocked()
            // reads.
            blocker->eventSystem = input;
            back = services->AddComponent<Orvyn::UI::BackHandler>();
            bar = MergeManiaPrefabs::BuildBar(canvas->transform());
            Engine::GameObject* root = MergeManiaPrefabs::BuildUIRoot(canvas->transform());
            play = root->GetComponentInChildren<MergeManiaEventPlayView>(true);
            endView = root->GetComponentInChildren<MergeManiaEventEndView>(true);
        });
        // Runs one frame before a test touches the views.
        Engine::Step(kFrame);
    }

    static void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole step. 0.5 seconds is 15 steps; without the
        // rounding, a quotient just under 15 would be cut to 14.
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
    }
    void ShowBar() {
        bar->SetView();
        bar->ShowView();
        // Drops what showing the bar wrote, so a test can compare the whole journal with what its
        // own calls cause.
        journal.clear();
    }
    // This is the block on all input, apart from the "blockers on" and "blockers off" lines, which
    // are the home screen's own. The two can end at different times.
    bool InputBlocked() const { return !input->enabled(); }
    std::string BarCount() const { return bar->progressText->text(); }
    // Matches a whole line anywhere in the journal. An old entry counts as well, so clear the
    // journal first when a line must come from a later step.
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
};

}  // namespace

TEST_F(MergeManiaViewsTest, BarShowsTheGoalItsRewardAndTheCountdown) {
    event->actual = 4;
    event->end = Engine::DateTime(2026, 6, 3, 10, 0, 0);
    ShowBar();
    EXPECT_EQ(BarCount(), "4/10");
    EXPECT_EQ(bar->rewardCountText->text(), "x2");
    // The slider holds points, not a share of the goal: 4 of 10 is 4 and not 0.4.
    EXPECT_FLOAT_EQ(bar->fillBar->slider->value(), 4);
    EXPECT_EQ(bar->remainingTimerClock->EndTime(), event->end);
    // The tutorial lifts the bar's first child, the face the tap opens the play view from.
    ASSERT_GT(bar->barTransform()->childCount(), 0);
    EXPECT_EQ(bar->barTransform()->GetChild(0)->name(), "BarButton");
}

TEST_F(MergeManiaViewsTest, AnimatedFillWaitsForTheQueueCountsUpAndHandsOnToTheHandler) {
    ShowBar();
    event->remain = 0;  // the handler has moved all pending points into this fill
    // The arguments are the progress to reach, the points added, the goal, whether the points fly
    // in first, and whether the goal is now full.
    bar->UpdateView(6, 6, event->goals[0], true, false);
    // Nothing moves until the popup queue gives the fill the screen.
    EXPECT_EQ(journal, std::vector<std::string>{"queue.action"});
    EXPECT_FALSE(bar->IsAnimationRunning());
    around->actions.front()();
    EXPECT_TRUE(bar->IsAnimationRunning());
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Has("blockers on"));

    bar->OnMergeBarClick();  // a tap during the fill is ignored
    EXPECT_FALSE(play->IsActive());

    Seconds(0.5);
    EXPECT_TRUE(event->waits.empty()) << "the count takes a second";
    // 1.1 seconds since the queue's turn, so the one-second count is over, while the input block
    // still has most of its extra second to run.
    Seconds(0.6);
    EXPECT_EQ(BarCount(), "6/10");
    ASSERT_EQ(event->waits.size(), 1u);
    EXPECT_TRUE(Has("event.wait plain"));
    EXPECT_FALSE(bar->IsAnimationRunning());
    EXPECT_TRUE(Has("blockers off")) << "no points pending";
    EXPECT_TRUE(InputBlocked()) << "all input stays blocked a second longer";
    // 2.2 seconds in all, past the release due about two seconds after the start.
    Seconds(1.1);
    EXPECT_FALSE(InputBlocked());

    // The handler's wait ends with the bar's step: not full, so the queue goes on.
    journal.clear();
    event->waits.back()();
    EXPECT_EQ(journal, std::vector<std::string>{"queue.release on"});
}

TEST_F(MergeManiaViewsTest, AFullGoalWithPointsPendingKeepsTheScreenBlockedAndShowsTheNextGoal) {
    ShowBar();
    // 22 points: the first goal fills, 12 wait for the second.
    event->index = 1;
    event->remain = 12;
    bar->UpdateView(10, 22, event->goals[0], false, true);
    EXPECT_TRUE(bar->IsAnimationRunning()) << "without the flight the fill starts at once";
    Seconds(1.2);
    EXPECT_EQ(BarCount(), "10/10");
    EXPECT_TRUE(Has("blockers on"));
    EXPECT_FALSE(Has("blockers off")) << "points still pending";
    ASSERT_EQ(event->waits.size(), 1u);
    // Ending the wait makes the bar draw the current goal afresh from the event. The index is 1
    // and actual is still 0, hence 0/30 and the coin reward x50.
    event->waits.back()();
    EXPECT_EQ(BarCount(), "0/30") << "the next goal";
    EXPECT_EQ(bar->rewardCountText->text(), "x50");
    EXPECT_FALSE(Has("queue.release on")) << "a full goal's claim releases the queue, not the bar";

    // The last fill of the chain reaches the second goal's 12 and frees the screen.
    event->remain = 0;
    bar->UpdateView(12, 12, event->goals[1], false, false);
    Seconds(1.2);
    EXPECT_EQ(BarCount(), "12/30");
    EXPECT_TRUE(Has("blockers off"));
}

TEST_F(MergeManiaViewsTest, AFillWhileTheBarIsNotShownLandsAtOnceAndTheChainGoesOn) {
    ShowBar();
    // Switches the object off directly and not through HideView(), so the bar gets a fill while it
    // cannot run one over time.
    bar->gameObject()->SetActive(false);
    event->remain = 0;
    bar->UpdateView(7, 7, event->goals[0], false, false);
    // Checked with no step in between: the count must land inside the call itself.
    EXPECT_EQ(BarCount(), "7/10");
    // The handler's wait is still asked for. Without it, points waiting for the next goal would
    // never be moved on.
    EXPECT_EQ(event->waits.size(), 1u);
    EXPECT_FALSE(InputBlocked()) << "an inactive bar cannot wait to release the input";
}

TEST_F(MergeManiaViewsTest, ShowingAReachedGoalFullRunsTheClaimAfterTheFill) {
    ShowBar();
    bool claimed = false;
    // No progress is passed: the bar fills to the goal's own count, 10 of 10. The callback takes
    // the place of the handler's wait.
    bar->ShowFillAnimationWithCallback(event->goals[0], false, [&] { claimed = true; });
    Seconds(0.5);
    EXPECT_FALSE(claimed);
    Seconds(0.7);
    EXPECT_TRUE(claimed);
    EXPECT_EQ(BarCount(), "10/10");
    EXPECT_FALSE(bar->IsAnimationRunning());
    EXPECT_TRUE(Has("blockers off"));
    EXPECT_TRUE(event->waits.empty()) << "the claim, not the handler's wait, follows";
}

TEST_F(MergeManiaViewsTest, HidingTheBarReleasesAPendingInputBlock) {
    ShowBar();
    bar->UpdateView(3, 3, event->goals[0], false, false);
    // Picks the gap between two ends: the count is over after one second, and the input is
    // released a second after that. The two ASSERTs below make sure the test really stands in that
    // gap before it hides the bar.
    Seconds(1.2);
    ASSERT_TRUE(bar->IsReleasePending());
    ASSERT_TRUE(InputBlocked());
    // Hiding switches the object off, so the delayed release could no longer run. The release has
    // to happen in this call, or the input would stay blocked.
    bar->HideView();
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(MergeManiaViewsTest, TheTimersEndChecksTheEventOnlyOnTheMap) {
    ShowBar();
    around->inMeta = false;
    // The ended text and the tutorial stop are expected on the board too; the check for the
    // event's end is the one part that depends on being on the map.
    bar->OnTimerEnd();
    EXPECT_EQ(bar->remainingTimerClock->_timerText->text(), "Event Ended");
    EXPECT_TRUE(Has("tutorial.stop 22"));
    EXPECT_FALSE(Has("event.checkEnd")) << "on the board the end waits for the map";
    around->inMeta = true;
    // The journal was not cleared, but the check above showed it held no "event.checkEnd", so the
    // line must come from this second call.
    bar->OnTimerEnd();
    EXPECT_TRUE(Has("event.checkEnd"));
}

TEST_F(MergeManiaViewsTest, TheBarShortensTheSideColumnsWhileItShows) {
    Orvyn::UI::AutoScrollView* column = nullptr;
    Orvyn::UI::LayoutElementWithMaxValues* caps = nullptr;
    {
        Engine::ConstructionScope scope;
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("LeftEventButtons");
        caps = object->AddComponent<Orvyn::UI::LayoutElementWithMaxValues>();
        caps->maxHeight = 900;
        column = object->AddComponent<Orvyn::UI::AutoScrollView>();
        column->layoutElementWithMaxValues = caps;
    }
    // Registered before the bar is shown, because the column's height is expected to change as
    // soon as the bar appears.
    event->CacheReference(column, true);
    ShowBar();
    EXPECT_FLOAT_EQ(caps->maxHeight, 720);
    bar->HideView();
    // Hiding must give back exactly the height the column had before, 900, and not leave it at
    // 720.
    EXPECT_FLOAT_EQ(caps->maxHeight, 900);
}

TEST_F(MergeManiaViewsTest, PlayViewShowsBothRewardsUnderTheRaisedTopBarAndTheMergeButtonOpensTheBoard) {
    // The current goal is also the last one, so both rewards are the 50 coins. Only the format
    // tells the two texts apart: "50" for the final reward and "x50" for the current one.
    event->index = 1;
    event->actual = 12;
    bar->ShowView();
    bar->OnMergeBarClick();
    ASSERT_TRUE(play->IsActive());
    EXPECT_EQ(play->finalRewardText->text(), "50") << "the final reward's bare quantity";
    EXPECT_EQ(play->currentRewardCountText->text(), "x50");
    EXPECT_EQ(play->progressText->text(), "12/30");
    EXPECT_TRUE(Has("top.layer 41 clickable"));
    // Five times "on": all five counters show, while the next check wants all four plus buttons
    // off.
    EXPECT_TRUE(
        Has("top.counters onononon"
            "on"));
    EXPECT_TRUE(Has("top.plus offoffoffoff"));

    // The close button closes without the board; the merge button closes into it.
    journal.clear();
    play->OnCloseClick();
    // Gives the closing time to finish; the top bar's reset and the board are checked after it.
    Seconds(0.5);
    EXPECT_FALSE(play->IsActive());
    EXPECT_TRUE(Has("top.reset"));
    EXPECT_FALSE(Has("game.board"));
    play->ShowView();
    journal.clear();
    play->OnMergeButtonClick();
    Seconds(0.5);
    // Closing through the merge button must reset the top bar once, not once for the button and
    // again for the close.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "top.reset"), 1);
    EXPECT_TRUE(Has("top.plus onononon"));
    EXPECT_TRUE(Has("game.board"));
    // The flag marks a close that leads to the board. It must be cleared afterwards, or the next
    // plain close would open the board as well.
    EXPECT_FALSE(play->isPopupHideFromMergeButton);
}

TEST_F(MergeManiaViewsTest, EndViewSaysWhetherAllWasClaimedIgnoresBackAndResetsOnClose) {
    // The event's complete flag is still false here, which picks the missed text.
    endView->ShowView();
    EXPECT_EQ(endView->descriptionText->term(), MergeManiaEventEndView::kMissedTerm);
    back->OnBackButtonClick();
    Seconds(0.5);
    EXPECT_TRUE(endView->IsActive()) << "the back key leaves it open";
    endView->OnCloseClick();
    Seconds(0.5);
    EXPECT_FALSE(endView->IsActive());
    // The reset comes with closing the view; the back key above did neither.
    EXPECT_TRUE(Has("event.reset"));

    event->complete = true;
    // The same view is shown a second time, so the text must be chosen at each showing and not
    // kept from the first.
    endView->ShowView();
    EXPECT_EQ(endView->descriptionText->term(), MergeManiaEventEndView::kAllClaimedTerm);
}
