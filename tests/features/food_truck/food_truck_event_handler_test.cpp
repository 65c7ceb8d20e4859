// The food truck race on a scripted clock and scripted draws: the start through the map, the
// pending energy of the task bus, the places of one update (the player ahead of the bots), a
// claimed place and the next race, three bots ending the event, the window running out
// mid-race, and a restart mid-race.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/json_full_profile.h"
#include "food_truck_scene.h"

namespace FoodTruckScene {
namespace {

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::vector<PlayerID> Places(const FoodTruckEventPlayerData& record) { return record.playerNamesByRank; }

TEST_F(FoodTruckSceneTest, TheFirstStartOnTheBoardGoesToTheMapReportsOnceAndOffersRaceOne) {
    onTheBoard = true;
    Start();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(handler->EventStartTime(), At(1, 10));
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    // Monday 12:00, 46 hours before the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"game.map", "kv Food_Truck_Eligible",
                                                 "kv Food_Truck_Started 46h 2760m", "queue.add"}));
    EXPECT_TRUE(button->shown);
    EXPECT_EQ(button->countdownEnd, At(3, 10));
    queue->OpenAll();
    EXPECT_TRUE(Journaled("participate.show 1"));
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->isEventStart);
    EXPECT_EQ(Saved()->eventStartTime, At(1, 10));

    // Started once a window: a restart reports nothing again and offers the race again.
    Restart();
    EXPECT_EQ(journal, (std::vector<std::string>{"queue.add"}));
}

TEST_F(FoodTruckSceneTest, JoiningGivesEachBotANameAndPictureOfItsOwnAndEnergyWaitsForTheRaceView) {
    Start();
    SpendEnergy(5);  // not in a race yet: nobody's
    random.PushInt(4);  // "Mo"
    random.PushInt(0);  // "a1"
    for (int i = 0; i < 6; ++i) random.PushInt(0);
    handler->StartRace();
    ASSERT_EQ(Record().playerRaceDataList.size(), 5u);
    EXPECT_EQ(Record().remainToAddScore, 0);
    std::vector<std::string> names;
    std::vector<std::int32_t> avatars;
    for (const PlayerRaceData& racer : Record().playerRaceDataList) {
        names.push_back(racer.playerName);
        avatars.push_back(racer.avatarIndex);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"You", "Mo", "Ava", "Noor", "Kit"}));
    EXPECT_EQ(avatars, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(handler->AvatarOf(Record().playerRaceDataList[1]), "a1");
    EXPECT_TRUE(Journaled("queue.next"));
    // A second tap of the go button joins nothing more.
    handler->StartRace();
    EXPECT_EQ(Record().playerRaceDataList.size(), 5u);

    // Energy spent on the board moves nothing until the race view opens.
    SpendEnergy(7);
    EXPECT_EQ(Balance("Energy"), 88);
    EXPECT_EQ(Record().remainToAddScore, 7);
    EXPECT_EQ(handler->GetScoreAccordingToPlayerName(PlayerID::You), 0);
    EXPECT_EQ(widget->progress, "7/10 #1");
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->remainToAddScore, 7);
    queue->OpenAll();
    EXPECT_TRUE(Journaled("race.show"));
    EXPECT_EQ(handler->GetScoreAccordingToPlayerName(PlayerID::You), 7);
    EXPECT_EQ(Record().remainToAddScore, 0);
    // Before second 60 no bot step is due; the player leads.
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::You), 1);
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::Bot1), 2);
}

TEST_F(FoodTruckSceneTest, ThePlayerFinishingInTheSameUpdateAsBotsIsRankedAheadAndClaimsThePlace) {
    Start();
    JoinRace();
    SpendEnergy(12);
    clock->Advance(Engine::TimeSpan::FromMinutes(2));
    // Bot1 and Bot2 reach the goal of 10 in the same update as the player.
    BotDraws({10, 10, 4, 3});
    handler->ShowEventPopup();
    EXPECT_EQ(Places(Record()), (std::vector<PlayerID>{PlayerID::You, PlayerID::Bot1, PlayerID::Bot2}));
    EXPECT_EQ(handler->GetScoreAccordingToPlayerName(PlayerID::You), 10);
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::You), 1);
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::Bot3), 4);
    EXPECT_TRUE(Journaled("rank.show 1 with 2"));
    // Nothing is paid before the claim.
    EXPECT_EQ(Balance("Coin"), 0);

    rank->Claim();
    EXPECT_EQ(Balance("Coin"), 50);
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_TRUE(Journaled("kv Food_Truck_Race_Completed 1 1"));
    EXPECT_EQ(Record().CurrentRaceIndex, 1);
    EXPECT_FALSE(handler->IsPlayerParticipateInRace());
    EXPECT_TRUE(Record().playerRaceDataList.empty());
    EXPECT_TRUE(Journaled("participate.show 2"));
    // The claim cannot be run twice: the place is closed with its race.
    handler->ClaimRankReward();
    EXPECT_EQ(Balance("Coin"), 50);

    // Winning the last race ends the event while the window is open ("Bot" marks every end).
    JoinRace();
    SpendEnergy(20);
    clock->Advance(Engine::TimeSpan::FromMinutes(2));
    BotDraws({1, 1, 1, 1});
    handler->ShowEventPopup();
    EXPECT_TRUE(Journaled("rank.show 1 with 2"));
    rank->Claim();
    EXPECT_TRUE(Journaled("kv Food_Truck_Race_Completed 2 1"));
    EXPECT_TRUE(Journaled("kv Food_Truck_Race_Lost 3 Bot"));
    EXPECT_TRUE(Record().isEventEnd);
    EXPECT_EQ(handler->CurrentRaceData(), nullptr);
    EXPECT_FALSE(button->shown);
    queue->OpenAll();
    EXPECT_TRUE(Journaled("end.show again"));
    EXPECT_EQ(Balance("Coin"), 100);
    EXPECT_FALSE(Journaled("participate.show 3"));
}

TEST_F(FoodTruckSceneTest, ThreeBotsFinishingFirstEndTheEventForTheWindow) {
    Start();
    queue->OpenAll();
    JoinRace();
    SpendEnergy(9);
    clock->Advance(Engine::TimeSpan::FromMinutes(2));
    BotDraws({10, 2, 10, 10});
    journal.clear();
    handler->ShowEventPopup();
    EXPECT_EQ(Record().CurrentRaceIndex, 1);
    EXPECT_TRUE(Record().isEventEnd);
    EXPECT_FALSE(handler->IsPlayerParticipateInRace());
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_EQ(Count(journal, "kv Food_Truck_Race_Lost 1 Bot"), 1);
    EXPECT_TRUE(Journaled("tutorial.stop 23"));
    EXPECT_TRUE(Journaled("race.hide"));
    EXPECT_FALSE(Journaled("rank.show 1 with 2"));
    queue->OpenAll();
    // The race was closed before the popup opened.
    EXPECT_TRUE(Journaled("end.show again"));

    // No further race is offered in this window, not even after a restart; the popup's close
    // before the window's end keeps the record.
    handler->ResetEvent();
    EXPECT_TRUE(Record().isEventEnd);
    handler->StartRace();
    EXPECT_FALSE(handler->IsPlayerParticipateInRace());
    Restart();
    EXPECT_TRUE(journal.empty());
    handler->ShowEventPopup();
    EXPECT_FALSE(Journaled("participate.show 2"));

    // After the window, the close starts the next one afresh.
    clock->Advance(Engine::TimeSpan::FromHours(47));
    handler->ResetEvent();
    EXPECT_FALSE(Record().isEventEnd);
    EXPECT_EQ(Record().CurrentRaceIndex, 0);
    EXPECT_EQ(handler->EventStartTime(), At(8, 10));
}

TEST_F(FoodTruckSceneTest, TimeRunningOutMidRaceEndsTheEventByTime) {
    Start();
    JoinRace();
    SpendEnergy(3);
    RestartAt(At(3, 11));
    // The window is over: the race view settles the race.
    ASSERT_EQ(queue->queued.size(), 1u);
    BotDraws({4, 4, 4, 4});
    queue->OpenAll();
    EXPECT_TRUE(Journaled("race.show"));
    EXPECT_TRUE(Journaled("kv Food_Truck_Race_Lost 1 Time"));
    EXPECT_TRUE(Record().isEventEnd);
    EXPECT_EQ(Record().CurrentRaceIndex, 1);
    queue->OpenAll();
    EXPECT_TRUE(Journaled("end.show again"));
}

TEST_F(FoodTruckSceneTest, AnEventEndedWithoutARaceClosedTellsThePlayerToTryHarder) {
    Start();
    RestartAt(At(3, 11));
    EXPECT_TRUE(Journaled("kv Food_Truck_Race_Lost 1 Time"));
    queue->OpenAll();
    EXPECT_TRUE(Journaled("end.show fail"));
}

TEST_F(FoodTruckSceneTest, ARestartMidRaceRebuildsTheSameRace) {
    Start();
    JoinRace();
    SpendEnergy(4);
    clock->Advance(Engine::TimeSpan::FromMinutes(2));
    BotDraws({6, 3, 2, 5});
    handler->ShowEventPopup();
    race->HideView();
    SpendEnergy(3);
    const std::string before = Engine::FullJson::ToJson(Record());

    Restart();
    EXPECT_EQ(Engine::FullJson::ToJson(Record()), before);
    EXPECT_TRUE(handler->IsPlayerParticipateInRace());
    EXPECT_EQ(Record().remainToAddScore, 3);
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::Bot1), 1);
    EXPECT_EQ(handler->GetRankAccordingToPlayerName(PlayerID::You), 3);
    // The race view is offered again, and the board's energy still counts.
    ASSERT_EQ(queue->queued.size(), 1u);
    SpendEnergy(2);
    EXPECT_EQ(Record().remainToAddScore, 5);
    // Bots whose step already drew stay put without a new step.
    queue->OpenAll();
    EXPECT_EQ(handler->GetScoreAccordingToPlayerName(PlayerID::You), 9);
    EXPECT_EQ(handler->GetScoreAccordingToPlayerName(PlayerID::Bot1), 6);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(FoodTruckSceneTest, TheAnnouncementIsQueuedOnceBeforeTheStartAndTheButtonStartsTheEvent) {
    clock->SetDeviceUtc(At(7, 12));  // Sunday: the window opens Monday 10:00, announced from Sunday 10:00
    Start();
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_TRUE(button->shown);
    EXPECT_EQ(button->countdownEnd, At(8, 10));
    EXPECT_EQ(Count(journal, "queue.add"), 1);
    queue->OpenAll();
    EXPECT_TRUE(Journaled("announcement.show"));
    handler->CheckForAnnounceEvent();
    Restart();
    EXPECT_FALSE(Journaled("queue.add"));

    // The button's countdown ends at the start.
    clock->Advance(Engine::TimeSpan::FromHours(22) + Engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(button->countdownAction);
    button->countdownAction();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    queue->OpenAll();
    EXPECT_TRUE(Journaled("participate.show 1"));
}

TEST_F(FoodTruckSceneTest, NothingRunsBelowTheUnlockLevelUntilItIsReached) {
    level = 4;
    Start();
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(Saved());
    SpendEnergy(3);
    handler->OnLevelChange(5);
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    game->level = 5;
    handler->OnLevelChange(5);
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(Record().remainToAddScore, 0);
}

TEST_F(FoodTruckSceneTest, TheBoardWidgetShowsOnlyWhileRacingWithThePendingEnergy) {
    Start();
    handler->OnCoreGamePlayStart();
    EXPECT_FALSE(widget->shown);
    JoinRace();
    SpendEnergy(6);
    handler->OnCoreGamePlayStart();
    EXPECT_TRUE(widget->shown);
    EXPECT_EQ(widget->progress, "6/10 #1");
    ASSERT_TRUE(widget->click);
    queue->queued.clear();
    widget->click();
    EXPECT_TRUE(Journaled("race.show"));
}

}  // namespace
}  // namespace FoodTruckScene
