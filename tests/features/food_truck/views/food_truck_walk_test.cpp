// The food truck race's faces in the shipped game, by taps on what is drawn, on the walks' clock:
// the shipped row opens the race on Sunday 00:00 for 144 hours and announces it 24 hours before.
// On the Saturday before, the announcement opens by itself over the map and the map's button
// counts down to the start, whose end opens the race; inside the window the offer of a race opens by
// itself, its go button enters the player and shows the race with tutorial 23 on the go button,
// generator taps on the board spend energy that the board's widget counts, and the race view
// opened from the widget drives the truck to the goal and pays the first place by the rank view.

#include <gtest/gtest.h>

#include <string>

#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/views/food_truck_announcement_popup.h"
#include "features/food_truck/views/food_truck_event_button.h"
#include "features/food_truck/views/food_truck_event_progress_view.h"
#include "features/food_truck/views/food_truck_participate_popup.h"
#include "features/food_truck/views/food_truck_race_view.h"
#include "features/food_truck/views/food_truck_rank_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace BoardWalk;
using namespace Orvyn::Events::FoodTruckEvent;
using Orvyn::CoreGame::TutorialManager;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// Past the shipped unlock level (4).
constexpr int kLevel = 5;
// The first race's goal: one energy a generator tap.
constexpr int kGoal = 30;
// Three food trucks of twelve drops each: enough taps for the goal.
constexpr int kTruckRow = 4;
constexpr int kTruckColumns[] = {1, 3, 5};

class FoodTruckViewsWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        foodTruckRaceOff = false;
        // The energy the walk spends would bring pool party's announcement over the board.
        PlayWithoutPoolParty();
        alsoCompleted.push_back(TutorialType::FoodTruckEvent);
    }

    FoodTruckEventHandler* Handler() const { return View<FoodTruckEventHandler>(); }
    FoodTruckEventButton* Button() const { return View<FoodTruckEventButton>(); }
    FoodTruckEventProgressView* Widget() const { return View<FoodTruckEventProgressView>(); }
    static std::optional<nlohmann::json> Record() { return ReadGameData("FoodTruckDataManager"); }
    static void SaveTrucksAndPurse() {
        nlohmann::json cells = nlohmann::json::object();
        for (const int column : kTruckColumns)
            cells[std::to_string(kTruckRow * 10 + column)] = {{"itemType", 2}, {"data", SavedFoodTruck(12)}};
        ReturningPlayer::SaveLevelAndBoard(kLevel, cells);
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    }
    // The map once the start's popups have had their turn, with the offer of a race over it.
    void ToTheOfferOfARace() {
        SaveTrucksAndPurse();
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Handler(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Shown<FoodTruckParticipatePopup>(); }, 8.0))
            << "the open window offered no race";
        Seconds(1);
    }
};

}  // namespace

TEST_F(FoodTruckViewsWalkTest, TheAnnouncementOpensBeforeTheStartAndTheButtonsCountdownOpensTheRace) {
    // Saturday 28 February 2026, 12:00: after the last window and twelve hours before the next,
    // inside its announcement; the server's answer and the device clock both say so.
    clock->SetDeviceUtc(kServerNow - Engine::TimeSpan::FromHours(45.5));
    http->SetResponder([](const Platform::HttpRequest&) {
        return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", "Sat, 28 Feb 2026 12:00:00 GMT"}});
    });
    SaveTrucksAndPurse();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(StepUntil([&] { return Shown<FoodTruckAnnouncementPopup>(); }, 8.0)) << "no announcement";
    Seconds(1.5);
    auto* announcement = View<FoodTruckAnnouncementPopup>();
    EXPECT_EQ(announcement->_remainingTimerClock->_timerText->text(), "12h 0m");
    EXPECT_TRUE(Record().value_or(nlohmann::json::object()).value("IsEventAnnounced", false));
    TutorialWalk::Screenshot("food_truck_announcement");

    TapOn(ButtonUnder(announcement, "AwesomeButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<FoodTruckAnnouncementPopup>(); }, 3.0));
    ASSERT_TRUE(Drawn("FoodTruckEventButton")) << "the map shows no button for the coming race";
    EXPECT_EQ(Button()->_remainingTimerClock->_timerText->text(), "12h 0m");
    TutorialWalk::Screenshot("food_truck_button_announced");
    TapOn(Button(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<FoodTruckAnnouncementPopup>(); }, 3.0)) << "the button opened nothing";
    TapOn(ButtonUnder(announcement, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<FoodTruckAnnouncementPopup>(); }, 3.0));

    // The start passes while the map shows: the button's countdown opens the race.
    clock->Advance(Engine::TimeSpan::FromHours(12));
    ASSERT_TRUE(StepUntil([&] { return Shown<FoodTruckParticipatePopup>(); }, 8.0)) << "the start offered no race";
    EXPECT_TRUE(Record().value_or(nlohmann::json::object()).value("isEventStart", false));
    EXPECT_TRUE(Handler()->IsEventRunningRightNow());
}

// The race view is made only when first looked up: one made after the window's start, which
// handed the views their countdowns, has the countdown to the window's end all the same.
TEST_F(FoodTruckViewsWalkTest, ARaceViewMadeAfterTheStartCountsDownToTheWindowsEnd) {
    ASSERT_NO_FATAL_FAILURE(ToTheOfferOfARace());
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("RaceSlot");
    ASSERT_NE(slot, nullptr) << "no slot for the race view";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the race view";
    auto* race = View<FoodTruckRaceView>();
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(slot->IsBuilt());
    EXPECT_EQ(race->_remainingTimerClock->EndTime(), Handler()->EventEndTime());
    EXPECT_NE(Handler()->EventEndTime(), Engine::DateTime::MinValue());
}

TEST_F(FoodTruckViewsWalkTest, AJoinedRaceIsDrivenByGeneratorTapsAndItsFirstPlaceIsClaimedFromTheRankView) {
    alsoCompleted.clear();
    ASSERT_NO_FATAL_FAILURE(ToTheOfferOfARace());
    auto* offer = View<FoodTruckParticipatePopup>();
    EXPECT_EQ(offer->_remainingTimerClock->_timerText->text(), "4d 14h");
    TutorialWalk::Screenshot("food_truck_participate");

    TapOn(ButtonUnder(offer, "LetsGoButton"), kDt);
    auto* race = View<FoodTruckRaceView>();
    ASSERT_TRUE(StepUntil([&] { return race->IsShowing() && !race->IsAnimating(); }, 5.0)) << "joining showed no race";
    ASSERT_EQ(Handler()->Racers().size(), 5u) << "the player and four bots";
    for (int lane = 0; lane < 5; ++lane)
        EXPECT_EQ(race->_foodTruckRacePlayerViewList[static_cast<std::size_t>(lane)]->playerName->text(),
                  Handler()->Racers()[static_cast<std::size_t>(lane)].playerName);
    EXPECT_EQ(race->_finalGoalText->text(), std::to_string(kGoal));
    // The first race shown brings the tutorial's hand to the go button.
    auto* tutorials = View<TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::FoodTruckEvent) && Drawn("HandImage"); },
                          5.0))
        << "the race view brought no tutorial";
    Seconds(0.5);
    TutorialWalk::Screenshot("food_truck_race_tutorial");
    TapOn(ButtonUnder(race, "LetsGoButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0)) << "the go button did not open the board";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::FoodTruckEvent), 2);
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    TutorialWalk::Screenshot("food_truck_board");
    ASSERT_TRUE(StepUntil([&] { return Drawn("FoodTruckEventProgressView"); }, 3.0)) << "the board shows no race widget";
    EXPECT_EQ(Widget()->_progressText->text(), "0/30");

    // Each tap on a truck spends one energy, which the widget counts and the record keeps as
    // pending until the race view opens.
    const long energy = Purse("Energy");
    const auto pending = [] { return Record().value_or(nlohmann::json::object()).value("remainToAddScore", -1); };
    for (const int column : kTruckColumns) {
        TapCell(kTruckRow, column);  // selects the truck
        for (int i = 0; i < 14 && pending() < kGoal; ++i) {
            TapCell(kTruckRow, column);
            Seconds(0.2);
            EXPECT_EQ(Widget()->_progressText->text(), std::to_string(pending()) + "/30");
        }
    }
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    EXPECT_EQ(Purse("Energy"), energy - kGoal);
    EXPECT_EQ(Record().value_or(nlohmann::json::object()).value("remainToAddScore", -1), kGoal);
    EXPECT_EQ(Widget()->_progressText->text(), "30/30");
    TutorialWalk::Screenshot("food_truck_board_widget");

    // The widget opens the race, whose truck drives to the goal: the first place's rewards.
    TapOn(Widget(), kDt);
    ASSERT_TRUE(StepUntil([&] { return race->IsShowing(); }, 3.0)) << "the widget opened no race";
    Seconds(1.5);
    TutorialWalk::Screenshot("food_truck_race_driving");
    auto* rank = View<FoodTruckRankView>();
    ASSERT_TRUE(StepUntil([&] { return rank->IsActive(); }, 10.0)) << "the won race showed no rank view";
    Seconds(1);
    EXPECT_TRUE(rank->_rankList[0]->activeSelf()) << "the first place's banner";
    TutorialWalk::Screenshot("food_truck_rank_view");
    const long coins = Purse("Coin");
    const long gems = Purse("Gem");
    Click(rank->GetComponent<Engine::Button>(), kDt);
    Seconds(1);
    EXPECT_EQ(Purse("Coin"), coins) << "the rewards are paid once their flights are over";
    ASSERT_TRUE(StepUntil([&] { return !rank->IsActive(); }, 6.0)) << "the claim did not close the rank view";
    EXPECT_EQ(Purse("Coin"), coins + 150);
    EXPECT_EQ(Purse("Gem"), gems + 10);
    // The next race is offered.
    ASSERT_TRUE(StepUntil([&] { return Shown<FoodTruckParticipatePopup>(); }, 5.0)) << "no second race was offered";
    EXPECT_EQ(Record().value_or(nlohmann::json::object()).value("CurrentRaceIndex", -1), 1);
    EXPECT_FALSE(race->IsShowing());
    Seconds(1);
    TutorialWalk::Screenshot("food_truck_second_race");
}
