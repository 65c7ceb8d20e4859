// The rave reviews' record, remote configuration and rounds, without the board: the saved record
// and its legacy import, the variant and payer group a player runs with, served counts and the
// rounds following each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "rave_reviews_scene.h"

namespace {

using namespace RaveReviewsScene;

// Looks for a set-aside copy by the end of its name, in the storage root itself and not in folders
// below it. The iterator throws if the root does not exist, so call this after something was
// stored.
bool HasCorruptCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(GameDataStorage::RootFolderPath()))
        if (entry.path().filename().string().ends_with(".corrupt")) return true;
    return false;
}

// A running record with two open orders worth 2 and 3 smileys. Its generated level is 5, the level
// the tests' scene plays, so the orders are found as saved after a start. The caller picks the
// collected count, the completed rounds and the payer group.
RaveReviewsSavedData Record(std::int32_t collected, std::int32_t completed, bool paying = false) {
    RaveReviewsSavedData record;
    record.isEventRunning = true;
    record.isPayingUser = paying;
    record.currentCollectedsmileyCount = collected;
    record.raveReviewsCompletedCount = completed;
    record.orderSmileyDataList = {{"L5_O1", 2}, {"L5_O2", 3}};
    record.lastSmileyGeneratedLevel = 5;
    return record;
}

// The record's own component, outside a scene; a new one reads the file again as a new
// process would.
class RaveReviewsRecordTest : public RaveReviewsSceneTest {
protected:
    static RaveReviewsDataManager* NewStore() {
        return Engine::GameObject::Create("RaveReviewsDataManager")->AddComponent<RaveReviewsDataManager>();
    }
};

// Two starts over one preference. In the first, storage refuses writes, so the import succeeds in
// memory but the key has to stay, or the player's progress would be lost with the process. In the
// second the record can be written, and then the key goes.
TEST_F(RaveReviewsRecordTest, TheLegacyPreferenceIsImportedOnceAndItsKeyGoesOnlyAfterTheRecordWasWritten) {
    const std::string legacy = RaveReviewsDataManager::ToText(Record(4, 1));
    Engine::PlayerPrefs::SetString(RaveReviewsDataManager::kLegacyPrefsKey, legacy);
    GameDataStorage::SetCanDataSave(false);
    ASSERT_TRUE(NewStore()->GetData());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(RaveReviewsDataManager::kLegacyPrefsKey)) << "nothing was written yet";
    // Saved before the engine is reset, so the second start finds the legacy key again.
    Engine::PlayerPrefs::Save();
    Engine::ResetEngine();
    ResetProcess();

    RaveReviewsDataManager* store = NewStore();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->currentCollectedsmileyCount, 4);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RaveReviewsDataManager::kLegacyPrefsKey));
    // The imported record is stored as the same text, character for character.
    EXPECT_EQ(GameDataStorage::LoadData(RaveReviewsDataManager::kDataId).value_or(""), legacy);
    // The keys as the game spells them.
    EXPECT_NE(legacy.find("\"currentCollectedsmileyCount\":4"), std::string::npos);
    // The closing brace is part of the searched text, so this also holds the order entry to these
    // two fields in this order.
    EXPECT_NE(legacy.find("\"orderSmileyDataList\":[{\"orderId\":\"L5_O1\",\"smileyCount\":2}"), std::string::npos);
}

TEST_F(RaveReviewsRecordTest, AnUnreadableRecordIsLoggedOnceAndSetAsideBeforeANewOneIsWritten) {
    // The text breaks off inside a value, as an interrupted write would leave it.
    ASSERT_TRUE(GameDataStorage::SaveData(RaveReviewsDataManager::kDataId, std::string("{\"isEventRunning\": tru")));
    // Capturing begins before Boot because the record is read, and the error logged, during the
    // start.
    Engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("Failed to deserialize RaveReviews data: ", Engine::LogLevel::Error));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // The handler started afresh and wrote its new record beside the damaged text, not over it.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->raveReviewsCompletedCount, 0);
    EXPECT_TRUE(HasCorruptCopy());
}

// Fields are read one by one: the text in place of a number leaves that field at 0, while the
// completed count of 2 beside it is kept. Fields absent from the text do not fail the load either.
TEST_F(RaveReviewsRecordTest, AValueOfTheWrongKindCostsOnlyItself) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        RaveReviewsDataManager::kDataId,
        std::string(
            "{\"isEventRunning\":true,\"currentCollectedsmileyCount\":\"seven\",\"raveReviewsCompletedCount\":2}")));
    RaveReviewsDataManager* store = NewStore();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->currentCollectedsmileyCount, 0);
    EXPECT_EQ(store->GetData()->raveReviewsCompletedCount, 2);
}

using RaveReviewsConfigTest = RaveReviewsSceneTest;

TEST_F(RaveReviewsConfigTest, TheVariantsAreRegisteredInRowOrderAndAVariantWithoutARowSwitchesTheFeatureOff) {
    remoteValue = ConfigText({{"CONTROL", {Block(false)}}, {"AB1", {Block(false)}}});
    variant = "AB2";
    // Set to true first, so the false expected after Boot can only come from the configuration
    // finding no row for AB2.
    asset->isEnable = true;
    Boot();
    // None is registered ahead of the configuration's own rows, which follow in the order of the
    // text.
    EXPECT_EQ(facts->registered, (std::vector<std::string>{"None", "CONTROL", "AB1"}));
    EXPECT_EQ(config->aBTestType, "AB2");
    EXPECT_FALSE(asset->isEnable) << "no fall back to the first row";
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(Saved()) << "a feature that never started writes nothing";
    // The editor's look-up by name does fall back.
    ASSERT_NE(config->GetConfigData(std::string("AB2")), nullptr);
    EXPECT_EQ(config->GetConfigData(std::string("AB2"))->ABTestType, "CONTROL");
}

TEST_F(RaveReviewsConfigTest, ABlockWithoutSmileyTablesLeavesEmptyTablesAndARowWithoutBlocksDisables) {
    RaveReviewsPayerWiseData bare = Block(false);
    bare.smileyDataForResetRounds.clear();
    bare.smileyDataForLevelChange.clear();
    // As the remote value would omit them.
    std::string text = ConfigText({{"CONTROL", {bare}}});
    // One row is put in the asset beforehand, so the empty table after Boot shows that an omitted
    // table clears the asset's rather than leaving it.
    asset->smileyDataForResetRounds = {{{0, 100}, 5}};
    remoteValue = text;
    Boot();
    EXPECT_TRUE(asset->isEnable);
    EXPECT_TRUE(asset->smileyDataForResetRounds.empty());
    EXPECT_TRUE(asset->smileyDataForLevelChange.empty());
    EXPECT_EQ(asset->raveReviewsRoundWiseDataList.size(), 3u);

    // Init takes in the new text and SetDataToSO then copies the player's group into the asset, so
    // they are called in this order. This row has no block to copy, which switches the feature
    // off.
    config->Init("[{\"ABTestType\":\"CONTROL\"}]");
    config->SetDataToSO(false);
    EXPECT_FALSE(asset->isEnable);
}

TEST_F(RaveReviewsConfigTest, AValueThatDoesNotParseIsLoggedOnceAndKeepsTheDataAssetsValues) {
    asset->isEnable = true;
    asset->unlockAtLevel = 1;
    asset->unlockAtDay = 1;
    // A single round needing 7 smileys, a figure the scene's own blocks do not use, so the total
    // of 7 below proves the asset's values are in force.
    asset->raveReviewsRoundWiseDataList = {{1, 7, {3, 3}}};
    remoteValue = "[{\"ABTestType\": \"CONTROL\", ";
    Engine::LogCapture log;
    Boot();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[RaveReviewsRemoteConfig] the configuration cannot be read", Engine::LogLevel::Error));
    EXPECT_TRUE(asset->isEnable);
    EXPECT_TRUE(handler->IsEventRunningRightNow()) << "the shipped values run the feature";
    EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), 7);
    // A second unreadable text is dropped as quietly as the first was loudly: the error count
    // stays at 1 and the asset is left alone.
    config->Init("not json either");
    config->SetDataToSO(true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "logged once";
    EXPECT_EQ(asset->unlockAtLevel, 1);
}

// LoadFromSO fills the rows from the asset, GetStringData writes them into defaultConfigString,
// and SetStringData reads such a text back into rows.
TEST_F(RaveReviewsConfigTest, TheEditorsRowsRoundTripThroughTheDefaultText) {
    Boot();
    config->LoadFromSO();
    config->GetStringData();
    ASSERT_EQ(config->raveReviewsConfigDataList.size(), 2u);
    const std::string text = config->defaultConfigString;
    // These spellings, the three p's included, are the keys the configuration text is read by; a
    // renamed field would no longer find its values.
    EXPECT_NE(text.find("\"happpyCustomerPayerWiseDataList\""), std::string::npos);
    EXPECT_NE(text.find("\"happyCustomerRoundWiseDataList\""), std::string::npos);
    EXPECT_NE(text.find("\"happyCustomerRewardConfig\""), std::string::npos);
    // Emptied so that the rows checked below can only have come from the text.
    config->raveReviewsConfigDataList.clear();
    config->SetStringData(text);
    ASSERT_EQ(config->raveReviewsConfigDataList.size(), 2u);
    // The first row carries no blocks; the second has both payer groups, the paying one first.
    EXPECT_TRUE(config->raveReviewsConfigDataList[0].happpyCustomerPayerWiseDataList.empty());
    ASSERT_EQ(config->raveReviewsConfigDataList[1].happpyCustomerPayerWiseDataList.size(), 2u);
    EXPECT_TRUE(config->raveReviewsConfigDataList[1].happpyCustomerPayerWiseDataList[0].isPayingUser);
}

using RaveReviewsRoundTest = RaveReviewsSceneTest;

TEST_F(RaveReviewsRoundTest, OnTheMapTheStartLoadsTheRecordButWritesNothing) {
    onBoard = false;
    Boot();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    ASSERT_TRUE(handler->Record());
    EXPECT_TRUE(handler->Record()->isEventRunning);
    EXPECT_FALSE(Saved());
    // The running scene's fact is switched before the start call, so the handler is on the board
    // when it decides whether to write.
    facts->onBoard = true;
    handler->OnCoreGamePlayStart();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->lastSmileyGeneratedLevel, 5) << "the first board start runs the round-start pass";
}

TEST_F(RaveReviewsRoundTest, TheFeatureStartsOnlyFromItsLevelAndDay) {
    struct Case {
        std::int32_t level, day;
        bool runs;
    };
    // The first case fails on the level alone and the second on the day alone. The third meets
    // both limits exactly, level 3 and day 2, so the limits are inclusive.
    for (const Case c : {Case{2, 5, false}, Case{3, 1, false}, Case{3, 2, true}}) {
        level = c.level;
        day = c.day;
        Restart();
        EXPECT_EQ(handler->IsEventRunningRightNow(), c.runs) << c.level << " " << c.day;
        EXPECT_EQ(Saved().has_value(), c.runs) << "the record is written only once the feature runs";
        // A record left behind would answer the next case's check for a saved record, so each case
        // starts from an empty store.
        std::filesystem::remove_all(GameDataStorage::RootFolderPath());
    }
}

// The totals tell the blocks apart: 12 smileys for payers, 10 for the others. The group is kept in
// the record, which is why a later purchase count does not move a running player.
TEST_F(RaveReviewsRoundTest, PayerGroupsChooseTheirBlockWhichStaysFrozenWhileTheFeatureRuns) {
    purchases = 1;
    Boot();
    EXPECT_TRUE(Saved()->isPayingUser);
    EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), 12) << "the payers' block";

    // A purchase count that drops (a restored account) changes nothing while the feature runs.
    purchases = 0;
    Restart();
    EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), 12);

    // The frozen group's block switched off: the other group's applies.
    RaveReviewsPayerWiseData off = Block(true, 12);
    off.isEnable = false;
    remoteValue = ConfigText({{"CONTROL", {off, Block(false)}}});
    // The player is a payer by record and by purchases alike, so a total of 10 can only mean that
    // the switched-off block gave way to the other one.
    purchases = 1;
    Restart();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), 10);
}

TEST_F(RaveReviewsRoundTest, ServedSmileyOrdersCountOthersChangeNothing) {
    ASSERT_TRUE(
        GameDataStorage::SaveData(RaveReviewsDataManager::kDataId, RaveReviewsDataManager::ToText(Record(1, 0))));
    // The record is saved first and the process reset after it, so Boot reads it from storage as
    // an ordinary later start would.
    ResetProcess();
    Boot();
    EXPECT_EQ(handler->SmileyCountForOrder("L5_O2"), 3);
    // Smileys already promised to open orders are taken off too: of 10, 1 is collected and 2 + 3
    // wait on orders, which leaves 4 to hand out.
    EXPECT_EQ(handler->GetRequiredSmileyCount(), 10 - 1 - 2 - 3);

    Engine::LogCapture log;
    handler->OnOrderServed("L5_O9");
    handler->OnOrderServed("Long_1");
    EXPECT_EQ(handler->CurrentCollectedReviewsCount(), 1);
    EXPECT_FALSE(log.Contains("Smiley_Served"));
    handler->OnOrderServed("L5_O2");
    EXPECT_TRUE(log.Contains("-- KeyValue_EVENT : Smiley_Served {\"SmileyCount\":\"3\"}"));
    EXPECT_TRUE(log.Contains("-- Design_EVENT : Smiley_Served:3"));
    // The order's 3 join the 1 collected before. The order also leaves the record, so serving it
    // again finds nothing to count.
    EXPECT_EQ(handler->CurrentCollectedReviewsCount(), 4);
    EXPECT_FALSE(handler->IsThisOrderContainSmiley("L5_O2"));
    EXPECT_EQ(Saved()->currentCollectedsmileyCount, 4);
    EXPECT_EQ(Saved()->orderSmileyDataList.size(), 1u);
    handler->OnOrderServed("L5_O2");
    EXPECT_EQ(handler->CurrentCollectedReviewsCount(), 4) << "an order counts once";
}

TEST_F(RaveReviewsRoundTest, RoundsFollowEachOtherAndTheLastEntryRepeats) {
    Boot();
    // The table has three entries, picked by the number of completed rounds; from the fourth round
    // on the last one, 20, is used again.
    const std::int32_t expected[] = {10, 15, 20, 20, 20};
    for (std::int32_t round = 0; round < 5; ++round) {
        EXPECT_EQ(handler->RaveReviewsCompletedCount(), round);
        EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), expected[round]) << "round " << round + 1;
        EXPECT_FALSE(handler->IsSmileyCompleted());
        // Fills the round in one step; GiveSmileyReward then raises the completed count and sets
        // the collected smileys back to 0 for the next round.
        handler->AddSmileyTemp(expected[round]);
        EXPECT_TRUE(handler->IsSmileyCompleted());
        handler->GiveSmileyReward();
        EXPECT_EQ(handler->CurrentCollectedReviewsCount(), 0);
    }
    Restart();
    EXPECT_EQ(handler->RaveReviewsCompletedCount(), 5);
    EXPECT_EQ(handler->GetTotalRequiredSmileyCount(), 20);
}

TEST_F(RaveReviewsRoundTest, ARoundEndThatFindsTheFeatureOffStopsItAndDropsTheOrdersSmileys) {
    // Ten collected smileys meet the first round's 10, so the round is already complete at the
    // start, with two orders still open.
    ASSERT_TRUE(
        GameDataStorage::SaveData(RaveReviewsDataManager::kDataId, RaveReviewsDataManager::ToText(Record(10, 0))));
    ResetProcess();
    Boot();
    ASSERT_TRUE(handler->IsSmileyCompleted());
    RaveReviewsPayerWiseData off = Block(false);
    off.isEnable = false;
    // Only the text is replaced here; the feature keeps running until the round ends. The payers'
    // block is still on, but it does not stand in for this non-paying player's switched-off one.
    config->Init(ConfigText({{"CONTROL", {Block(true), off}}}));
    Engine::LogCapture log;
    handler->GiveSmileyReward();
    EXPECT_TRUE(log.Contains("-- KeyValue_EVENT : Smiley_Round_Complete {\"Level_No\":\"5\"}"));
    EXPECT_TRUE(log.Contains("-- Design_EVENT : Smiley_Round_Complete:5"));
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->isEventRunning);
    // The finished round is still counted although the feature stops, while the open orders and
    // the generated level are cleared with it.
    EXPECT_EQ(saved->raveReviewsCompletedCount, 1);
    EXPECT_EQ(saved->lastSmileyGeneratedLevel, 0);
    EXPECT_TRUE(saved->orderSmileyDataList.empty());
}

}  // namespace
