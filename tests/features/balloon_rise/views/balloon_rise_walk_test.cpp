// Balloon rise in the shipped game, by taps on what is drawn, on the walks' clock (Monday 2 March
// 2026, 09:30; the shipped window opens on Monday 00:00 for 156 hours). A returning player past the
// unlock level meets the event's popup by itself on the map: its showing joins the player, brings
// tutorial 24's hand to the go button, and the go button opens the board, where the widget shows
// the first milestone. Energy spent on a generator brings balloons next to it; a second tap on a
// balloon books its points and its balloons fly to the widget; the widget opens the popup, whose
// road rises to the first milestone and pays it through the reward popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/views/balloon_rise_event_button.h"
#include "features/balloon_rise/views/balloon_rise_popup.h"
#include "features/balloon_rise/views/balloon_rise_progress_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/tutorial_walk.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BoardWalk;
using namespace Orvyn::Events::BalloonRise;
using Orvyn::CoreGame::TutorialManager;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// Past the shipped unlock level (4).
constexpr int kLevel = 5;
// A balloon for every ten energy, one energy a generator tap; the first milestone at 5 points, a
// first balloon worth 3.
constexpr int kTapsForABalloon = 10;
constexpr int kFirstMilestone = 5;
constexpr int kBalloonPoints = 3;
constexpr int kTruckRow = 4;
constexpr int kTruckColumns[] = {1, 5};

class BalloonRiseWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        balloonRiseOff = false;
        // The energy the walk spends would bring pool party's announcement over the board.
        PlayWithoutPoolParty();
    }

    BalloonRiseHandler* Handler() const { return View<BalloonRiseHandler>(); }
    BalloonRisePopup* Popup() const { return View<BalloonRisePopup>(); }
    BalloonRiseProgressView* Widget() const { return View<BalloonRiseProgressView>(); }
    static nlohmann::json Record() {
        return ReadGameData("BalloonRiseDataManager").value_or(nlohmann::json::object());
    }
    static void SaveTrucksAndPurse() {
        nlohmann::json cells = nlohmann::json::object();
        for (const int column : kTruckColumns)
            cells[std::to_string(kTruckRow * 10 + column)] = {{"itemType", 2}, {"data", SavedFoodTruck(12)}};
        ReturningPlayer::SaveLevelAndBoard(kLevel, cells);
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    }
    // The cells that hold a balloon, as row * 10 + column.
    std::vector<int> BalloonCells() const {
        std::vector<int> cells;
        for (std::int32_t row = 0; row < 9; ++row)
            for (std::int32_t column = 0; column < 7; ++column) {
                Orvyn::CoreGame::Cell* cell = CellAt(row, column);
                if (cell && cell->BaseItem() && cell->BaseItem()->ItemId() == "1_Balloon") cells.push_back(row * 10 + column);
            }
        return cells;
    }
    // Taps the generator until a balloon has come: the energy of ten taps.
    void SpendForABalloon(int column) {
        const std::size_t before = BalloonCells().size();
        TapCell(kTruckRow, column);  // selects the truck
        for (int i = 0; i < kTapsForABalloon + 2 && BalloonCells().size() == before; ++i) {
            TapCell(kTruckRow, column);
            Seconds(0.2);
        }
        Seconds(0.5);
    }
    // Selects a balloon and taps it again: its points are booked at once.
    void CollectBalloonAt(int cell) {
        TapCell(cell / 10, cell % 10);
        Seconds(0.3);
        TapCell(cell / 10, cell % 10);
    }
    // The map with the event's popup opened by itself over it.
    void ToTheEventsPopup() {
        SaveTrucksAndPurse();
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Handler(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Popup() && Popup()->IsShowing(); }, 8.0))
            << "the open window showed no popup";
        Seconds(1);
    }
};

}  // namespace

// The popup is made only when first looked up: a joined player's start the same day opens no
// popup and makes none, and the popup made later shows the road the start filled for the window,
// as one made with the scene would.
TEST_F(BalloonRiseWalkTest, APopupMadeAfterAJoinedStartShowsTheWindowsRoad) {
    ASSERT_NO_FATAL_FAILURE(ToTheEventsPopup());
    ASSERT_TRUE(Record().value("isPlayerParticipated", false));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsRoadSet()) << "the start filled no road";
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("BalloonRiseUIRoot");
    ASSERT_NE(slot, nullptr) << "no slot for the popup";
    EXPECT_FALSE(slot->IsBuilt()) << "the joined player's start made the popup";

    BalloonRisePopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(popup->scoreText->text(), "0/" + std::to_string(kFirstMilestone));
    EXPECT_EQ(popup->_remainingTimerClock->EndTime(), Handler()->EventEndTime());
    EXPECT_TRUE(popup->_goButton->activeSelf());
}

TEST_F(BalloonRiseWalkTest, JoiningOnTheMapThenGeneratorTapsBringABalloonWhoseTapFillsTheRoadAndPaysItsFirstMilestone) {
    ASSERT_NO_FATAL_FAILURE(ToTheEventsPopup());
    EXPECT_TRUE(Record().value("isPlayerParticipated", false)) << "the popup's showing joins the player";
    EXPECT_TRUE(Drawn("BalloonRiseEventButton")) << "the map shows the event's button";
    auto* tutorials = View<TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::BalloonRiseEvent) && Drawn("HandImage"); },
                          5.0))
        << "joining brought no tutorial";
    Seconds(0.5);
    TutorialWalk::Screenshot("balloon_rise_popup_tutorial");

    TapOn(ButtonUnder(Popup(), "GoButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton"); }, 6.0)) << "the go button did not open the board";
    EXPECT_EQ(TutorialWalk::SavedState(TutorialType::BalloonRiseEvent), 2);
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    ASSERT_TRUE(StepUntil([&] { return Widget()->IsShown() && Drawn("BalloonRiseWidgetFace"); }, 3.0)) << "the board shows no balloon widget";
    EXPECT_EQ(Widget()->_progressText->text(), "0/" + std::to_string(kFirstMilestone));

    // Ten energy spent on a generator: a balloon in an empty cell next to it.
    const long energy = Purse("Energy");
    ASSERT_NO_FATAL_FAILURE(SpendForABalloon(kTruckColumns[0]));
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    std::vector<int> balloons = BalloonCells();
    ASSERT_EQ(balloons.size(), 1u) << "ten energy brought no balloon";
    EXPECT_EQ(Purse("Energy"), energy - kTapsForABalloon);
    const int first = balloons.front();
    // In the empty cell nearest the generator: every cell of a nearer ring holds an item.
    const auto ring = [](int cell) { return std::max(std::abs(cell / 10 - kTruckRow), std::abs(cell % 10 - kTruckColumns[0])); };
    for (std::int32_t row = 0; row < 9; ++row)
        for (std::int32_t column = 0; column < 7; ++column)
            if (ring(row * 10 + column) < ring(first)) {
                EXPECT_FALSE(CellAt(row, column)->IsEmpty()) << "a nearer empty cell " << row << "," << column;
            }
    TutorialWalk::Screenshot("balloon_rise_board_balloon");

    // The balloon tapped: its points pending in the record and the saved board without it at
    // once; its balloons fly to the widget, which counts them.
    CollectBalloonAt(first);
    EXPECT_EQ(Record().value("remainingPointToAdd", -1), kBalloonPoints);
    EXPECT_EQ(SavedCells().find("1_Balloon"), std::string::npos) << "the board was saved without the balloon";
    Seconds(0.4);
    TutorialWalk::Screenshot("balloon_rise_balloon_flight");
    Seconds(2);
    EXPECT_TRUE(BalloonCells().empty());
    EXPECT_EQ(Widget()->_progressText->text(), std::to_string(kBalloonPoints) + "/" + std::to_string(kFirstMilestone));

    // A second balloon passes the first milestone: the widget's go button lights.
    ASSERT_NO_FATAL_FAILURE(SpendForABalloon(kTruckColumns[1]));
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    balloons = BalloonCells();
    ASSERT_EQ(balloons.size(), 1u);
    CollectBalloonAt(balloons.front());
    Seconds(2.5);
    EXPECT_EQ(Record().value("remainingPointToAdd", -1), 2 * kBalloonPoints);
    EXPECT_TRUE(Widget()->IsGoButtonShown());
    TutorialWalk::Screenshot("balloon_rise_board_widget_go");

    // The widget opens the road, which rises past the first milestone and pays it.
    const long coins = Purse("Coin");
    TapOn(Widget(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Popup()->IsShowing(); }, 3.0)) << "the widget opened no popup";
    Seconds(1.2);
    EXPECT_TRUE(Popup()->IsAnimationRunning());
    TutorialWalk::Screenshot("balloon_rise_road_rising");
    auto* reward = View<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_TRUE(StepUntil([&] { return reward && reward->gameObject()->activeInHierarchy(); }, 6.0))
        << "the milestone brought no reward popup";
    Seconds(1);
    TutorialWalk::Screenshot("balloon_rise_milestone_reward");
    EXPECT_EQ(Record().value("lastClaimedMilestoneLevel", -1), 1);
    EXPECT_EQ(Record().value("progressPoint", -1), 2 * kBalloonPoints);
    EXPECT_EQ(Record().value("remainingPointToAdd", -1), 0);
    TapOn(ButtonUnder(reward, "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeInHierarchy(); }, 6.0));
    Seconds(1);
    EXPECT_EQ(Purse("Coin"), coins + 30);
    EXPECT_TRUE(Popup()->GetMileStoneViewByMileStoneLevel(1)->IsClaimedLook());
    TutorialWalk::Screenshot("balloon_rise_road_paid");
    TapOn(ButtonUnder(Popup(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Popup()->IsShowing(); }, 3.0));
    Seconds(0.5);
    EXPECT_EQ(Widget()->_progressText->text(), "6/12") << "the widget moves on to the second milestone";
}
