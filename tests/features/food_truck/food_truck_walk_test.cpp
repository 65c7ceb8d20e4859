// The food truck race in the shipped game, on the walks' clock (Monday 2 March 2026, 09:30),
// inside the shipped window (Sunday 00:00 for 144 hours): a player past the unlock level finds
// the event started at the start; once in a race, the energy the food truck's taps spend on the
// board waits as the race's pending score in the saved record, and a new start finds the same
// race and keeps counting.

#include <gtest/gtest.h>

#include <string>

#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/views/food_truck_participate_popup.h"
#include "features/food_truck/views/food_truck_race_view.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::Events::FoodTruckEvent::FoodTruckEventHandler;
using Orvyn::Events::FoodTruckEvent::PlayerID;

namespace {

// Past the shipped unlock level (4).
constexpr int kLevel = 5;

class FoodTruckWalkTest : public BoardWalkTest {
protected:
    // The race's own walk: the race runs (the other walks switch it off), its tutorial seen.
    void SetUp() override {
        BoardWalkTest::SetUp();
        foodTruckRaceOff = false;
        // The energy the walk spends would bring pool party's announcement over the board.
        PlayWithoutPoolParty();
        alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::FoodTruckEvent);
    }
    // The race's popups that open by themselves over the map (the offer, the race) are closed
    // by their close buttons, as a player bound for the board would.
    void PutTheRacesPopupsAway() {
        for (int guard = 0; guard < 20; ++guard) {
            Seconds(0.5);
            Orvyn::UI::BaseView* shown = nullptr;
            for (Orvyn::UI::BaseView* view :
                 {static_cast<Orvyn::UI::BaseView*>(View<Orvyn::Events::FoodTruckEvent::FoodTruckParticipatePopup>()),
                  static_cast<Orvyn::UI::BaseView*>(View<Orvyn::Events::FoodTruckEvent::FoodTruckRaceView>())})
                if (view && view->IsActive()) shown = view;
            if (!shown) return;
            Seconds(1.5);
            TapOn(ButtonUnder(shown, "CloseButton"), kDt);
        }
    }
    FoodTruckEventHandler* Handler() const { return View<FoodTruckEventHandler>(); }
    static long SavedPending() {
        const auto saved = BootScene::ReadGameData("FoodTruckDataManager");
        return saved && saved->contains("remainToAddScore") ? (*saved)["remainToAddScore"].get<long>() : -1;
    }
    static void SaveBoard() {
        nlohmann::json cells = nlohmann::json::object();
        cells["43"] = {{"itemType", 2}, {"data", SavedFoodTruck(12)}};
        SaveLevelAndBoard(kLevel, cells);
        SavePurse({.coins = 500, .gems = 20, .energy = 100});
    }
    void TapTheTruck(int times) {
        for (int i = 0; i < times; ++i) {
            TapCell(4, 3);
            Seconds(0.3);
            ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        }
        Seconds(1);
    }
};

}  // namespace

TEST_F(FoodTruckWalkTest, EnergyTheTrucksTapsSpendWaitsAsTheRacesScoreAcrossANewStart) {
    SaveBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsEventRunningRightNow()) << "the shipped window did not start the event";
    EXPECT_TRUE(Handler()->PlayerData().isEventStart);
    EXPECT_EQ(Handler()->EventEndTime() - Handler()->EventStartTime(), Engine::TimeSpan::FromHours(144));
    // The participate popup's go (its view comes with the event's views).
    Handler()->StartRace();
    ASSERT_TRUE(Handler()->IsPlayerParticipateInRace());
    ASSERT_EQ(Handler()->Racers().size(), 5u) << "the player and the race's four bots";

    ASSERT_NO_FATAL_FAILURE(PutTheRacesPopupsAway());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    const long energy = Purse("Energy");
    // The first tap selects the truck; each tap after it spends one energy for a drop.
    TapCell(4, 3);
    ASSERT_NO_FATAL_FAILURE(TapTheTruck(3));
    const long spent = energy - Purse("Energy");
    ASSERT_GE(spent, 3) << "the truck's taps spent no energy";
    EXPECT_EQ(Handler()->PendingScore(), spent);
    EXPECT_EQ(Handler()->GetScoreAccordingToPlayerName(PlayerID::You), 0) << "the score moved before the race view";
    EXPECT_EQ(SavedPending(), spent);

    const std::string racers = Handler()->Racers()[1].playerName + Handler()->Racers()[4].playerName;
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    ASSERT_NE(Handler(), nullptr);
    EXPECT_TRUE(Handler()->IsPlayerParticipateInRace());
    EXPECT_EQ(Handler()->Racers()[1].playerName + Handler()->Racers()[4].playerName, racers);
    // The race view opens by itself at the start and brings the pending energy into the score:
    // kept across the start, as one or the other.
    const auto kept = [&] { return Handler()->PendingScore() + Handler()->GetScoreAccordingToPlayerName(PlayerID::You); };
    EXPECT_EQ(kept(), spent);
    ASSERT_NO_FATAL_FAILURE(PutTheRacesPopupsAway());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    const long before = Purse("Energy");
    TapCell(4, 3);
    ASSERT_NO_FATAL_FAILURE(TapTheTruck(1));
    ASSERT_GT(before, Purse("Energy"));
    EXPECT_EQ(kept(), spent + (before - Purse("Energy")));
}
