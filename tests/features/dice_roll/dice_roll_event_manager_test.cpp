// The event manager on a scripted game clock: finding a run (the two-session rule, a saved run,
// a completed one), its announcement, start and end one second after each instant, an ended run
// still playable, giving up, completion, the roll with its multiplier, the offers, dice from
// served orders, and a restart mid-run rebuilding the same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/json_full_profile.h"
#include "dice_roll_scene.h"

namespace {

using namespace DiceRollScene;
using Orvyn::CoreGame::ServeKind;

class DiceRollEventManagerTest : public DiceRollSceneTest {
protected:
    void Listen() {
        manager->RegisterOnEventStart(this, [this] { journal.push_back("on.start"); });
        manager->RegisterOnEventStart(this, [this] { journal.push_back("on.start twice"); });
        manager->RegisterOnEventEnd(this, [this] { journal.push_back("on.end"); });
        manager->RegisterOnEventCompleteByUser(this, [this] { journal.push_back("on.complete"); });
        manager->RegisterOnTimerTick(this, [this](const std::string& left) { lastTick = left; });
    }
    std::string lastTick;
};

TEST_F(DiceRollEventManagerTest, ARunStartsOnlyFromTheSecondSessionOfTheDay) {
    sessionsToday = 1;
    Start();
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_FALSE(data->HasRecord());
    EXPECT_EQ(SavedText().value_or("null"), "null");

    sessionsToday = 2;
    Restart();
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->id, 12);
    EXPECT_EQ(Saved()->dice, 3);
    EXPECT_EQ(Saved()->tileData->size(), 24u);
    EXPECT_EQ(manager->CurrentMultiplier().value, 1);
    EXPECT_NE(manager->UIRoot(), nullptr);
    // The start popup, queued; its show introduces the run, its hide opens the board screen.
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_TRUE(Saved()->intorduced);
    popup->Close();
    EXPECT_TRUE(Journaled("screen.show"));
}

TEST_F(DiceRollEventManagerTest, TheLifeCycleOnAScriptedClock) {
    clock->SetDeviceUtc(At(10, 11, 59, 58));
    Start();
    Listen();
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(manager->IsWaitRunning());
    ASSERT_EQ(queue->queued.size(), 1u);  // the announcement
    queue->Open();
    EXPECT_TRUE(Saved()->announced);
    popup->Close();
    screen->Close();

    Pass(2);  // 12:00:00, the start instant itself: not yet
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_EQ(lastTick, "1s");
    Pass(1);  // 12:00:01
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(Journaled("on.start"));

    // On to the end instant (the 12th 12:00:00): still running; one second later, ended.
    Pass(47 * 3600, 3600);
    Pass(59 * 60, 60);
    Pass(59);
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_EQ(lastTick, "1s");
    Pass(1);
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(Journaled("on.end"));
    EXPECT_TRUE(Saved()->over);
    // 3 dice left: the board screen is queued, the end popup follows its hide.
    ASSERT_FALSE(queue->queued.empty());
    queue->queued.clear();
    screen->ShowView();
    EXPECT_FALSE(manager->TryGetActiveOrderReward(3));
    ASSERT_TRUE(Roll(2));  // an ended run can still be played
    manager->GiveUpOnEndedEvent();
    EXPECT_FALSE(Journaled("popup.end"));
    screen->Close();
    EXPECT_TRUE(Journaled("popup.end"));
    EXPECT_TRUE(Journaled("on.complete"));
    EXPECT_TRUE(Saved()->completed);
    // The interface goes once every view under it is closed, one second later.
    popup->Close();
    Pass(2);
    EXPECT_EQ(manager->UIRoot(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "on.complete"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "on.start twice"), 0);
}

TEST_F(DiceRollEventManagerTest, ARunThatEndedWhileClosedWithNothingToPlayEndsAndCompletes) {
    Start();
    data->AddDice(-3, false);
    RestartAt(At(13, 9));
    // Nothing affordable: the end popup through the announcement popup's turn, completion on its show.
    ASSERT_FALSE(queue->queued.empty());
    queue->Open();
    EXPECT_TRUE(Journaled("popup.end"));
    EXPECT_TRUE(Saved()->completed);

    // Completed: nothing more, at this start or the next.
    journal.clear();
    Restart();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_FALSE(manager->IsEventInitialized());
}

TEST_F(DiceRollEventManagerTest, ARunAlreadyOverAtAnEarlierStartOpensTheBoardScreenWhileDiceAreLeft) {
    Start();
    Listen();
    data->EndEvent();  // the end passed while the record was in use; 3 dice left
    RestartAt(At(13, 9));
    Listen();
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(manager->IsEventInitialized());
    EXPECT_TRUE(Journaled("queue DiceRollBoardScreen"));
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_TRUE(Journaled("screen.show"));
    // The leave confirmation's yes: the end popup once the screen hides, then completion.
    manager->GiveUpOnEndedEvent();
    EXPECT_TRUE(Journaled("on.end"));
    EXPECT_FALSE(Saved()->completed);
    screen->Close();
    EXPECT_TRUE(Journaled("popup.end"));
    EXPECT_TRUE(Saved()->completed);
}

TEST_F(DiceRollEventManagerTest, ACompletedRunStaysHiddenWhileItsDatesRun) {
    Start();
    manager->CompleteEventByUser();
    RestartAt(At(11, 9));
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_FALSE(manager->IsEventInitialized());
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_TRUE(Saved()->completed);
}

TEST_F(DiceRollEventManagerTest, ARecordOfARunNoLongerConfiguredIsCleared) {
    Start();
    remote = R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":5,"dateConfigs":[]}])";
    Restart();
    EXPECT_EQ(SavedText().value_or("null"), "null");
    EXPECT_FALSE(manager->IsEventRunningRightNow());
}

TEST_F(DiceRollEventManagerTest, TheMultiplierIsLoweredUntilTheDiceSufficeAndNeverTurnsForEver) {
    Start();
    data->AddDice(4, false);  // 7 dice
    manager->SetDiceMultiplierByValue(10);
    ASSERT_TRUE(Roll(1));
    EXPECT_EQ(manager->CurrentMultiplier().value, 5);
    EXPECT_EQ(data->Dice(), 2);
    EXPECT_EQ(data->Notes(), 50);  // tile 2's 10 notes, x5
    EXPECT_EQ(Saved()->currentMultiplier, 5);
    EXPECT_TRUE(Journaled("sdk.rolled 5"));

    // With no dice the step stays and the purchase offer opens; the gem offer later the same day.
    data->AddDice(-data->Dice(), false);
    manager->SetDiceMultiplierByValue(10);
    EXPECT_FALSE(Roll(1));
    EXPECT_EQ(manager->CurrentMultiplier().value, 10);
    EXPECT_TRUE(Journaled("offer.purchase out-of-dice"));
    manager->ShowDiceOffer(false);
    EXPECT_TRUE(Journaled("offer.gems"));

    // Three dice a roll and two held: even x1 is too dear; lowering stops there and the offer opens.
    asset->diceCountForOneRoll = 3;
    data->AddDice(2, false);
    journal.clear();
    EXPECT_FALSE(Roll(1));
    EXPECT_EQ(manager->CurrentMultiplier().value, 1);
    EXPECT_EQ(data->Dice(), 2);
    EXPECT_TRUE(Journaled("offer.gems"));
}

TEST_F(DiceRollEventManagerTest, ARollCreditsTheMultipliedRewardsToTheWalletsAndCountsTheNotes) {
    Start();
    data->AddDice(7, false);
    manager->SetDiceMultiplierByValue(2);
    // Tile 1 -> 5 steps -> tile 6, a vault of 50 notes: 100 notes.
    const std::optional<DiceRollResult> vault = Roll(5);
    ASSERT_TRUE(vault);
    EXPECT_EQ(vault->vaultTileId, 6);
    EXPECT_EQ(data->Notes(), 100);
    EXPECT_TRUE(Journaled("sdk.notes board 100"));
    // Tile 6 -> 6 steps -> tile 12, a card: the scripted draw takes the coins' card, x2.
    die.values = {6, 1};
    std::optional<DiceRollResult> card;
    manager->CheckForRollTheDice([&](const DiceRollResult& r) { card = r; });
    ASSERT_TRUE(card && card->mysteryReward);
    EXPECT_EQ(Balance("Coin"), 80);
    EXPECT_EQ(Saved()->playerTile, 12);
    EXPECT_EQ(Saved()->rollCountSinceMysteryCard, 0);
    EXPECT_EQ(Saved()->rollCountSinceMiniGame, 1);
    EXPECT_EQ(Saved()->dice, 10 - 4);
}

TEST_F(DiceRollEventManagerTest, ServedOrdersPayDiceByTheirTierTotalWhileTheRunIsOn) {
    Start();
    levels->Served("o1", 2);
    levels->Served("o2", 9);  // past the table: its last row
    levels->Served("o3", 0);
    levels->Served("long", 3, ServeKind::Long);
    EXPECT_EQ(Saved()->dice, 3 + 2 + 4);
    EXPECT_TRUE(Journaled("sdk.dice core 4"));
    manager->CompleteEventByUser();
    levels->Served("o4", 3);
    EXPECT_EQ(Saved()->dice, 9);
}

TEST_F(DiceRollEventManagerTest, ARestartMidRunRebuildsTheSameState) {
    Start();
    queue->Open();
    data->AddDice(10, false);
    for (int face : {3, 5, 2}) ASSERT_TRUE(Roll(face));
    manager->SetDiceMultiplierByValue(2);
    ASSERT_TRUE(Roll(4));
    const std::string before = *SavedText();
    const std::string ring = Engine::FullJson::ToJson(manager->Board().GetSaveData());

    RestartAt(At(11, 8));
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_EQ(*SavedText(), before);
    EXPECT_EQ(Engine::FullJson::ToJson(manager->Board().GetSaveData()), ring);
    EXPECT_EQ(manager->CurrentMultiplier().value, 2);
    EXPECT_EQ(data->PlayerTile(), Saved()->playerTile);
    EXPECT_TRUE(queue->queued.empty());  // introduced already: no start popup again
}

TEST_F(DiceRollEventManagerTest, ASavedRingWithAnUnknownTileIsRebuiltFromTheEventData) {
    Start();
    DiceRollSavedRing ring = manager->Board().GetSaveData();
    ring["3"].data["type"] = 42;
    data->SaveTileData(ring);
    Engine::LogCapture capture;
    Restart();
    EXPECT_EQ(manager->Board().Tiles().size(), 24u);
    EXPECT_EQ(Saved()->tileData->at("3").data["type"], 0);
    const auto entries = capture.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& entry) { return entry.message.find("of tileData") != std::string::npos; }),
              1);
}

}  // namespace
