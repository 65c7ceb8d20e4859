// Wave rush in the shipped game, by taps on what is drawn, on the walks' clock: a player of the
// shipped unlock level finds the event's button on the map (its tutorial's hand on it), whose
// tap brings the intro, whose join starts a race on the race screen; the screen's play button
// opens the board with the race's order on the strip, whose serve moves the player's boat one
// step; four served orders win the race before the bot has finished, and the winner and reward
// popups pay the race's chest and lead to the next race. Merge mania is switched off, as its
// popups would take the map's turn.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/sprites.h"
#include "engine/input/event_system.h"
#include "engine/json/json_full_profile.h"
#include "engine/ui/image.h"
#include "features/wave_rush/views/wave_rush_end_view.h"
#include "features/wave_rush/views/wave_rush_event_button.h"
#include "features/wave_rush/views/wave_rush_info_view.h"
#include "features/wave_rush/views/wave_rush_intro_view.h"
#include "features/wave_rush/views/wave_rush_next_race_view.h"
#include "features/wave_rush/views/wave_rush_order_view.h"
#include "features/wave_rush/views/wave_rush_reward_view.h"
#include "features/wave_rush/views/wave_rush_view.h"
#include "features/wave_rush/views/wave_rush_winner_view.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "features/wave_rush/wave_rush_race_data.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/offer_popups.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace LevelLoop;
using namespace Orvyn::Feature::WaveRush;
using Orvyn::CoreGame::OrderSystem::WaveRushOrderView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// The shipped unlock level.
constexpr int kLevel = 11;

// The accessors look their objects up at each call and can give null while the scene or the race's
// order is absent, so the walks use them as wait conditions and fetch them again after a screen
// change.
class WaveRushWalkTest : public LevelLoopTest {
protected:
    // The event these walks meet, which the other walks play without.
    WaveRushWalkTest() { waveRushOff = false; }
    WaveRushHandler* Handler() const { return View<WaveRushHandler>(); }
    WaveRushView* Screen() const { return View<WaveRushView>(); }
    WaveRushEventButton* MapButton() const { return View<WaveRushEventButton>(); }
    // The race's order shares the strip with the other orders and is told apart by its view's type
    // alone. Null means no strip or no race order on it, which the walks also use to check that
    // the order has left.
    WaveRushOrderView* Card() const {
        if (!Strip()) return nullptr;
        for (const auto& view : Strip()->GetOrderViews())
            if (auto* card = dynamic_cast<WaveRushOrderView*>(view.get())) return card;
        return nullptr;
    }
    const Orvyn::Feature::WaveRush::WaveRushRaceSavedData* Race() const {
        return Handler() ? Handler()->GetCurrentRaceSavedData() : nullptr;
    }
    std::int32_t Served() const { return Race() ? Race()->playerOrderCompletedCount : -1; }
    // The fallback is -2 here because -1 is a real value: a race whose count has not been shown
    // yet holds -1. With -2, a missing race cannot pass for a new one.
    std::int32_t ShownCount() const { return Race() ? Race()->playerLastOrderAnimationCompletedIndex : -2; }
    // A shown screen can still block touches, for instance during a boat's move, so a walk waits
    // for this before it presses PlayButton or checks where a boat stands.
    bool ScreenIdle() const { return Shown<WaveRushView>() && !Screen()->IsTouchBlocked() && Engine::EventSystem::current(); }

    // The race screen's own tutorial points at its info button the first time it shows.
    void FollowTheInfoTutorial() {
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        // If the tutorial does not come within 3 s the helper returns without failing, and the
        // walk goes on; once it has come, each later step must succeed.
        if (!StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::WaveRushInfo) && Drawn("HandImage"); }, 3.0))
            return;
        Seconds(0.5);
        TutorialWalk::Screenshot("wave_rush_info_tutorial");
        TutorialWalk::TapTarget(Screen()->transform()->Find("Header/InfoButton")->gameObject(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushInfoView>(); }, 3.0)) << "the tutorial's tap did not open the rules";
        Seconds(1);
        TutorialWalk::Screenshot("wave_rush_info");
        // The rules have to be closed again, as the caller next waits for the race screen to be
        // idle and then presses its play button.
        Click(ButtonUnder(View<WaveRushInfoView>(), "OkButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Shown<WaveRushInfoView>(); }, 3.0));
        Seconds(0.5);
    }

    // The map with the event's button, the player joined, and on the board with the first order.
    void JoinAndOpenTheBoard() {
        PlayWithoutMergeMania();
        // The level, board and purse are saved before ToTheMap, so that the game starts from them
        // as a returning player's.
        SaveBoardAtLevel(kLevel);
        ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
        // A fatal assertion inside a helper only leaves that helper. This wrapper makes the caller
        // stop too, where it would otherwise go on with null views.
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        ASSERT_NE(Handler(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return MapButton() && Shown<WaveRushEventButton>() && Drawn("WaveRushButton"); }, 5.0))
            << "the running window showed no button on the map";
        EXPECT_TRUE(Handler()->IsEventRunning());
        // The invitation comes through tutorial 43, whose hand points at the button.
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        // There are three ways to the intro: the tutorial's hand is followed, or with no tutorial
        // in 3 s the button is tapped directly, or the intro is already open and no tap is made.
        // The wait below covers all of them.
        if (StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::WaveRush) && Drawn("HandImage"); }, 3.0)) {
            Seconds(0.5);
            TutorialWalk::Screenshot("wave_rush_button_tutorial");
            TutorialWalk::TapTarget(MapButton()->gameObject(), kDt);
        } else if (!Shown<WaveRushIntroView>()) {
            TutorialWalk::Screenshot("wave_rush_map_button");
            TapOn(MapButton(), kDt);
        }
        ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushIntroView>(); }, 3.0)) << "the button did not open the intro";
        Seconds(1);
        auto* intro = View<WaveRushIntroView>();
        // The intro has a join part and an announcement part, and in a running window just the
        // first is active.
        EXPECT_TRUE(intro->_joinGO->activeSelf()) << "a running window invites to join";
        EXPECT_FALSE(intro->_announcementGO->activeSelf());
        TutorialWalk::Screenshot("wave_rush_intro");

        Click(ButtonUnder(intro, "JoinButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushView>(); }, 3.0)) << "the join did not open the race screen";
        ASSERT_NE(Race(), nullptr);
        // A joined time marks a race as under way; the later walks read the same flag to tell that
        // a race is not decided yet.
        EXPECT_TRUE(Race()->HasJoinedTime()) << "the race started";
        ASSERT_NO_FATAL_FAILURE(FollowTheInfoTutorial());
        ASSERT_TRUE(StepUntil([&] { return ScreenIdle(); }, 5.0));
        EXPECT_EQ(Screen()->botPlayerNameText->text(), Handler()->GetBotPlayerProfile().name);
        // Step 0 of the screen stands for order 0 of the race and shows that order's first item,
        // so the two lists have to stay in the same order.
        EXPECT_EQ(Screen()->_raceStepUIList[0]->ItemId(), Handler()->GetCurrentRaceData()->orderDataList[0].itemIds[0].stringId);
        Seconds(1);
        TutorialWalk::Screenshot("wave_rush_race_start");

        Click(ButtonUnder(Screen(), "PlayButton"), kDt);
        // The board alone is not enough to go on: the race's card must be on the strip too,
        // because the walks read it straight after this helper.
        ASSERT_TRUE(StepUntil([&] { return Board() && Drawn("MapButton") && Card(); }, 6.0))
            << "the board opened without the race's order";
        Seconds(1);
    }

    // The order's items on the board's free cells, then a tap on its serve button.
    void ServeTheRaceOrder() {
        // An offer that opened by itself over the board is closed first, as a player would.
        OfferPopups::CloseTheOffers(*game, kDt);
        // The card is looked up after the offers are closed, and its own order tells which items
        // to make, so the helper serves whichever order of the race is current.
        WaveRushOrderView* card = Card();
        ASSERT_NE(card, nullptr);
        for (const auto& item : card->order->orderData.itemIds) {
            // The cell is asked for anew for each item, since the item before it has taken one. An
            // order of two items needs two free cells.
            Orvyn::CoreGame::Cell* cell = AnEmptyCell();
            ASSERT_NE(cell, nullptr) << "the board is full";
            Board()->GenerateItemAtCellWithoutAnimation(item.stringId, cell);
        }
        // The serve button is active only once the order's items are found on the board, so its
        // appearance is the sign that the order can be served.
        ASSERT_TRUE(StepUntil([&] { return card->completeButton->gameObject()->activeInHierarchy(); }, 3.0))
            << "the order did not become ready";
        Click(card->completeButton.get(), kDt);
    }
};

}  // namespace

TEST_F(WaveRushWalkTest, JoiningFromTheMapAndServingTheRaceOrderMovesTheBoatOneStep) {
    ASSERT_NO_FATAL_FAILURE(JoinAndOpenTheBoard());
    WaveRushOrderView* card = Card();
    // The texts read served/total, so a fresh race of four orders shows 0/4 on both sides and the
    // player's side shows 1/4 after one serve.
    EXPECT_EQ(card->plyaerOrderCountText->text(), "0/4");
    EXPECT_EQ(card->opponentOrderCountText->text(), "0/4");
    EXPECT_TRUE(card->_remainingTimerClock->IsRunning()) << "the race's countdown";
    TutorialWalk::Screenshot("wave_rush_board_order");

    ASSERT_NO_FATAL_FAILURE(ServeTheRaceOrder());
    // The served count rises with the serve itself, before the race screen opens. The shown count
    // follows later, when the boat's move has ended, which is why the two are checked at different
    // points.
    EXPECT_EQ(Served(), 1);
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushView>(); }, 8.0)) << "the served order did not bring the race screen";
    ASSERT_TRUE(StepUntil([&] { return Screen()->playerBoatParentGO->IsMoving(); }, 4.0)) << "the boat did not move";
    Seconds(0.4);
    TutorialWalk::Screenshot("wave_rush_boat_moving");
    // The position is read only after this wait, since during the move the boat is somewhere
    // between the start and the step.
    ASSERT_TRUE(StepUntil([&] { return ScreenIdle() && ShownCount() == 1; }, 8.0))
        << "the move did not end and report the count shown";
    const Engine::Vector3 at = Screen()->playerBoatParentGO->transform()->localPosition();
    // One served order puts the boat at list index 0, as the steps are counted from zero while the
    // served count starts at one.
    const Engine::Vector3 step1 = Screen()->_raceStepUIList[0]->playerTargetPosition->localPosition();
    EXPECT_NEAR(at.x, step1.x, 20.0f) << "the boat stands at the first step";
    EXPECT_FALSE(Screen()->_raceStepUIList[0]->playerOrderParentGO->activeSelf()) << "the step's bubble is gone";
    Seconds(0.5);
    TutorialWalk::Screenshot("wave_rush_first_step");

    Click(ButtonUnder(Screen(), "PlayButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<WaveRushView>() && Card(); }, 5.0)) << "no second order";
    EXPECT_EQ(Card()->plyaerOrderCountText->text(), "1/4");
}

TEST_F(WaveRushWalkTest, FourServedOrdersWinTheRaceWhoseChestIsPaidBeforeTheNextRace) {
    ASSERT_NO_FATAL_FAILURE(JoinAndOpenTheBoard());
    const long coinsBefore = Reward("Coin");
    // The chest is copied now because the handler's answer is for the current race, and by the end
    // of this walk the current race is the second one.
    const std::vector<Orvyn::Foundation::RewardData> chest = Handler()->GetCurrentRaceRankReward(1);
    ASSERT_FALSE(chest.empty());
    const std::int32_t orders = Handler()->RaceOrderCount();
    // Each round waits for the card with the race screen gone, serves, then waits for the race
    // screen. Leaving out the wait for the closed screen could let a round begin while the
    // previous screen still covers the board.
    for (std::int32_t served = 0; served < orders; ++served) {
        SCOPED_TRACE("order " + std::to_string(served + 1));
        ASSERT_TRUE(StepUntil([&] { return Card() && Board() && !Shown<WaveRushView>(); }, 6.0)) << "no race order on the board";
        Seconds(0.5);
        ASSERT_NO_FATAL_FAILURE(ServeTheRaceOrder());
        ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushView>(); }, 8.0)) << "no race screen after the serve";
        // The last serve leaves the loop here: the winner popup follows it, so there is no idle
        // race screen to wait for and no play button to press.
        if (served + 1 == orders) break;
        // After the first order served is 0 and the shown count must be 1, after the third it must
        // be 3; only then has the boat's move been reported.
        ASSERT_TRUE(StepUntil([&] { return ScreenIdle() && ShownCount() == served + 1; }, 10.0));
        Click(ButtonUnder(Screen(), "PlayButton"), kDt);
    }
    auto* winner = View<WaveRushWinnerView>();
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushWinnerView>() && Engine::EventSystem::current(); }, 12.0))
        << "the last order did not bring the winner popup: served " << Served() << ", shown " << ShownCount();
    EXPECT_EQ(Handler()->GetLatestPlayerRank(), 1);
    EXPECT_TRUE(winner->_roundWonGO->activeSelf());
    // The chest may hold several coin rewards or none, so they are summed. The equality below also
    // means that the four serves brought no coins of their own.
    long coins = 0;
    for (const auto& reward : chest)
        if (reward.rewardId.stringId == "Coin") coins += reward.quantity;
    // This is checked before ContinueButton or ClaimButton is pressed: the purse already holds the
    // chest, and the reward popup only presents what was paid.
    EXPECT_EQ(Reward("Coin"), coinsBefore + coins) << "the chest is paid when the race is decided";
    Seconds(1);
    TutorialWalk::Screenshot("wave_rush_winner");

    Click(ButtonUnder(winner, "ContinueButton"), kDt);
    auto* reward = View<WaveRushRewardView>();
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushRewardView>(); }, 3.0)) << "a win opens the chest";
    EXPECT_EQ(reward->SelectedRewardItems().size(), chest.size());
    Seconds(1);
    TutorialWalk::Screenshot("wave_rush_reward");
    Click(ButtonUnder(reward, "ClaimButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<WaveRushRewardView>(); }, 5.0));
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushNextRaceView>(); }, 5.0)) << "the next race's popup";
    // A win moves the race count from 1 to 2, while a lost race keeps its number, as the bot's
    // walk checks.
    EXPECT_EQ(Handler()->CurrentRaceCount(), 2);
    Seconds(1);
    TutorialWalk::Screenshot("wave_rush_next_race");
    Click(ButtonUnder(View<WaveRushNextRaceView>(), "ContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return ScreenIdle(); }, 5.0)) << "the next race's screen";
    EXPECT_EQ(ShownCount(), -1) << "a new race starts with nothing shown";
    Seconds(0.5);
    TutorialWalk::Screenshot("wave_rush_second_race");
}

// The bot's minutes pass while the race screen is open: its boat moves at each rise of its
// score, a rise during a move is caught up when that move ends, and the race is decided only
// once the boat has stopped at the last step; the lost race is then run again.
TEST_F(WaveRushWalkTest, TheBotsRisingScoreMovesItsBoatOnAndTheRaceIsDecidedOnlyWhenItStops) {
    ASSERT_NO_FATAL_FAILURE(JoinAndOpenTheBoard());
    OfferPopups::CloseTheOffers(*game, kDt);
    Click(ButtonUnder(Card(), "RaceScores"), kDt);
    ASSERT_TRUE(StepUntil([&] { return ScreenIdle(); }, 5.0)) << "the card's scores did not open the race screen";
    WaveRushView* screen = Screen();
    Boat* bot = screen->botBoatParentGO.get();
    const auto& times = Handler()->GetTableRaceData()->botOrderCompleteTimeRange;
    // The walk reads entries up to index 3, and a shorter table would be read past its end.
    ASSERT_GE(times.size(), 4u);
    // The minute is counted from the moment the player joined, and only the difference is added to
    // the clock: with 2 minutes gone, a target of 5.5 advances it by 3.5. Targets must therefore
    // rise from call to call. The bot's logic is then run directly, so its count can be checked on
    // the next line.
    const auto toMinute = [&](float minute) {
        clock->Advance(Engine::TimeSpan::FromMinutes(minute) - (WaveRushHandler::Now() - Race()->raceJoinedTime));
        Handler()->BotOrderTimerCompletionLogic();
    };

    // x is the lower end of the order's time range, and half a minute past it the bot's first
    // order counts as done.
    toMinute(times[0].x + 0.5f);
    EXPECT_EQ(Race()->botOrderCompletedCount, 1);
    ASSERT_TRUE(StepUntil([&] { return bot->IsMoving(); }, 2.0)) << "the bot's first order did not move its boat";
    Seconds(0.3);
    // Only 0.3 s of the first move has run, so the second order is completed while the boat is
    // still under way to the first step.
    toMinute(times[1].x + 0.5f);
    EXPECT_EQ(Race()->botOrderCompletedCount, 2);
    EXPECT_TRUE(screen->NeedsBotAnimationRetrigger()) << "a rise during the move waits for the move's end";
    EXPECT_EQ(Race()->botLastOrderAnimationCompletedIndex, -1) << "nothing is reported while the boat moves";
    TutorialWalk::Screenshot("wave_rush_bot_moving");
    // The wait is for 2 and not 1: the report comes after the boat has also covered the second
    // step, so the two rises end in one idle screen.
    ASSERT_TRUE(StepUntil([&] { return ScreenIdle() && Race()->botLastOrderAnimationCompletedIndex == 2; }, 10.0))
        << "the boat did not go on to the second step before reporting";
    EXPECT_NEAR(bot->transform()->localPosition().x, screen->_raceStepUIList[1]->botTargetPosition->localPosition().x, 20.0f);
    EXPECT_TRUE(Race()->HasJoinedTime()) << "two of four decide nothing";

    // This jumps over the third order's time as well, and a single run of the logic takes the bot
    // from 2 to 4.
    toMinute(times[3].x + 0.5f);
    EXPECT_EQ(Race()->botOrderCompletedCount, 4);
    ASSERT_TRUE(StepUntil([&] { return bot->IsMoving(); }, 2.0));
    EXPECT_TRUE(Race()->HasJoinedTime()) << "the race waits for the boat to stop";
    // -1 stands for no result yet. All four orders are counted, but the rank is set only after the
    // move that has just begun.
    EXPECT_EQ(Handler()->GetLatestPlayerRank(), -1);
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushWinnerView>() && Engine::EventSystem::current(); }, 12.0))
        << "the bot's finish did not bring the result";
    EXPECT_EQ(Handler()->GetLatestPlayerRank(), 2);
    EXPECT_FALSE(View<WaveRushWinnerView>()->_roundWonGO->activeSelf());
    // The player served nothing in this race, so its first order was still open and has to go with
    // the race.
    EXPECT_FALSE(Card()) << "the decided race's open order left the board";
    Seconds(1);
    TutorialWalk::Screenshot("wave_rush_lost");
    Click(ButtonUnder(View<WaveRushWinnerView>(), "ContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushNextRaceView>(); }, 5.0)) << "a loss runs the race again";
    // Second place opens no chest, so ContinueButton leads straight to the next race's popup.
    EXPECT_FALSE(Shown<WaveRushRewardView>());
    EXPECT_EQ(Handler()->CurrentRaceCount(), 1) << "with the same number";
}

// A window the player is done with after three races won and one lost: the end popup shows a
// picture per race in the order they were decided, and the map button shows the fixed hour.
TEST_F(WaveRushWalkTest, TheEndPopupShowsEveryRaceOfTheWindowInOrderAndItsContinueEvaluatesTheEventAgain) {
    PlayWithoutMergeMania();
    SaveBoardAtLevel(kLevel);
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    WaveRushEventSavedData record;
    // The event is marked as ended although the window around the clock runs from 10 hours ago to
    // 10 hours ahead, so it is this flag and not the time that ends it.
    record.isEventEnded = true;
    record.currentEventStartDate = clock->LocalNow().AddHours(-10);
    record.currentEventEndDate = clock->LocalNow().AddHours(10);
    record.currentRaceIndex = 3;
    record.currentRaceCount = 4;
    record.currentEventData = WaveRushRaceSavedData::New();
    // One rank per decided race, in the order played; the four entries match the four races the
    // window allows, and they choose the end popup's pictures.
    record.playerRankOnCurrentRace = std::vector<std::int32_t>{1, 2, 1, 1};
    record.minimumRemainingTimeToJoinEvent = 2;
    record.raceDuration = 1;
    record.maxRacePerEvent = 4;
    // The record is written under the data manager's name before ToTheMap, so the game loads it as
    // its own earlier state.
    WriteGameData("WaveRushDataManager", Engine::FullJson::ToJson(record));
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_NE(Handler()->SavedData(), nullptr);
    EXPECT_TRUE(Handler()->SavedData()->isEventEnded);

    MapButton()->SetButtonTimer();
    // The window still has ten hours left, so the text shows that the button does not count down
    // to the window's end here.
    EXPECT_EQ(MapButton()->_remainingTimerClock->_timerText->text(), "1h 0m") << "no race runs: the fixed hour";

    auto* end = View<WaveRushEndView>();
    end->ShowView();
    ASSERT_TRUE(StepUntil([&] { return Shown<WaveRushEndView>(); }, 3.0));
    // This has to be a fatal check, as the loop below indexes the pictures by the expected list's
    // size.
    ASSERT_EQ(end->RankImages().size(), 4u);
    const std::vector<std::string> expected{end->rankOneSprite, end->rankTwoSprite, end->rankOneSprite, end->rankOneSprite};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto* image = end->RankImages()[i]->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        // Ranks 1, 2, 1, 1 must give the first, second, first and first picture. The sprites are
        // compared by address, not by name.
        EXPECT_EQ(image->sprite(), Engine::Sprites::Get(expected[i]).get()) << "race " << i + 1;
    }
    // More than one race selects the term with a count, and the number itself goes in through the
    // Count1 parameter.
    EXPECT_EQ(end->_headerText->term(), "WAVE RUSH COUNT");
    EXPECT_EQ(end->_headingParams->GetParameterValue("Count1"), "4");
    end->ShowView();
    // Pictures added to those of the first showing would make eight.
    EXPECT_EQ(end->RankImages().size(), 4u) << "a second showing rebuilds the pictures";
    Seconds(1);
    TutorialWalk::Screenshot("wave_rush_end");
    Click(ButtonUnder(end, "ContinueButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Shown<WaveRushEndView>(); }, 3.0));
}
