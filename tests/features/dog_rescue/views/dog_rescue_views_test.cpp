// Dog rescue's bar, play popup, end popup and icon built by their templates, over a scripted
// event (a goal set with one to three rewards a goal) and scripted neighbours that journal what
// the views ask of them: the game flow and the SDK's popup count.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "features/dog_rescue/views/dog_rescue_event_end_popup.h"
#include "features/dog_rescue/views/dog_rescue_event_play_popup.h"
#include "features/dog_rescue/views/dog_rescue_prefabs.h"
#include "features/dog_rescue/views/i_dog_rescue_view_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "ui/guards/back_handler.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::MetaGame::DogRescue;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;

// Seconds turns a time into whole frames of this length, so 1.2 s is 36 frames.
constexpr double kFrame = 1.0 / 30.0;

// count is what this goal alone needs, not a running total: with goals of 10, 20 and 30, 7 tokens
// in the third read "7/30".
struct Goal {
    std::int32_t count;
    std::vector<RewardData> rewards;
};

// The event as the handler would answer, with the calls the views hand on.
class ScriptedEvent : public CustomBehaviour, public IDogRescueViewSource {
public:
    // One, two and three rewards, so the number of shown rewards alone tells which goal a view
    // drew.
    std::vector<Goal> goals{{10, {RewardData("Coin", 50)}},
                            {20, {RewardData("Gem", 5), RewardData("Energy", 20)}},
                            {30, {RewardData("Coin", 150), RewardData("Gem", 10), RewardData("Energy", 50)}}};
    // Goals already granted, which is also the zero-based index of the next goal to grant. While
    // it is below level, a reached goal is still owed: rewardIndex 0 with level 1 means the first
    // goal waits for its claim.
    std::int32_t rewardIndex = 0;
    std::int32_t level = 0;
    // Tokens inside the goal at level; they do not include those spent on earlier goals.
    std::int32_t actual = 0;
    bool complete = false;
    bool started = true;
    std::string timeLeft = "1d 3h";
    // Keyed by the subscribing object, so a view that subscribes twice still holds one callback,
    // and tests can look up whether a view is listening.
    std::map<const Engine::Object*, TimerTick> ticks;
    // Follow-ups of claims, kept uncalled so that a test decides when a claim finishes.
    std::vector<std::function<void()>> claims;
    int resets = 0;

    std::int32_t NumberOfGoals() const override { return static_cast<std::int32_t>(goals.size()); }
    // An index past the end gives the last goal: with three goals, index 4 becomes 2. The list
    // must hold at least one goal, since nothing guards the empty case.
    const Goal& At(std::int32_t index) const {
        return goals[static_cast<std::size_t>(std::min<std::int32_t>(index, NumberOfGoals() - 1))];
    }
    std::int32_t GoalCountAt(std::int32_t index) const override { return At(index).count; }
    std::vector<RewardData> GoalRewardsAt(std::int32_t index) const override { return At(index).rewards; }
    std::int32_t CurrentRewardIndex() const override { return rewardIndex; }
    std::int32_t CurrentLevel() const override { return level; }
    std::int32_t ActualProgress() const override { return actual; }
    bool IsEventComplete() const override { return complete; }
    bool IsEventStaredButNotEnded() const override { return started; }
    // A completed event still counts as started, but no longer as running.
    bool IsEventRunning() const override { return started && !complete; }
    std::string EndTimeString() const override { return timeLeft; }
    void SubscribeTimerTick(const Engine::Object* owner, TimerTick onTick) override { ticks[owner] = std::move(onTick); }
    void UnSubscribeTimerTick(const Engine::Object* owner) override { ticks.erase(owner); }
    // Grants nothing by itself. A test that wants the claim to go through moves rewardIndex and
    // then calls the stored follow-up.
    void ClaimRemainingReward(std::function<void()> followUp) override { claims.push_back(std::move(followUp)); }
    void ResetEvent() override { ++resets; }

    // The text is stored before the callbacks run, so a view that asks for EndTimeString during
    // its tick reads the same value. The loop walks a copy of the map, because a callback may
    // subscribe or unsubscribe and would otherwise disturb the iteration.
    void Tick(const std::string& text) {
        timeLeft = text;
        for (auto& [owner, tick] : std::map<const Engine::Object*, TimerTick>(ticks)) tick(text);
    }
};

class Neighbours : public CustomBehaviour,
                   public Orvyn::UI::IPlayModeSource,
                   public Orvyn::CoreGame::IGameManagerFlow,
                   public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    // Borrowed from the fixture and used unchecked, so it has to be set before a view makes its
    // first call.
    std::vector<std::string>* journal = nullptr;
    bool inMeta = true;

    bool IsInMeta() const override { return inMeta; }
    bool IsInMineBoardGameplay() const override { return false; }
    // Only the request is noted; the callback passed in is dropped and never runs.
    void StartMergeGamePlay(std::function<void()>) override { journal->push_back("game.board"); }
    void GotoMetaGameplay(std::function<void()>) override { journal->push_back("game.map"); }
    void OnPopupOpenInCoreGame(bool isAuto) override { journal->push_back(isAuto ? "sdk.auto" : "sdk.manual"); }
};

// Changing the scripted event's fields tells no view about it. Each test sets the fields first and
// then shows, starts or updates the view, which reads them at that point.
class DogRescueViewsTest : public UiSceneTest {
protected:
    std::vector<std::string> journal;
    // This and the pointers below are components of the scene that SetUp builds; the fixture only
    // borrows them.
    ScriptedEvent* event = nullptr;
    Neighbours* around = nullptr;
    DogRescueEventProgressView* bar = nullptr;
    DogRescueEventIcon* icon = nullptr;
    DogRescueEventPlayPopup* play = nullptr;
    DogRescueEventEndPopup* endPopup = nullptr;
    Orvyn::MetaGame::EventKit::EventInfoPopup* info = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            auto* services = Engine::GameObject::Create("Services");
            event = services->AddComponent<ScriptedEvent>();
            around = services->AddComponent<Neighbours>();
            around->journal = &journal;
            services->AddComponent<Orvyn::UI::BackHandler>();
            bar = DogRescuePrefabs::BuildBar(canvas->transform(), "DogToken");
            icon = DogRescuePrefabs::BuildIcon(canvas->transform(), {0, 1}, {90, -900});
            Engine::GameObject* root = DogRescuePrefabs::BuildUIRoot(canvas->transform());
            play = root->GetComponentInChildren<DogRescueEventPlayPopup>(true);
            endPopup = root->GetComponentInChildren<DogRescueEventEndPopup>(true);
            info = root->GetComponentInChildren<Orvyn::MetaGame::EventKit::EventInfoPopup>(true);
        });
        Engine::Step(kFrame);
    }

    // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole number
    // does not lose one.
    static void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
    }
    static std::vector<bool> Completed(const std::vector<Engine::Ref<RewardSlotView>>& slots) {
        std::vector<bool> states;
        for (const auto& slot : slots) states.push_back(slot->IsCompleted());
        return states;
    }
    // The amounts the shown reward views write, in order.
    static std::vector<std::string> Rewards(const std::vector<Engine::Ref<Orvyn::UI::RewardItemView>>& views) {
        std::vector<std::string> shown;
        // Unused reward views are inactive and skipped, so comparing the list also checks how many
        // are shown.
        for (const auto& view : views)
            if (view->gameObject()->activeSelf()) shown.push_back(view->RewardText()->text());
        return shown;
    }
    static std::size_t ShownImages(const RewardSlotView& slot) {
        return static_cast<std::size_t>(std::count_if(slot.rewardImages.begin(), slot.rewardImages.end(),
                                                      [](const auto& image) { return image->gameObject()->activeSelf(); }));
    }
    // Looks for the exact line anywhere in the journal; neither order nor repetition is checked.
    bool Has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
};

}  // namespace

TEST_F(DogRescueViewsTest, PlayPopupShowsTheGoalBeingFilledAndMarksOnlyTheGrantedGoalsAndTheNextOne) {
    // Goals 1 and 2 granted, 7 tokens in goal 3: five slots for three goals.
    event->rewardIndex = 2;
    event->level = 2;
    event->actual = 7;
    play->ShowView();
    ASSERT_TRUE(play->IsActive());
    EXPECT_EQ(play->progressText->text(), "7/30");
    EXPECT_EQ(Rewards(play->rewardViews), (std::vector<std::string>{"x150", "x10", "x50"}));
    EXPECT_EQ(play->remainingTimeText->text(), "1d 3h");
    EXPECT_EQ(Completed(play->goalSlots), (std::vector<bool>{true, true, false, false, false}));
    // Slots past the goals repeat the last goal's rewards.
    EXPECT_EQ(ShownImages(*play->goalSlots[0]), 1u);
    EXPECT_EQ(ShownImages(*play->goalSlots[1]), 2u);
    EXPECT_EQ(ShownImages(*play->goalSlots[4]), 3u);

    // Later slots keep their state: a slot once complete stays so when the row is filled again.
    play->goalSlots[4]->SetRewardStatus(true);
    event->rewardIndex = 0;
    play->SetView();
    // With rewardIndex 0 only slot 0 is written again, as not completed. Slot 1 keeps the mark
    // from the first fill, when two goals were granted, and slot 4 the one set by hand.
    EXPECT_EQ(Completed(play->goalSlots), (std::vector<bool>{false, true, false, false, true}));

    Engine::Step(kFrame);  // the popup hears the timer from its first frame
    event->Tick("59m 59s");
    EXPECT_EQ(play->remainingTimeText->text(), "59m 59s");
}

TEST_F(DogRescueViewsTest, EndPopupShowsTheOutcomeAndEveryGoalByWhatWasGranted) {
    struct Case {
        bool complete;
        std::int32_t granted, level, actual;
        const char* term;
        const char* progress;
        std::vector<std::string> rewards;
        std::vector<bool> slots;
    };
    // In the finished case level 3 is past the last goal, so the goal lookup falls back to the
    // 30-token one, and the popup writes it as full although actual is 0. In the other case goal 2
    // is open and reads 12 of 20.
    const std::vector<Case> cases{
        {true, 3, 3, 0, DogRescueEventEndPopup::kCompleteTerm, "30/30", {"x150", "x10", "x50"},
         {true, true, true, false, false}},
        {false, 1, 1, 12, DogRescueEventEndPopup::kIncompleteTerm, "12/20", {"x5", "x20"},
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        event->complete = c.complete;
        event->rewardIndex = c.granted;
        event->level = c.level;
        event->actual = c.actual;
        endPopup->ShowView();
        EXPECT_EQ(endPopup->messageText->term(), c.term);
        EXPECT_EQ(endPopup->progressText->text(), c.progress);
        EXPECT_EQ(Rewards(endPopup->rewardViews), c.rewards);
        // The same popup serves both cases, so the second also checks that the marks the first
        // left on slots 1 and 2 are cleared. The end popup therefore rewrites slots beyond the
        // next goal, which the play popup does not.
        EXPECT_EQ(Completed(endPopup->goalSlots), c.slots);
        endPopup->HideView();
    }
}

TEST_F(DogRescueViewsTest, ClosingTheEndPopupHidesItAndAsksForTheReset) {
    endPopup->ShowView();
    endPopup->OnCloseButtonClick();
    EXPECT_FALSE(endPopup->IsActive());
    EXPECT_EQ(event->resets, 1);
    // A popup already hidden is not hidden again.
    endPopup->HideView();
    EXPECT_FALSE(endPopup->IsActive());
}

TEST_F(DogRescueViewsTest, PlayButtonOpensTheBoardFromTheMapAndOnlyClosesOnTheBoard) {
    for (const bool onMap : {true, false}) {
        SCOPED_TRACE(onMap ? "map" : "board");
        // Without this, the "game.board" line from the map pass would still be found in the board
        // pass.
        journal.clear();
        around->inMeta = onMap;
        play->ShowView();
        play->OnMergeButtonClick();
        EXPECT_FALSE(play->IsActive());
        EXPECT_EQ(Has("game.board"), onMap);
        // The flag has to be down again after either press, so that nothing carries over into the
        // next showing.
        EXPECT_FALSE(play->isPopupHideFromMergeButton);
    }
}

TEST_F(DogRescueViewsTest, InformationOpensOverThePopups) {
    play->ShowView();
    play->OnEventInfoClick();
    EXPECT_TRUE(info->IsActive());
    EXPECT_TRUE(play->IsActive());
    // Closed here so that the last check can only pass if the end popup's own button opens it
    // again.
    info->OnCloseButtonClick();
    EXPECT_FALSE(info->IsActive());
    endPopup->ShowView();
    endPopup->OnEventInfoClick();
    EXPECT_TRUE(info->IsActive());
}

TEST_F(DogRescueViewsTest, BarShowsAnOwedGoalFullWithGoAndTheClaimLeadsToThePlayPopup) {
    // Goal 1 reached and unclaimed, 5 tokens in goal 2.
    event->level = 1;
    event->actual = 5;
    // Called by hand because the event's state was changed after SetUp had already built the bar.
    bar->Start();
    ASSERT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->progressText->text(), "10/10");
    EXPECT_EQ(Rewards(bar->rewardViews), std::vector<std::string>{"x50"});
    EXPECT_TRUE(bar->IsGoButtonShown());
    EXPECT_TRUE(bar->glow->activeSelf());
    EXPECT_EQ(bar->remainingTimeText->text(), "1d 3h");

    // A fill while the goal is owed stays on the owed goal, full.
    bar->UpdateView(5, 20);
    // Long enough for a moving fill to show, so the unchanged text means the bar really stayed and
    // was not merely read too early.
    Seconds(1.2);
    EXPECT_EQ(bar->progressText->text(), "10/10");

    // Go hides the button and hands over one claim, but opens nothing yet; the play popup waits in
    // the claim's follow-up.
    bar->OnGoButtonClick();
    EXPECT_TRUE(Has("sdk.manual"));
    EXPECT_FALSE(bar->IsGoButtonShown());
    ASSERT_EQ(event->claims.size(), 1u);
    EXPECT_FALSE(play->IsActive()) << "the play popup follows the claim";

    // The claim grants goal 1; the handler moves the bar to goal 2's tokens, then the follow-up.
    event->rewardIndex = 1;
    bar->UpdateView(5, 20);
    Seconds(1.2);
    EXPECT_EQ(bar->progressText->text(), "5/20");
    EXPECT_EQ(Rewards(bar->rewardViews), (std::vector<std::string>{"x5", "x20"}));
    // Plays the handler's part at the end of a claim; running the stored follow-up is what opens
    // the play popup.
    event->claims.front()();
    EXPECT_TRUE(play->IsActive());
}

TEST_F(DogRescueViewsTest, BarTapWithNothingOwedOpensThePlayPopup) {
    event->actual = 4;
    bar->Start();
    EXPECT_EQ(bar->progressText->text(), "4/10");
    EXPECT_FALSE(bar->IsGoButtonShown());
    // Lit by hand although level and rewardIndex are both 0. The tap must go by what is owed and
    // not by the button: it makes no claim, opens the popup and puts the button out.
    bar->ActiveGoButton(true);
    bar->OnProgressBarClick();
    EXPECT_TRUE(event->claims.empty());
    EXPECT_TRUE(play->IsActive());
    EXPECT_FALSE(bar->IsGoButtonShown());
}

TEST_F(DogRescueViewsTest, BarHidesWithAnEndedRecordAndStopsHearingTheTimer) {
    bar->Start();
    EXPECT_TRUE(event->ticks.count(bar));
    event->started = false;
    // Starting again with the event no longer started takes the other path: the bar hides and
    // removes the subscription that the first start made under its own pointer.
    bar->Start();
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(event->ticks.count(bar));
}

TEST_F(DogRescueViewsTest, IconShowsTheTimeLeftAndOpensThePlayPopup) {
    icon->ShowIcon();
    Engine::Step(kFrame);
    EXPECT_TRUE(icon->IsIconShown());
    EXPECT_EQ(icon->remainingTimeText->text(), "1d 3h");
    // The new text reaches the icon within the call, with no further frame needed.
    event->Tick("40s");
    EXPECT_EQ(icon->remainingTimeText->text(), "40s");
    icon->OnIconClick();
    EXPECT_TRUE(play->IsActive());
    icon->HideIcon();
    EXPECT_FALSE(icon->IsIconShown());
}
