// Pool party's race screen, avatars, popups, map button and board icon built by their
// templates, over a scripted race (17 bots, the field 100, 60, 40, 32, 28, 26, 25, 20, a prize
// of 500) that journals what the views hand back to the manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "features/pool_party/views/pool_party_end_view.h"
#include "features/pool_party/views/pool_party_gathering_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "features/pool_party/views/pool_party_prefabs.h"
#include "features/pool_party/views/pool_party_race_completed_view.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "foundation/time/custome_timer.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::Feature::PoolParty;
using Orvyn::KestrunFramework::CustomBehaviour;

// Seconds moves the game clock and the engine by this same amount, so timers on the clock and
// animations on the frame time stay together.
constexpr double kFrame = 1.0 / 30.0;
// Players remaining, by milestone index: entry 0 is the full field at the start and entry 7 the
// winners at the finish. It needs all eight entries, as tests place the race on index 0 through 7.
const std::vector<std::int32_t> kField{100, 60, 40, 32, 28, 26, 25, 20};

// The ids run from "0" to count - 1 and are unique; picture and frame are the same for all bots. A
// count of zero gives an empty list.
std::vector<PoolPartyBotState> Bots(int count) {
    std::vector<PoolPartyBotState> bots;
    for (int i = 0; i < count; ++i) bots.push_back({std::to_string(i), "settings/profiles/profile_1", "gold"});
    return bots;
}

Engine::DateTime Now() { return Orvyn::Foundation::CustomeTimer::GetCurrentTime(); }

// The manager as the views reach it: its race as it stands, and a journal of the commands.
class ScriptedRace : public CustomBehaviour, public IPoolPartyViewSource {
public:
    // Tests change this directly. RaceState hands out a copy, so a view sees a change only when it
    // asks again.
    PoolPartyRaceState race;
    // The defaults describe a race under way inside a running window, its order still in time. A
    // test flips only the flags its case needs, and At leaves them all alone.
    bool started = true;
    bool running = true;
    bool expired = false;
    bool announcing = false;
    bool timedOut = false;
    bool inCoreGame = false;
    // The bots left when the time-up shrinks the field.
    std::size_t botsAfterShrink = 5;
    // Entries stand in call order. Has compares whole lines, so the texts pushed below and those
    // the tests look for must match exactly.
    std::vector<std::string> journal;

    std::int32_t GrandPrize() const override { return 500; }
    bool IsEventRunning() const override { return running; }
    bool IsEventExpired() const override { return expired; }
    bool CanAnnouncement() const override { return announcing; }
    bool CanShowCoreIcon() const override { return true; }
    // Computed from the present time at each call, so the start stays one hour ahead however far a
    // test moves the clock. The end time below works the same way.
    Engine::DateTime EventStartTime() const override { return Now() + Engine::TimeSpan::FromHours(1); }
    Engine::DateTime CurrentEventEndTime() const override { return Now() + Engine::TimeSpan::FromHours(5); }
    bool IsRaceStarted() const override { return started; }
    bool IsCurrentOrderTimedOut() const override { return timedOut; }
    PoolPartyRaceState RaceState() const override { return race; }
    double CurrentOrderTimeInMinutes() const override { return race.TimeGivenMinutes(); }
    // No pictures are supplied, so nothing the tests check may depend on a profile or frame
    // sprite.
    Engine::Sprite* ProfileSprite(const std::string&) const override { return nullptr; }
    Engine::Sprite* FrameSprite(const std::string&) const override { return nullptr; }
    bool IsInCoreGame() const override { return inCoreGame; }
    void StartEvent() override { journal.push_back("start"); }
    // Journals the new index before the old one, so a fall on the start tube reads "shrink 1 0".
    // The cut takes the smaller of the two sizes because a plain resize would pad a short list
    // with blank bots: 17 bots become 5, but 3 stay 3. The milestone index is left as it was.
    void RemoveBotDataFromList(std::int32_t current, std::int32_t previous) override {
        journal.push_back("shrink " + std::to_string(current) + " " + std::to_string(previous));
        race.botDataList.resize(std::min(race.botDataList.size(), botsAfterShrink));
    }
    void RestartAfterFailedRace() override { journal.push_back("restart"); }
    void EndEvent() override { journal.push_back("end"); }
    void Init() override { journal.push_back("init"); }
    void StartEventCountdown() override { journal.push_back("countdown"); }
    void ClearAutoPopups() override { journal.push_back("clear popups"); }
    void OnEventTimeExpired() override { journal.push_back("expired"); }

    // The race on the tube of `index`, its order of 20 minutes just made.
    void At(std::int32_t index, int bots) {
        race.currentMileStoneIndex = index;
        // The whole field is given whatever the index is; the number of bots is independent of it.
        // On index 2 with 7 bots the screen reads 40 of 100 players but draws seven bots.
        race.playerRemainingOnMilestone = kField;
        race.botDataList = Bots(bots);
        race.itemIds = {"1_Pizza", "2_Pizza"};
        race.startTime = Now();
        race.endTime = Now() + Engine::TimeSpan::FromMinutes(20);
        // Index 7 is the finish, reached by serving the order of index 6, so no order is left to
        // play there.
        race.isRaceCompleted = index >= 7;
    }
};

class PoolPartyViewsTest : public UiSceneTest {
protected:
    // The game clock follows it; the milestones' timers read the game clock.
    Engine::ScopedClock clock;
    // These pointers are filled while SetUp builds the scene and own nothing; the scene's objects
    // hold the components.
    ScriptedRace* source = nullptr;
    Engine::EventSystem* input = nullptr;
    PoolPartyMainView* screen = nullptr;
    PoolPartyButton* button = nullptr;
    PoolPartyCoreIcon* icon = nullptr;
    Engine::GameObject* root = nullptr;

    // The base fixture has to be set up before the scene is built. The canvas comes first as the
    // parent of everything drawn, and the source, touch blocker and back handler are in place
    // before the prefabs are built.
    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            auto* services = Engine::GameObject::Create("Services");
            source = services->AddComponent<ScriptedRace>();
            input = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            // The blocker works on this event system, which is why InputBlocked can read the block
            // from the system's enabled flag.
            services->AddComponent<Orvyn::UI::TouchBlocker>()->eventSystem = input;
            services->AddComponent<Orvyn::UI::BackHandler>();
            button = PoolPartyPrefabs::BuildButton(canvas->transform(), {-90, -900});
            icon = PoolPartyPrefabs::BuildCoreIcon(canvas->transform(), {100, -400});
            root = PoolPartyPrefabs::BuildUIRoot(canvas->transform());
            screen = root->GetComponentInChildren<PoolPartyMainView>(true);
        });
        // One frame runs before the test body, so it starts on a scene that has already been
        // stepped once.
        Engine::Step(kFrame);
    }

    template <class T>
    T* View() const {
        // The argument includes inactive objects, so a popup is found while still closed; a test
        // must check IsActive to know that it opened. The map button and board icon hang on the
        // canvas, outside this root, and are kept in their own fields.
        return root->GetComponentInChildren<T>(true);
    }
    void Seconds(double s) {
        // Adding a half rounds to the nearest frame count: 1.5 seconds come out at about 45
        // frames, and without it a quotient of 44.999 would be cut to 44.
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) {
            // The clock moves before the step, so the frame already sees the new time.
            clock->Advance(Engine::TimeSpan::FromSeconds(kFrame));
            Engine::Step(kFrame);
        }
    }
    bool InputBlocked() const { return !input->enabled(); }
    PlayerViewHandler* Avatars() const { return screen->playerViewHandler.get(); }
    std::size_t BotViews() const {
        const auto& views = Avatars()->ActiveBotViews();
        // A slot in the list can be empty, so the list's size would not tell how many bots are
        // still there.
        return static_cast<std::size_t>(std::count_if(views.begin(), views.end(), [](const auto& v) { return v; }));
    }
    // Tests compare an avatar's parent with this anchor, which tells the tube it stands on without
    // relying on coordinates.
    Engine::Transform* PlayerAnchor(int tube) const { return screen->mileStoneTubes[tube]->playerPosTransform.get(); }
    bool Has(const std::string& line) const {
        return std::find(source->journal.begin(), source->journal.end(), line) != source->journal.end();
    }
    // The screen opened on `from`, then the manager's race moved on to `to` with `bots` left,
    // and the screen opened for the served order.
    void Serve(std::int32_t from, std::int32_t to, int bots) {
        // The screen must first show the old tube with all 17 bots, because the move is played
        // from that state to the new one: Serve(0, 1, 10) leaves seven bots to eliminate. No frame
        // is stepped here, so the caller has to let time pass before checking the outcome.
        source->At(from, 17);
        screen->ShowView();
        source->At(to, bots);
        screen->ShowViewForCompletedOrder();
    }
};

TEST(PoolPartyOrderClockTest, ShowsMinutesOrHoursRoundedUpAndTheShareOfTheTimeGiven) {
    struct Case {
        double remaining;
        const char* text;
    };
    // Remaining time is in seconds. Rounding up comes before the choice of format: 3599.5 becomes
    // 3600 and reads as one hour, not "60:00", while 3599 still shows minutes. A remainder of 0.2
    // shows one second, so zero appears only when no time is left, and negative time is held at
    // zero.
    for (const Case& c : {Case{1200, "20:00"}, Case{75 * 60, "01:15:00"}, Case{0.2, "00:01"}, Case{3599.5, "01:00:00"},
                          Case{3599, "59:59"}, Case{0, "00:00"}, Case{-4, "00:00"}})
        EXPECT_EQ(PoolPartyOrderClock::TimerText(c.remaining), c.text) << c.remaining;
    EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(600, 1200), 0.5f);
    // The share is held between 0 and 1 even when more time remains than was given. A given time
    // of zero yields 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(1300, 1200), 1.0f);
    EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(-1, 1200), 0.0f);
    EXPECT_FLOAT_EQ(PoolPartyOrderClock::TimerFill(10, 0), 0.0f);
}

TEST(PoolPartyJumpTest, PeaksAtHalfTheJumpHeightAboveTheStraightLine) {
    const Engine::Vector3 start{0, 0, 0};
    const Engine::Vector3 end{100, 20, 0};
    // Halfway along, the straight line is at (50, 10) and the arc adds the full 40, giving a y of
    // 50. At the end it adds nothing, so the avatar lands exactly on its target.
    const Engine::Vector3 middle = PlayerViewHandler::ArcPoint(start, end, 0.5f, 40);
    EXPECT_NEAR(middle.x, 50, 1e-4);
    EXPECT_NEAR(middle.y, 10 + 40, 1e-4);
    EXPECT_NEAR(PlayerViewHandler::ArcPoint(start, end, 1, 40).y, 20, 1e-4);
}

TEST_F(PoolPartyViewsTest, TheScreenShowsTheRaceOnItsTubeWithTheOrdersCountdown) {
    source->At(2, 7);
    screen->ShowView();
    EXPECT_TRUE(screen->IsActive());
    EXPECT_EQ(screen->milestoneText->text(), "2/7");
    EXPECT_EQ(screen->playersText->text(), "40/100");
    EXPECT_EQ(screen->grandPrizeText->text(), "500");
    MileStoneTube* tube = screen->mileStoneTubes[2].get();
    EXPECT_TRUE(tube->HasMilestone());
    EXPECT_EQ(tube->timerText->text(), "20:00");
    EXPECT_FALSE(screen->mileStoneTubes[1]->gameObject()->activeSelf()) << "a tube left behind is gone";
    EXPECT_TRUE(screen->mileStoneTubes[0]->gameObject()->activeSelf()) << "the start stays";
    EXPECT_EQ(Avatars()->PlayerView()->transform()->parent(), PlayerAnchor(2));
    EXPECT_EQ(BotViews(), 7u);
    Seconds(5);
    // Five seconds off 20:00 is about 19:55. Only the first four characters are compared, so a
    // tick falling one frame earlier or later does not matter.
    EXPECT_EQ(tube->timerText->text().substr(0, 4), "19:5") << "it counts down once a second on the game clock";
}

TEST_F(PoolPartyViewsTest, AdvancingFromTheStartDropsTheEliminatedIntoTheWaterAndLetsGoOfTheInput) {
    Serve(0, 1, 10);
    // Checked before any frame has run: the input must be blocked by the call itself, not by a
    // later step of the animation.
    EXPECT_TRUE(InputBlocked());
    Seconds(4);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Avatars()->PlayerView()->transform()->parent(), PlayerAnchor(1));
    EXPECT_TRUE(screen->mileStoneTubes[0]->gameObject()->activeSelf()) << "the start never sinks";
    EXPECT_EQ(BotViews(), 10u) << "the seven eliminated fell into the water (one beyond the six spots at once)";
    EXPECT_EQ(screen->milestoneText->text(), "1/7");
    EXPECT_EQ(screen->playersText->text(), "60/100");
    EXPECT_TRUE(screen->baseToolTipUI->IsShown()) << "the next order's items";
    EXPECT_TRUE(screen->mileStoneTubes[1]->IsTimerRunning());
}

TEST_F(PoolPartyViewsTest, AdvancingLaterSinksTheTubeLeftBehindWithTheEliminatedOnIt) {
    Serve(2, 3, 6);
    // A point in the middle of the move, to show the block lasting; the next three seconds carry
    // it past the sinking.
    Seconds(1.5);
    EXPECT_TRUE(InputBlocked()) << "the input stays off until the tube has sunk";
    Seconds(3);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(screen->mileStoneTubes[2]->gameObject()->activeSelf());
    EXPECT_EQ(BotViews(), 6u) << "those that did not move sank with the tube";
}

TEST_F(PoolPartyViewsTest, TheSeventhOrderLandsTheWinnersOnTheFinishAndOpensTheRaceCompletedPopup) {
    Serve(6, 7, 5);
    Seconds(4);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(screen->milestoneText->text(), "7/7");
    EXPECT_FALSE(screen->baseToolTipUI->IsShown()) << "no order after the seventh";
    auto* completed = View<PoolPartyRaceCompletedView>();
    ASSERT_TRUE(completed->IsActive());
    EXPECT_EQ(completed->grandPriceRewardQuantity->text(), "x500");
    EXPECT_EQ(completed->remainingPlayerCount->text(), "20/100");
    // The prize of 500 split among the 20 winners of the last field entry.
    EXPECT_EQ(completed->playerRewardAmount->text(), "x25");
    EXPECT_EQ(completed->sentenceParams->GetParameterValue("Count"), "20");

    completed->OnButton_ClaimClick();
    Seconds(3);
    EXPECT_FALSE(completed->IsActive());
    EXPECT_FALSE(screen->IsActive()) << "the claim closes the race screen too";
}

TEST_F(PoolPartyViewsTest, ARaceWithoutWinnersSharesNothing) {
    EXPECT_EQ(PoolPartyRaceCompletedView::Share(500, 20), 25);
    // The division drops the remainder: 500 among 30 is 16 each, and the 20 left over go to
    // nobody. With no winners the share is 0 rather than a division by zero.
    EXPECT_EQ(PoolPartyRaceCompletedView::Share(500, 30), 16);
    EXPECT_EQ(PoolPartyRaceCompletedView::Share(500, 0), 0);
}

TEST_F(PoolPartyViewsTest, TimeUpOnTheFirstTubeDropsThePlayerShowsTheFailureAndContinueRestarts) {
    source->At(0, 17);
    // Set by hand, since the scripted source does not work it out from the clock and the order's
    // end time.
    source->timedOut = true;
    screen->ShowViewForTimeUp();
    // The shrink is asked for within the call, before any frame, so the list is already cut from
    // 17 to 5 bots when the fall is played.
    EXPECT_TRUE(Has("shrink 1 0"));
    EXPECT_TRUE(screen->IsActive());
    EXPECT_TRUE(InputBlocked());
    Seconds(4);
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Avatars()->PlayerView(), nullptr) << "the player fell into the water";
    EXPECT_EQ(BotViews(), 5u) << "the bots that passed stand on the next tube";
    ASSERT_TRUE(screen->mileStoneFailedView->activeSelf());

    screen->OnTapToContinueButtonClicked();
    Seconds(1);
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(Has("restart"));
}

TEST_F(PoolPartyViewsTest, TimeUpLaterSinksThePlayerWithTheTubeAndAnExpiredWindowIsNotRestarted) {
    source->At(3, 6);
    source->timedOut = true;
    source->botsAfterShrink = 5;
    screen->ShowViewForTimeUp();
    Seconds(5);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(screen->mileStoneTubes[3]->gameObject()->activeSelf());
    EXPECT_EQ(Avatars()->PlayerView(), nullptr);
    // Set only after the fall has played, so it bears on the continue alone: the screen still
    // closes, but no restart is journalled.
    source->expired = true;
    screen->OnTapToContinueButtonClicked();
    Seconds(1);
    EXPECT_FALSE(Has("restart"));
}

TEST_F(PoolPartyViewsTest, TheFinishTubesTimerRunningOutAfterAWonRaceChangesNothing) {
    // Index 7 marks the race as completed, and that is what has to make the time-up call do
    // nothing.
    source->At(7, 5);
    screen->ShowView();
    screen->ShowViewForTimeUp();
    EXPECT_FALSE(Has("shrink 8 7")) << "there is no eighth milestone to shrink to";
    EXPECT_FALSE(InputBlocked());
    Seconds(5);
    EXPECT_FALSE(screen->mileStoneFailedView->activeSelf());
    EXPECT_NE(Avatars()->PlayerView(), nullptr);
}

TEST_F(PoolPartyViewsTest, TheGatheringCountsFromOneToAHundredAndItsContinueStartsTheRace) {
    // The argument is the progress from 0 to 1, shown as a rank from 1 to 100 with at least two
    // digits.
    EXPECT_EQ(PoolPartyGatheringView::CountText(0), "01/100");
    EXPECT_EQ(PoolPartyGatheringView::CountText(1), "100/100");
    EXPECT_EQ(PoolPartyGatheringView::CountText(1.1f), "100/100") << "the overshoot of the ease is not shown";
    auto* gathering = View<PoolPartyGatheringView>();
    gathering->ShowView();
    EXPECT_EQ(gathering->rewardQuantity->text(), "x500");
    EXPECT_EQ(gathering->playerRank->text(), "01/100");
    Seconds(2.5);
    EXPECT_EQ(gathering->playerRank->text(), "100/100");
    for (const auto& avatar : gathering->playerViews) EXPECT_FLOAT_EQ(avatar->transform()->localScale().x, 1);

    // The scripted StartEvent only journals its call and makes no race, so the race the screen
    // opens on has to be in place before the continue.
    source->At(0, 17);
    gathering->OnButton_ContinueClick();
    Seconds(1);
    EXPECT_TRUE(Has("start"));
    EXPECT_FALSE(gathering->IsActive());
    EXPECT_TRUE(screen->IsActive());
}

TEST_F(PoolPartyViewsTest, TheEndViewEndsTheEventAndEvaluatesTheNextWindowOnceHidden) {
    auto* end = View<PoolPartyEndView>();
    // Shown first, so that finding it hidden at the end proves that closing the view took it away.
    button->ShowButton();
    end->ShowView();
    // Showing the view must not end the event; that waits for the close. The board icon's path
    // differs, as its test finds the event ended right after the tap.
    EXPECT_FALSE(Has("end"));
    end->OnCloseButtonClick();
    Seconds(1);
    EXPECT_TRUE(Has("end"));
    EXPECT_TRUE(Has("init"));
    EXPECT_FALSE(button->IsShown());
}

TEST_F(PoolPartyViewsTest, TheMapButtonOpensWhatTheEventsStateCallsFor) {
    struct Case {
        const char* name;
        bool running, started, timedOut, announcing;
        // The view found open afterwards (by name), and whether the failure plays.
        const char* opens;
    };
    // The flags are running, started, timedOut and announcing, in that order. Running and started
    // together decide between the screen, the intro and the end view; the announcement needs its
    // own flag outside the window.
    for (const Case& c : {Case{"race in progress", true, true, false, false, "PoolPartyMainView"},
                          Case{"no race yet", true, false, false, false, "PoolPartyIntroView"},
                          Case{"before the window", false, false, false, true, "PoolPartyAnnoucementView"},
                          Case{"after the window with a race", false, true, false, false, "PoolPartyEndView"}}) {
        // All cases share one scene, so views left open by the previous case are closed first, at
        // once and without stepping frames. Otherwise they would turn up in the list below.
        for (auto* view : root->GetComponentsInChildren<Orvyn::UI::BaseView>(true)) view->HideWithoutFx();
        source->At(1, 10);
        source->running = c.running;
        source->started = c.started;
        source->timedOut = c.timedOut;
        source->announcing = c.announcing;
        button->OnButtonClick();
        // Collecting every open view makes the comparison fail when nothing opened and also when a
        // second view opened beside the expected one.
        std::vector<std::string> open;
        for (auto* view : root->GetComponentsInChildren<Orvyn::UI::BaseView>(true))
            if (view->IsActive()) open.push_back(view->gameObject()->name());
        EXPECT_EQ(open, std::vector<std::string>{c.opens}) << c.name;
    }
}

TEST_F(PoolPartyViewsTest, TheBoardIconShowsTheProgressOrWhatATapDoes) {
    source->At(3, 6);
    icon->ShowIcon();
    EXPECT_TRUE(icon->_progressFillBarParent->activeSelf());
    EXPECT_EQ(icon->_progressText->text(), "3/7");
    EXPECT_FALSE(icon->_redDotGO->activeSelf());
    EXPECT_EQ(icon->_rewardAmountText->text(), "500");

    source->timedOut = true;
    // The label is checked after an explicit update, as changing the source's flag does not notify
    // the icon.
    icon->UpdateIcon();
    EXPECT_FALSE(icon->_progressFillBarParent->activeSelf());
    EXPECT_EQ(icon->_disCriptionText->term(), PoolPartyCoreIcon::kViewResultsTerm);
    EXPECT_TRUE(icon->_redDotGO->activeSelf());

    // The timed-out flag is still set here, so this also shows that having no race takes
    // precedence over a lapsed order.
    source->started = false;
    icon->UpdateIcon();
    EXPECT_EQ(icon->_disCriptionText->term(), PoolPartyCoreIcon::kEnterRaceTerm);

    // After the window, with a race: the end view, and the event ends at once.
    source->running = false;
    source->started = true;
    icon->OnButtonClick();
    EXPECT_TRUE(View<PoolPartyEndView>()->IsActive());
    EXPECT_TRUE(Has("end"));
}

TEST_F(PoolPartyViewsTest, TheMapButtonsRedDotShowsOnceTheOrdersTimeRunsOut) {
    source->At(1, 10);
    button->ShowButton();
    EXPECT_FALSE(button->_redDotGO->activeSelf());
    source->timedOut = true;
    // Nothing is called on the button after the flag changes: it has to notice by itself while the
    // frames run, within a second and a half.
    Seconds(1.5);
    EXPECT_TRUE(button->_redDotGO->activeSelf());
}

}  // namespace
