// The record and its writer: the new record's text, the legacy import, the wallets and the
// reward road's rules (current stage, Key, the upgrade on the completing purchase, the chest
// once, completion), and a saved value out of range.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "persistence/storage/game_data_storage.h"
#include "dice_roll_scene.h"

namespace {

using namespace DiceRollScene;

class DiceRollRecordTest : public DiceRollSceneTest {
protected:
    // Stores the text under the record's id and flushes it, so a call before Start leaves the file
    // ready for the load that Start runs. A failed ASSERT here returns from this helper alone; the
    // calling test goes on.
    static void WriteFile(const std::string& text) {
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(DiceRollDataManager::kDataId, text));
        Orvyn::Persistence::GameDataStorage::Flush();
    }
};

TEST_F(DiceRollRecordTest, ANewRecordIsWrittenKeyByKeyAsTheFileHasIt) {
    DiceRollRemoteDate run;
    run.eventId = 12;
    DiceRollStagePlayerData stage{1, 1, {{1, Orvyn::Foundation::RewardPlayerData("Coin", 50, 0), 20, 0}}};
    // The whole text is compared, so the key order, the spelling "intorduced" and the unset
    // defaults (a null ring, the year 0001) are part of the saved format; renaming or reordering a
    // field breaks this.
    EXPECT_EQ(DiceRollDataManager::ToText(DiceRollEventPlayerData::New(run.eventId, {stage})),
              R"({"id":12,"dice":3,"notes":0,"announced":false,"intorduced":false,"completed":false,"over":false,)"
              R"("playerTile":1,"rollCountSinceMysteryCard":0,"rollCountSinceMiniGame":0,"gemOfferPurchase":0,)"
              R"("currentRunningMiniGame":0,"currentMultiplier":1,"stages":[{"stage":1,"canUpgrade":1,"rewards":)"
              R"([{"id":1,"reward":{"rewardId":"Coin","quantity":50,"duration":0},"cost":20,"claimed":0}]}],)"
              R"("tileData":null,"diceOfferShownDate":"0001-01-01T00:00:00"})");
}

TEST_F(DiceRollRecordTest, TheLegacyRecordIsImportedOverTheJsonNullAndItsKeyGoesOnceWritten) {
    // A file holding the text null counts as no record, which is what lets the preference's record
    // in.
    WriteFile("null");
    Engine::PlayerPrefs::SetString("DiceRollSaveData", R"({"id":12,"dice":9,"notes":4,"intorduced":true})");
    Engine::PlayerPrefs::Save();
    Start();
    ASSERT_TRUE(data->HasRecord());
    EXPECT_EQ(data->Dice(), 9);
    EXPECT_TRUE(data->IsEventIntroduced());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("DiceRollSaveData"));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->dice, 9);
}

TEST_F(DiceRollRecordTest, ASavedValueOutOfRangeIsToldAndMendedAlone) {
    WriteFile(R"({"id":12,"dice":-5,"notes":7,"currentMultiplier":0,"currentRunningMiniGame":9})");
    // Capturing has to begin before Start, since the messages come while the record is loaded
    // there.
    Engine::LogCapture capture;
    Start();
    EXPECT_EQ(data->Dice(), 0);
    EXPECT_EQ(data->Notes(), 7);
    EXPECT_EQ(data->CurrentMultiplier(), 1);
    EXPECT_EQ(data->CurrentRunningMiniGameType(), 0);
    for (const char* field : {"'dice'", "'currentMultiplier'", "'currentRunningMiniGame'"})
        EXPECT_TRUE(capture.Contains(std::string("DiceRollDataManager.json holds ") + field)) << field;
    EXPECT_FALSE(capture.Contains("'notes'"));
}

TEST_F(DiceRollRecordTest, TheRoadsStagesKeyAndUpgradeFollowThePurchases) {
    Start();  // a run started: 3 dice, road 1 {20, 30} upgrading, 2 {60}
    ASSERT_TRUE(data->HasRecord());
    // 200 notes cover the whole road, 20 + 30 + 60 = 110, and leave 90 for the check at the end.
    data->AddNotes(200, false);
    // Passes just the stage and the reward's id: the cost given is 0, yet the notes fall by the
    // road's own prices, so the argument's cost is not what is charged. The callback runs on
    // success, so `bought` stays false for a refusal.
    const auto buy = [&](std::int32_t stage, std::int32_t id) {
        bool bought = false;
        data->OnBuyButtonClick(stage, DiceRollRewardPlayerData{id, {}, 0, 0}, [&] { bought = true; });
        return bought;
    };
    EXPECT_EQ(data->GetCurrentStage(), 1);
    ASSERT_TRUE(buy(1, 1));
    EXPECT_EQ(data->GetCurrentStage(), 1);
    EXPECT_EQ(data->Key(), 0);
    EXPECT_EQ(data->LastActiveStage(), 0);
    EXPECT_FALSE(Journaled("screen.upgrade"));
    EXPECT_EQ(Balance("Coin"), 50);

    // The purchase that completes the upgrading stage moves the ring to board 1.
    ASSERT_TRUE(buy(1, 2));
    EXPECT_EQ(data->GetCurrentStage(), 2);
    EXPECT_EQ(data->Key(), 1);
    EXPECT_EQ(data->LastActiveStage(), 1);
    EXPECT_TRUE(Journaled("screen.upgrade"));
    // Tile 1 pays 10 notes on board 0 and 10 x 2 = 20 on board 1; the live ring and the saved one
    // must both have changed.
    EXPECT_EQ(manager->Board().GetTileData(1)->GetRewardCount(), 20);
    EXPECT_EQ(Saved()->tileData->at("1").data["reward"]["quantity"], 20);
    EXPECT_TRUE(Journaled("sdk.spent 30"));

    // The last purchase: the chest once, then completion.
    EXPECT_FALSE(buy(1, 2));
    ASSERT_TRUE(buy(2, 1));
    // No stage follows the second, so the current stage stays at 2 once the road is done.
    EXPECT_EQ(data->GetCurrentStage(), 2);
    EXPECT_TRUE(data->IsAllStageComplete());
    EXPECT_EQ(Balance("Gem"), 5 + 50);
    EXPECT_TRUE(Saved()->completed);
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    // Asked again after completion, the check must not pay the chest a second time: 55 gems, not
    // 105.
    data->CheckForAllStageComplete();
    EXPECT_EQ(Balance("Gem"), 55);
    EXPECT_EQ(data->Notes(), 200 - 20 - 30 - 60);
}

TEST_F(DiceRollRecordTest, NotesBeyondTheWalletAreRefusedAndPlayNeedsDiceOrAnAffordableReward) {
    Start();
    data->AddDice(-3, false);
    data->AddNotes(49, false);
    data->OnBuyButtonClick(1, DiceRollRewardPlayerData{1, {}, 0, 0}, nullptr);  // 20 notes
    EXPECT_EQ(data->Notes(), 29);
    EXPECT_FALSE(data->CanUserPlayThisEvent());  // the reward left in stage 1 costs 30
    data->AddNotes(-30, false);                  // refused: nothing deducted
    EXPECT_EQ(data->Notes(), 29);
    data->AddDice(-1, false);  // refused: dice never go below 0
    EXPECT_EQ(data->Dice(), 0);
    // One note more makes 30, exactly the price: a reward counts as affordable when the notes
    // equal its cost.
    data->AddNotes(1, false);
    EXPECT_TRUE(data->CanUserPlayThisEvent());
    EXPECT_EQ(Saved()->notes, 30);
}

}  // namespace
