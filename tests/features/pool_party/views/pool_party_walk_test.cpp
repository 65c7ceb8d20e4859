// Pool party in the shipped game, by taps on what is drawn, on the walks' clock: a player of the
// shipped unlock level finds the event's button on the map, whose tap brings the intro, whose
// join brings the gathering, whose continue starts the race on the race screen; the screen's
// board button opens the board with the milestone's order, whose serve advances the player to
// the next tube; when the next order's time runs out the board icon shows the fall and the
// failure, after which the player may join again. Merge mania is switched off, as its popups
// would take the map's turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/views/pool_party_button.h"
#include "features/pool_party/views/pool_party_core_icon.h"
#include "features/pool_party/views/pool_party_gathering_view.h"
#include "features/pool_party/views/pool_party_info_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "features/pool_party/views/pool_party_order_view.h"
#include "features/pool_party/views/pool_party_race_completed_view.h"
#include "board/guidance/discovery_handler.h"
#include "engine/json/json_full_profile.h"
#include "features/pool_party/pool_party_race_data.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace LevelLoop;
using Orvyn::CoreGame::OrderSystem::PoolPartyOrderView;
using Orvyn::Feature::PoolParty::PoolPartyAnnoucementView;
using Orvyn::Feature::PoolParty::PoolPartyButton;
using Orvyn::Feature::PoolParty::PoolPartyCoreIcon;
using Orvyn::Feature::PoolParty::PoolPartyGatheringView;
using Orvyn::Feature::PoolParty::PoolPartyInfoView;
using Orvyn::Feature::PoolParty::PoolPartyIntroView;
using Orvyn::Feature::PoolParty::PoolPartyMainView;
using Orvyn::Feature::PoolParty::PoolPartyManager;
using Orvyn::Feature::PoolParty::PoolPartyRaceCompletedView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// The shipped unlock level.
constexpr int kLevel = 4;

class PoolPartyWalkTest : public LevelLoopTest {
protected:
    PoolPartyManager* Manager() const { return View<PoolPartyManager>(); }
    PoolPartyMainView* Screen() const { return View<PoolPartyMainView>(); }
    PoolPartyButton* MapButton() const { return View<PoolPartyButton>(); }
    PoolPartyOrderView* Card() const {
        if (!Strip()) return nullptr;
        for (const auto& view : Strip()->GetOrderViews())
            if (auto* card = dynamic_cast<PoolPartyOrderView*>(view.get())) return card;
        return nullptr;
    }
    std::int32_t Milestone() const {
        const auto* race = Manager() ? Manager()->RaceData() : nullptr;
        return race ? race->currentMileStoneIndex : -1;
    }
    // The race screen's own tutorial points at its info button the first time it shows: the
    // player taps there, reads the rules and continues.
    void FollowTheInfoTutorial() {
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        if (!StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::PoolPartyInfo) && Drawn("HandImage"); },
                       3.0))
            return;
        Seconds(0.5);
        TutorialWalk::TapTarget(Screen()->transform()->Find("Header/InfoButton")->gameObject(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyInfoView>(); }, 3.0)) << "the tutorial's tap did not open the rules";
        Seconds(1);
        TutorialWalk::Screenshot("pool_party_info");
        Click(ButtonUnder(View<PoolPartyInfoView>(), "ContinueButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyInfoView>(); }, 3.0));
        Seconds(0.5);
    }
    // The map with the event's button, the player joined, and on the board with the first order.
    void JoinAndOpenTheBoard() {
        PlayWithoutMergeMania();
        SaveBoardAtLevel(kLevel);
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Manager(), nullptr);
        // A player of this level has had the food truck on the board: its pizzas are what the
        // race's orders ask for.
        auto* discovery = View<Orvyn::CoreGame::DiscoveryHandler>();
        ASSERT_NE(discovery, nullptr);
        discovery->SetData(discovery->GetItemIndex("Food Truck", "1_FoodTruck"), "Food Truck",
                           Orvyn::CoreGame::ItemState::Discovered);
        ASSERT_TRUE(discovery->IsItemAlreadyDiscoverd("1_FoodTruck"));
        ASSERT_TRUE(StepUntil([&] { return MapButton() && Shown<PoolPartyButton>() && Drawn("PoolPartyButton"); }, 5.0))
            << "the running window showed no button on the map";
        EXPECT_TRUE(MapButton()->_redDotGO->activeSelf()) << "a race to enter";
        TutorialWalk::Screenshot("pool_party_map_button");

        TapOn(MapButton(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyIntroView>(); }, 3.0)) << "the button did not open the intro";
        Seconds(1);
        EXPECT_EQ(View<PoolPartyIntroView>()->_grandPriceText->text(), "x500");
        TutorialWalk::Screenshot("pool_party_intro");

        Click(ButtonUnder(View<PoolPartyIntroView>(), "JoinButton"), kDt);
        auto* gathering = View<PoolPartyGatheringView>();
        ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyGatheringView>(); }, 3.0)) << "the join did not gather";
        Seconds(2);
        EXPECT_EQ(gathering->playerRank->text(), "100/100");
        TutorialWalk::Screenshot("pool_party_gathering");

        Click(ButtonUnder(gathering, "ContinueButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyMainView>(); }, 3.0)) << "the race screen did not open";
        EXPECT_EQ(Milestone(), 0) << "the race started";
        ASSERT_NO_FATAL_FAILURE(FollowTheInfoTutorial());
        EXPECT_EQ(Screen()->milestoneText->text(), "0/7");
        EXPECT_EQ(Screen()->playersText->text(), "100/100");
        EXPECT_EQ(Screen()->mileStoneTubes[0]->timerText->text().size(), 5u) << "the first order's countdown";
        TutorialWalk::Screenshot("pool_party_race_start");

        Click(ButtonUnder(Screen(), "MergeButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton") && Card(); }, 6.0))
            << "the board opened without the race's order";
        Seconds(1);
    }
    // The order's items on the board's free cells, then a tap on its serve button.
    void ServeTheRaceOrder() {
        PoolPartyOrderView* card = Card();
        ASSERT_NE(card, nullptr);
        for (const auto& item : card->order->orderData.itemIds) {
            Orvyn::CoreGame::Cell* cell = AnEmptyCell();
            ASSERT_NE(cell, nullptr) << "the board is full";
            Board()->GenerateItemAtCellWithoutAnimation(item.stringId, cell);
        }
        ASSERT_TRUE(StepUntil([&] { return card->completeButton->gameObject()->activeInHierarchy(); }, 3.0))
            << "the order did not become ready";
        Click(card->completeButton.get(), kDt);
    }
};

}  // namespace

TEST_F(PoolPartyWalkTest, JoiningFromTheMapAndServingTheOrderAdvancesThePlayerOnTheRaceScreen) {
    ASSERT_NO_FATAL_FAILURE(JoinAndOpenTheBoard());
    auto* icon = View<PoolPartyCoreIcon>();
    ASSERT_TRUE(icon && Shown<PoolPartyCoreIcon>()) << "no board icon in the race";
    EXPECT_EQ(icon->_progressText->text(), "0/7");
    EXPECT_EQ(Card()->_timerText->text().size(), 5u);
    TutorialWalk::Screenshot("pool_party_board_order");

    ASSERT_NO_FATAL_FAILURE(ServeTheRaceOrder());
    ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyMainView>(); }, 8.0))
        << "the served order did not bring the race screen";
    EXPECT_EQ(Milestone(), 1);
    Seconds(1);
    TutorialWalk::Screenshot("pool_party_advance");
    ASSERT_TRUE(StepUntil([&] { return Engine::EventSystem::current() && Screen()->milestoneText->text() == "1/7"; }, 8.0))
        << "the advance did not finish and let go of the input";
    EXPECT_EQ(Screen()->playersText->text(), std::to_string(Manager()->PlayersRemaining()) + "/100");
    EXPECT_EQ(Screen()->playerViewHandler->PlayerView()->transform()->parent(),
              Screen()->mileStoneTubes[1]->playerPosTransform.get())
        << "the player's avatar stands on the second tube";
    Seconds(0.5);
    TutorialWalk::Screenshot("pool_party_second_tube");

    // Back on the board, the next order's time runs out.
    Click(ButtonUnder(Screen(), "MergeButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyMainView>() && Card(); }, 5.0)) << "no second order";
    clock->Advance(Engine::TimeSpan::FromMinutes(Manager()->GetCurrentOrderTimeInMinutes() + 1));
    ASSERT_TRUE(StepUntil([&] { return !Card(); }, 5.0)) << "the order stayed after its time";
    ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyCoreIcon>() && Engine::EventSystem::current(); }, 3.0));
    EXPECT_EQ(icon->_disCriptionText->term(), PoolPartyCoreIcon::kViewResultsTerm);
    TutorialWalk::Screenshot("pool_party_board_time_up");

    TapOn(icon, kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->mileStoneFailedView->activeInHierarchy(); }, 8.0))
        << "the icon did not show the failure";
    EXPECT_TRUE(Engine::EventSystem::current()) << "the fall let go of the input";
    TutorialWalk::Screenshot("pool_party_failed");
    Click(ButtonUnder(Screen(), "TapToContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyMainView>(); }, 3.0));
    ASSERT_TRUE(StepUntil([&] { return !Manager()->IsRaceStarted(); }, 3.0)) << "the failed race stayed";
}

TEST_F(PoolPartyWalkTest, TheSeventhServedOrderOpensTheRaceCompletedPopupWhoseClaimFliesThePrize) {
    ASSERT_NO_FATAL_FAILURE(JoinAndOpenTheBoard());
    const long energyBefore = Reward("Energy");
    for (int served = 0; served < PoolPartyManager::MAX_MILESTONE_COUNT; ++served) {
        SCOPED_TRACE("order " + std::to_string(served + 1));
        ASSERT_TRUE(StepUntil([&] { return Card() && Board(); }, 6.0)) << "no race order on the board";
        Seconds(0.5);
        ASSERT_NO_FATAL_FAILURE(ServeTheRaceOrder());
        ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyMainView>(); }, 8.0)) << "no race screen after the serve";
        if (served + 1 == PoolPartyManager::MAX_MILESTONE_COUNT) break;
        ASSERT_TRUE(StepUntil([&] { return Engine::EventSystem::current() && Milestone() == served + 1 &&
                                           Screen()->milestoneText->text() == std::to_string(served + 1) + "/7"; },
                              8.0));
        Click(ButtonUnder(Screen(), "MergeButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyMainView>(); }, 3.0));
    }
    auto* completed = View<PoolPartyRaceCompletedView>();
    ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyRaceCompletedView>() && Engine::EventSystem::current(); }, 10.0))
        << "the finish did not open the race-completed popup: screen " << Shown<PoolPartyMainView>() << ", milestone "
        << Milestone() << ", popup " << Shown<PoolPartyRaceCompletedView>() << ", input "
        << (Engine::EventSystem::current() != nullptr) << ", tubes' label " << Screen()->milestoneText->text();
    const std::int32_t winners = Manager()->WinnerCount();
    EXPECT_TRUE(Manager()->IsRaceCompleted());
    EXPECT_EQ(completed->remainingPlayerCount->text(), std::to_string(winners) + "/100");
    EXPECT_EQ(completed->playerRewardAmount->text(), "x" + std::to_string(500 / winners));
    EXPECT_EQ(Reward("Energy"), energyBefore + 500 / winners) << "the prize is granted at the serve";
    Seconds(1);
    TutorialWalk::Screenshot("pool_party_race_completed");

    Click(ButtonUnder(completed, "ClaimButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyRaceCompletedView>() && !Shown<PoolPartyMainView>(); }, 8.0))
        << "the claim did not close the popup and the race screen";
}

// The player's first window (a day, then a day's pause) has passed without a race: half an hour
// before the next one the map's button counts down to it, and the announcement waits until ten
// energy are spent; ten taps on the food truck on the board spend them and it opens.
TEST_F(PoolPartyWalkTest, TheAnnouncementOfTheNextWindowOpensOnceTenEnergyAreSpent) {
    PlayWithoutMergeMania();
    SaveBoardAtLevel(kLevel, R"("43":{"itemType":2,"data":)" + nlohmann::json(BootScene::SavedFoodTruck(12)).dump() + "}");
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    Orvyn::Feature::PoolParty::PoolPartySavedData record;
    record.firstEventStartTime = clock->LocalNow().AddHours(-47.5);
    record.currentEventStartTime = record.firstEventStartTime;
    record.currentEventEndTime = record.firstEventStartTime.AddHours(24);
    WriteGameData("PoolPartyDataManager", Engine::FullJson::ToJson(record));
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyButton>() && Drawn("PoolPartyButton"); }, 5.0))
        << "no button counting down to the next window";
    EXPECT_TRUE(Manager()->CanAnnouncement());
    EXPECT_FALSE(Shown<PoolPartyAnnoucementView>()) << "the announcement waits for the spending";

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    for (int tap = 0; tap < 12 && !Shown<PoolPartyAnnoucementView>(); ++tap) {
        TapCell(4, 3);
        Seconds(0.5);
    }
    ASSERT_TRUE(StepUntil([&] { return Shown<PoolPartyAnnoucementView>(); }, 5.0))
        << "ten energy spent did not bring the announcement (" << Manager()->EnergySpentOnSession() << " spent)";
    auto* announcement = View<PoolPartyAnnoucementView>();
    Seconds(1);
    EXPECT_EQ(announcement->_grandPriceText->text(), "x500");
    EXPECT_EQ(announcement->_remainingTimerClock->EndTime(), Manager()->EventStartTime());
    TutorialWalk::Screenshot("pool_party_announcement");
    Click(ButtonUnder(announcement, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<PoolPartyAnnoucementView>(); }, 3.0));
}
