// Balloon rise's popup, board widget and event button built by their templates, over a scripted
// event (a road of three milestones) that applies and pays as the manager does and journals
// what the views ask of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/balloon_rise/views/balloon_rise_prefabs.h"
#include "features/balloon_rise/views/i_balloon_rise_view_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "ui/guards/back_handler.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::Events::BalloonRise;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// Length of one step in seconds. The tests advance time only by such steps, so their timings do
// not depend on the machine.
constexpr double kFrame = 1.0 / 30.0;

// Writes rewards as "Coinx70 Gemx5" in the order given, so a journal comparison checks the order
// and the merging as well as the amounts.
std::string Text(const std::vector<RewardData>& rewards) {
    std::string text;
    for (const RewardData& r : rewards) text += (text.empty() ? "" : " ") + r.rewardId.stringId + "x" + std::to_string(r.quantity);
    return text;
}

// The event as the manager would answer: a payment applies the pending points and moves the
// claimed level to what they reach.
class ScriptedEvent : public CustomBehaviour, public IBalloonRiseViewSource {
public:
    // Each entry is a level, its point value and its rewards. The rows therefore span 10, 10 and
    // 20 points, which the expected fills below are worked out from.
    std::vector<RoadMilestone> road{{1, 10, {RewardData("Coin", 50)}},
                                    {2, 20, {RewardData("Gem", 5), RewardData("Coin", 20)}},
                                    {3, 40, {RewardData("Energy", 10)}}};
    std::int32_t progress = 0;
    std::int32_t pending = 0;
    std::int32_t claimed = 0;
    Engine::DateTime end = Orvyn::Foundation::CustomeTimer::GetCurrentTime().AddHours(30);
    std::vector<std::string> journal;

    std::vector<RoadMilestone> Milestones() const override { return road; }
    std::int32_t ProgressPoint() const override { return progress; }
    std::int32_t RemainingPointToAdd() const override { return pending; }
    std::int32_t LastClaimedMilestoneLevel() const override { return claimed; }
    Engine::DateTime EventEndTime() const override { return end; }
    // The journal line is added before the state changes. With progress 0 and 25 pending the reach
    // is 25, which covers the values 10 and 20, so claimed ends at 2. The loop keeps the last
    // match and so needs the road in rising order. Only the reach is capped at the last value, not
    // the progress.
    void GiveReward(const std::vector<RewardData>& rewards) override {
        journal.push_back("pay " + Text(rewards));
        const std::int32_t reach = std::min(progress + pending, road.back().value);
        Apply();
        for (const RoadMilestone& m : road)
            if (m.value <= reach) claimed = m.level;
    }
    // Applies the points without moving the claimed level, as this is the path where nothing was
    // paid.
    void UpdatePoint() override {
        journal.push_back("update");
        Apply();
    }
    void CheckForEndEvent() override { journal.push_back("check"); }

private:
    // Emptying pending means a second call adds nothing, so the same points cannot count twice.
    void Apply() {
        progress += pending;
        pending = 0;
    }
};

class Neighbours : public CustomBehaviour,
                   public Orvyn::UI::IPlayModeSource,
                   public Orvyn::CoreGame::IGameManagerFlow,
                   public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    // Points at the event's own journal, so calls to the game and to the event appear in one list
    // and their relative order can be checked.
    std::vector<std::string>* journal = nullptr;
    bool IsInMeta() const override { return true; }
    bool IsInMineBoardGameplay() const override { return false; }
    // The callback is dropped, so the test sees only that the board was asked for and nothing that
    // would follow its start.
    void StartMergeGamePlay(std::function<void()>) override { journal->push_back("game.board"); }
    void GotoMetaGameplay(std::function<void()>) override {}
    void OnPopupOpenInCoreGame(bool isAuto) override { journal->push_back(isAuto ? "sdk.auto" : "sdk.manual"); }
};

class BalloonRiseViewsTest : public UiSceneTest {
protected:
    ScriptedEvent* event = nullptr;
    BalloonRisePopup* popup = nullptr;
    BalloonRiseProgressView* widget = nullptr;
    BalloonRiseEventButton* button = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            auto* services = Engine::GameObject::Create("Services");
            // The event comes first because the next line takes the address of its journal.
            event = services->AddComponent<ScriptedEvent>();
            services->AddComponent<Neighbours>()->journal = &event->journal;
            services->AddComponent<Orvyn::UI::BackHandler>();
            popup = BalloonRisePrefabs::BuildUIRoot(canvas->transform())->GetComponentInChildren<BalloonRisePopup>(true);
            widget = BalloonRisePrefabs::BuildProgressView(canvas->transform(), "Balloon");
            button = BalloonRisePrefabs::BuildEventButton(canvas->transform());
        });
        // Runs one frame before the test body, so the times counted in the tests start after the
        // scene's first frame.
        Engine::Step(kFrame);
    }

    // Rounds to the nearest whole number of frames, so 0.5 seconds is 15 steps. Without the added
    // half, a quotient a hair under 15 would be cut to 14.
    static void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
    }
    MileStoneView* Row(std::int32_t level) const { return popup->GetMileStoneViewByMileStoneLevel(level); }
    // Sets the event's numbers before the popup is set and shown, because the road is drawn from
    // them. Pending points above zero make the road animate after the show. The caller must pass a
    // claimed level that fits the progress.
    void Open(std::int32_t progress, std::int32_t pending, std::int32_t claimed) {
        event->progress = progress;
        event->pending = pending;
        event->claimed = claimed;
        popup->SetView();
        popup->ShowView();
    }
    std::string Character() const { return popup->animalObject->CurrentAnimation(); }
    // Compares the term behind the dialog, not the text a player reads.
    std::string Dialog() const { return popup->_dialogText->term(); }
};

}  // namespace

TEST_F(BalloonRiseViewsTest, TheRoadShowsTheHighestMilestoneFirstAndOnlyAsManyRowsAsTheSet) {
    Open(15, 0, 1);
    ASSERT_EQ(popup->_mileStoneViewList.size(), 3u) << "rows beyond the set leave the road";
    // Index 0 is the top row, so the list runs against the levels. Row() looks a row up by its
    // level instead.
    EXPECT_EQ(popup->_mileStoneViewList[0]->MileStoneData.level, 3);
    EXPECT_EQ(popup->_mileStoneViewList[2]->MileStoneData.level, 1);
    EXPECT_TRUE(Row(1)->IsClaimedLook());
    EXPECT_FALSE(Row(2)->IsClaimedLook());
    EXPECT_FLOAT_EQ(Row(2)->Fill(), 0.5f) << "15 of the way from 10 to 20";
    EXPECT_EQ(popup->scoreText->text(), "15/20");
    // The score label is moved under the row being filled, next to that row's bar.
    EXPECT_EQ(popup->scoreTextParent->parent(), Row(2)->fillBar->transform()->parent());
    // A milestone of two rewards fills its views from the last one backwards.
    const auto& views = Row(2)->_rewardViewList;
    // The gem comes first in the set and takes the last view, the coins take the one before it,
    // and the view left over is hidden.
    EXPECT_EQ(views[2]->RewardText()->text(), "x5");
    EXPECT_EQ(views[1]->RewardText()->text(), "x20");
    EXPECT_FALSE(views[0]->gameObject()->activeSelf());
}

TEST_F(BalloonRiseViewsTest, PointsPassingTwoMilestonesClaimBothRowsInTurnAndPayTheirRewardsMergedOnce) {
    // The 25 points pass the milestones at 10 and 20 and end 5 points into the last row, which
    // spans 20, hence its fill of 0.25.
    Open(0, 25, 0);
    Seconds(1.0);
    EXPECT_TRUE(popup->IsAnimationRunning());
    // Nothing closes the popup while the road animates: the payment after it always runs.
    popup->OnCloseButtonClick();
    // Both ways out are tried in the middle of the animation, the close button and the back
    // action, and neither may close the popup.
    popup->OnBack();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(Character(), popup->flying);
    // At half a bar a second, two and a quarter bars take 4.5 seconds. Seven seconds in all leave
    // room for the pauses between them.
    Seconds(6.0);
    EXPECT_FALSE(popup->IsAnimationRunning());
    EXPECT_TRUE(Row(1)->IsClaimedLook());
    EXPECT_TRUE(Row(2)->IsClaimedLook());
    EXPECT_NEAR(Row(3)->Fill(), 0.25f, 1e-3f);
    EXPECT_EQ(popup->scoreText->text(), "25/40");
    EXPECT_EQ(Character(), popup->idleFlying);
    // The coins of both milestones, 50 and 20, are paid as one 70. There is no "update" entry,
    // because the payment already applies the points.
    EXPECT_EQ(event->journal, (std::vector<std::string>{"pay Coinx70 Gemx5", "check"}));
    EXPECT_TRUE(popup->IsBubbleLooping());
    popup->OnCloseButtonClick();
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(popup->IsBubbleLooping()) << "the bubble's loop stops with the popup";
}

TEST_F(BalloonRiseViewsTest, TheBarFillsAtHalfABarASecondAndPointsExactlyAtAMilestoneSeatTheCharacter) {
    Open(0, 10, 0);
    // A frame and half a second before the fill starts; a whole bar then takes two seconds.
    Seconds(0.5 + 1.5);
    // A linear fill would stand near 0.75 here, outside the tolerance around 0.84, so this also
    // checks the easing.
    EXPECT_NEAR(Row(1)->Fill(), 0.84f, 0.05f) << "three quarters of the time, eased in and out";
    EXPECT_FALSE(Row(1)->IsClaimedLook());
    Seconds(1.0);
    EXPECT_TRUE(Row(1)->IsClaimedLook());
    EXPECT_FALSE(popup->IsAnimationRunning());
    // Stopping exactly on a milestone seats the character, whereas stopping between two, as in the
    // test above, leaves it hovering.
    EXPECT_EQ(Character(), popup->idleSitting);
    EXPECT_EQ(event->journal, (std::vector<std::string>{"pay Coinx50", "check"}));
    EXPECT_EQ(popup->scoreTextParent->parent(), Row(2)->fillBar->transform()->parent()) << "the score moves on to the next row";
}

TEST_F(BalloonRiseViewsTest, OpeningWithNothingPendingChecksTheEndAndAppliesNothingToPay) {
    Open(15, 0, 1);
    Seconds(1.0);
    EXPECT_FALSE(popup->IsAnimationRunning());
    // The order matters: with nothing to pay, the end is checked before the points are applied.
    EXPECT_EQ(event->journal, (std::vector<std::string>{"check", "update"}));
    EXPECT_FLOAT_EQ(Row(2)->Fill(), 0.5f);
    EXPECT_EQ(Dialog(), BalloonRisePopup::kUseEnergyTerm);
}

TEST_F(BalloonRiseViewsTest, TheEndStateTellsWhetherTheTopWasReached) {
    struct Case {
        std::int32_t progress, claimed;
        const char* term;
        bool clockAtZero;
    };
    // The first case stops short of the top and the second has claimed the last milestone. Both
    // run on the same popup, so the second also shows that nothing of the first end state remains.
    for (const Case& c : {Case{15, 1, BalloonRisePopup::kTryHarderTerm, true}, Case{40, 3, BalloonRisePopup::kMadeItTerm, false}}) {
        SCOPED_TRACE(c.term);
        event->journal.clear();
        event->progress = c.progress;
        event->claimed = c.claimed;
        popup->SetView();
        popup->ShowEventEndPopup();
        EXPECT_TRUE(popup->IsShowing());
        EXPECT_FALSE(popup->_goButton->activeSelf());
        Seconds(1.0);
        EXPECT_EQ(Dialog(), c.term);
        // Compares two booleans, so it checks both directions: the clock must show the ended term
        // in the first case and must not show it in the second.
        EXPECT_EQ(popup->_remainingTimerClock->_timerText->text() == BalloonRisePopup::kEndedClockTerm, c.clockAtZero);
        popup->OnCloseButtonClick();
        Seconds(0.1);
        // The reset comes once the popup is closed, and must bring back the go button and drop the
        // end state before the next round.
        popup->ResetView();
        EXPECT_TRUE(popup->_goButton->activeSelf());
        EXPECT_FALSE(popup->IsEndViewSet());
    }
}

TEST_F(BalloonRiseViewsTest, TheGoButtonTakesThePlayerFromTheMapToTheBoard) {
    Open(15, 0, 1);
    Seconds(1.0);
    popup->OnGoButtonClick();
    Seconds(0.5);
    EXPECT_FALSE(popup->IsShowing());
    // Only the last entry is checked, since opening the popup has already journaled its own calls.
    EXPECT_EQ(event->journal.back(), "game.board");
}

TEST_F(BalloonRiseViewsTest, TheWidgetLightsItsGoButtonAtTheNextMilestoneAndKeepsItsLastStateOnceAllArePaid) {
    event->progress = 12;
    event->pending = 3;
    event->claimed = 1;
    widget->ShowView();
    EXPECT_TRUE(widget->IsShown());
    // The widget counts pending points as already earned: 12 and 3 give 15, measured against the
    // next unclaimed milestone at 20.
    EXPECT_EQ(widget->_progressText->text(), "15/20");
    EXPECT_FALSE(widget->IsGoButtonShown());
    // Unlike the rows of the road, the widget fills its reward views from the first one on.
    EXPECT_EQ(widget->rewardViews[0]->RewardText()->text(), "x5");
    EXPECT_TRUE(widget->rewardViews[1]->gameObject()->activeSelf());

    event->pending = 8;  // exactly the value
    widget->UpdateView();
    EXPECT_TRUE(widget->IsGoButtonShown());
    EXPECT_TRUE(widget->_glowImageGO->activeSelf());
    // One point beyond the value gives 21 of 20. The text is not capped, which the check after the
    // last milestone relies on.
    event->pending = 9;
    widget->UpdateView();
    EXPECT_TRUE(widget->IsGoButtonShown());

    event->progress = 45;
    event->pending = 0;
    event->claimed = 3;
    widget->UpdateView();
    EXPECT_EQ(widget->_progressText->text(), "21/20") << "no milestone left: the widget keeps what it showed";

    widget->OnProgressBarClick();
    EXPECT_TRUE(popup->IsShowing());
    // The manual opening must be the first entry of all, so neither showing nor updating the
    // widget may call anything that journals.
    EXPECT_EQ(event->journal.front(), "sdk.manual");
}

TEST_F(BalloonRiseViewsTest, TheButtonOpensThePopupAndCountsDownToTheWindowItShows) {
    button->ShowButton();
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(button->_remainingTimerClock->EndTime(), event->end);
    // A button kept across windows is shown again for the next one.
    event->end = event->end.AddDays(7);
    // The button is not hidden in between, so showing it again must read the end time afresh and
    // not keep the earlier one.
    button->ShowButton();
    EXPECT_EQ(button->_remainingTimerClock->EndTime(), event->end);
    // The test never sets the popup up itself, so the click alone has to bring it on screen.
    button->OnButtonClick();
    EXPECT_TRUE(popup->IsShowing());
    button->HideButton();
    EXPECT_FALSE(button->IsShown());
}
