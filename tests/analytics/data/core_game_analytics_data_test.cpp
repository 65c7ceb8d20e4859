// The analytics record on the device: its file in the game data storage, the one-time import
// of the legacy preference entries, and the record's own counters and snapshot texts.

#include <nlohmann/json.hpp>

#include "analytics/data/core_game_analytics_data_manager.h"
#include "analytics/data/core_game_analytics_data_migrator.h"
#include "snapshot_records_scene.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"

using namespace Orvyn::Analytics;
using SnapshotRecordsScene::SnapshotRecordsTest;
using Json = Engine::JsonDetail::Json;
using Storage = Orvyn::Persistence::GameDataStorage;
using Migrator = CoreGameAnalyticsDataMigrator;

namespace {

// Fixture for the record's file. The manager's constants are used to read the text, while the path
// and the test files use the literal names, so a renamed constant makes the tests fail instead of
// quietly moving the file away from players' stored data.
class CoreGameAnalyticsStoreTest : public SnapshotRecordsTest {
protected:
    // Empty when nothing is stored, so a test has to know that a text exists before it
    // dereferences the result.
    static std::optional<std::string> StoredText() {
        return Storage::LoadData(CoreGameAnalyticsDataManager::DataFolderName, CoreGameAnalyticsDataManager::DataId);
    }
    static bool FileExists() {
        return std::filesystem::exists(Storage::GetFilePath("Analytics", "CoreGameAnalyticsData"));
    }
    // A failed ASSERT leaves this helper only, not the test that called it. The test is still
    // marked as failed, but it runs on without its file.
    static void WriteFile(const std::string& text) { ASSERT_TRUE(Storage::SaveData("Analytics", "CoreGameAnalyticsData", text)); }
    // Counts how many of the legacy entries are still in the preferences; 0 means that the import
    // has removed them all.
    static std::size_t LegacyKeysLeft() {
        std::size_t left = 0;
        for (const char* key : Migrator::LegacyKeys) left += Engine::PlayerPrefs::HasKey(key) ? 1 : 0;
        return left;
    }
};

TEST_F(CoreGameAnalyticsStoreTest, WithoutFileOrLegacyEntriesAFreshRecordIsMadeAndSavedAtOnce) {
    // The argument is the present gem count, which a fresh record takes as its lowest count for
    // level, session and interval alike.
    const CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(42);

    const TessaraSDKPlayerData& sdk = data.tessaraSDKPlayerData;
    EXPECT_EQ(sdk.lowestGemCountByLevel, 42);
    EXPECT_EQ(sdk.lowestGemCountBySession, 42);
    EXPECT_EQ(sdk.lowestGemCountNsec, 42);
    // The equality needs a clock that reads the same during the load and in this line.
    EXPECT_EQ(sdk.lastCoreGameEntryTime, Orvyn::Foundation::CustomeTimer::GetCurrentTime());
    EXPECT_EQ(sdk.sessionEndTime, sdk.lastCoreGameEntryTime);
    EXPECT_EQ(sdk.lastIapPurchaseTime, Engine::DateTime::MinValue());
    EXPECT_EQ(sdk.contentShownVariant, -1);
    ASSERT_TRUE(FileExists());
    // Comparing the stored text with the returned record shows that the load has already saved it,
    // and that it saved exactly what the caller received.
    EXPECT_EQ(*StoredText(), CoreGameAnalyticsDataManager::SerializeData(data));
}

TEST_F(CoreGameAnalyticsStoreTest, AFilledRecordReadsBackAsItWasWritten) {
    // The half minute gives the entry time a part below the full minute, which has to survive the
    // round trip as well.
    CoreGameAnalyticsData data = CoreGameAnalyticsData::CreateDefault(7, Now().AddMinutes(-3.5));
    data.AddDayCurrency("Coin", 30);
    data.levelWiseRewardedAdCount = 2;
    TessaraSDKPlayerData& sdk = data.tessaraSDKPlayerData;
    sdk.lastIapPurchaseTime = Engine::DateTime(2026, 2, 27, 8, 30, 15, 250);  // no zone mark
    sdk.levelCurrencyTracking["Gem"] = {"Gem", "10", "1", "2", "3", "10"};
    sdk.buttonClickTracking[ButtonName::Gem] = 2;
    sdk.buttonClickTracking[ButtonName::Store] = 1;
    sdk.iapDataNsecEventList.push_back({"Shop", 2, 4.99});
    // This member is optional, so it is assigned as a whole; the check after the reload
    // dereferences it and so relies on its having been stored.
    sdk.poolPartyDataNsecEvent = PoolPartyDataNsecEvent{3, "Complete", 15, 9};
    sdk.diceRollDataNsecEvent.rewardsEarned["Gem"] = 5;
    sdk.slotMachineDataNsecEvent.spinTokenSpent = 4;
    sdk.AddRunningEventBySession("DiceRoll");
    ASSERT_TRUE(CoreGameAnalyticsDataManager::SaveData(data));

    // The 0 would end up in the lowest gem counts if a fresh record were made, whereas the stored
    // ones hold 7.
    const CoreGameAnalyticsData read = CoreGameAnalyticsDataManager::LoadData(0);

    // Comparing the two texts covers each field that is written without listing it. A field lost
    // on both sides would not show up this way, which is why some members are also compared
    // directly below.
    EXPECT_EQ(CoreGameAnalyticsDataManager::SerializeData(read), CoreGameAnalyticsDataManager::SerializeData(data));
    EXPECT_EQ(read.tessaraSDKPlayerData.lastIapPurchaseTime, sdk.lastIapPurchaseTime);
    EXPECT_EQ(read.tessaraSDKPlayerData.lastCoreGameEntryTime, sdk.lastCoreGameEntryTime);
    EXPECT_EQ(read.tessaraSDKPlayerData.GetButtonClickCount(), "1_0_0_0_0_0_0_2");
    EXPECT_EQ(read.tessaraSDKPlayerData.poolPartyDataNsecEvent->TimeTakenString(), "9");
    // The clicks are stored under the names of the buttons, not under their numbers, so a change
    // in the numbering does not move counts to another button.
    EXPECT_EQ(Json::parse(*StoredText())["tessaraSDKPlayerData"]["buttonClickTracking"], Json::parse(R"({"Store":1,"Gem":2})"));
}

TEST_F(CoreGameAnalyticsStoreTest, KeysMissingFromAStoredTextKeepThePlainDefaults) {
    // Three kinds of gap are tested together: a missing member, a nested object that holds a
    // single value, and an explicit null, which reads as an empty map.
    WriteFile(R"({"levelWiseRewardedAdCount":4,"tessaraSDKPlayerData":{"levelCompleteTime":9},"dayCurrencyData":null})");

    // The 50 must not show up in the result: the gem count is meant for fresh records, and a
    // stored text exists here.
    const CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(50);

    EXPECT_EQ(data.levelWiseRewardedAdCount, 4);
    EXPECT_TRUE(data.dayCurrencyData.empty());
    EXPECT_EQ(data.tessaraSDKPlayerData.levelCompleteTime, 9);
    // The plain constructor's values, not those of a fresh record: 0 means "not yet set".
    EXPECT_EQ(data.tessaraSDKPlayerData.lowestGemCountBySession, 0);
    EXPECT_EQ(data.tessaraSDKPlayerData.sessionEndTime, Engine::DateTime::MinValue());
    EXPECT_EQ(data.tessaraSDKPlayerData.contentShownVariant, -1);
}

// The copies kept beside the record's file.
std::size_t CopiesKept() {
    // The name is compared including the dot after json, so the record's own file does not count
    // as a copy.
    std::size_t copies = 0;
    const auto file = Storage::GetFilePath("Analytics", "CoreGameAnalyticsData");
    // The iterator throws when the folder does not exist, so callers must have written a file
    // before. The rfind from position 0 tests for a prefix.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        copies += entry.path().filename().string().rfind("CoreGameAnalyticsData.json.", 0) == 0 ? 1 : 0;
    return copies;
}

// A file that holds no record (not JSON, empty, of another kind, or far larger than any record)
// is logged and kept aside before a fresh record replaces it.
TEST_F(CoreGameAnalyticsStoreTest, ACorruptFileIsLoggedKeptAsideAndReplacedByAFreshRecord) {
    // The second to fourth texts show that parsing alone is not enough: an empty text holds
    // nothing, and an array or a number is valid JSON but not an object. The last one is a
    // well-formed object of slightly more than 9 MiB, so its size is the reason for turning it
    // down.
    for (const std::string& text : {std::string("{not json"), std::string(""), std::string("[1,2]"), std::string("7"),
                                    R"({"pad":")" + std::string(9u * 1024u * 1024u, 'x') + R"("})"}) {
        // Only the first 20 characters go into the trace, so a failure does not print nine million
        // of them.
        SCOPED_TRACE(text.substr(0, 20));
        // Removes the whole folder, copies included, so that each round may expect exactly one
        // copy. The file name x serves only to obtain the folder's path.
        std::filesystem::remove_all(Storage::GetFilePath("Analytics", "x").parent_path());
        WriteFile(text);
        // A new capture in each round keeps an error logged for an earlier text from satisfying
        // the check for this one.
        Engine::LogCapture log;

        const CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(11);

        EXPECT_TRUE(log.Contains("Analytics/CoreGameAnalyticsData.json could not be read", Engine::LogLevel::Error));
        EXPECT_EQ(data.levelWiseRewardedAdCount, 0);
        EXPECT_EQ(data.tessaraSDKPlayerData.lowestGemCountNsec, 11);
        EXPECT_EQ(*StoredText(), CoreGameAnalyticsDataManager::SerializeData(data));
        EXPECT_EQ(CopiesKept(), 1u);
    }
}

// One value that does not read takes its default; the others stay and the file as it was is
// kept beside it.
TEST_F(CoreGameAnalyticsStoreTest, OneBadValueCostsOnlyItself) {
    // The text is a valid object whose count has the wrong type, which takes another path than an
    // unreadable file: the count falls back to 0, but the 9 beside it survives.
    WriteFile(R"({"levelWiseRewardedAdCount":"three","tessaraSDKPlayerData":{"levelCompleteTime":9}})");
    Engine::LogCapture log;

    const CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(11);

    EXPECT_EQ(data.levelWiseRewardedAdCount, 0);
    EXPECT_EQ(data.tessaraSDKPlayerData.levelCompleteTime, 9);
    EXPECT_TRUE(log.Contains("'levelWiseRewardedAdCount' does not read", Engine::LogLevel::Error));
    EXPECT_EQ(CopiesKept(), 1u);
}

TEST_F(CoreGameAnalyticsStoreTest, WhileSavingIsHeldBackTheTextIsParkedAndReadBackFirst) {
    Storage::SetCanDataSave(false);
    CoreGameAnalyticsData data = CoreGameAnalyticsData::CreateDefault(1, Now());
    data.AddSessionCurrency("Energy", 6);

    // A parked text still returns false, so a caller can tell that nothing has reached the file
    // yet. The load afterwards finds the 6 in the parked text and does not start a fresh record.
    EXPECT_FALSE(CoreGameAnalyticsDataManager::SaveData(data));
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(CoreGameAnalyticsDataManager::LoadData(1).GetSessionCurrencyQuantity("Energy"), 6);
}

TEST_F(CoreGameAnalyticsStoreTest, OneLegacyEntryIsImportedAndAllSevenKeysGoAfterTheSave) {
    // A single entry is enough to start the import; the other keys may be absent.
    Engine::PlayerPrefs::SetString(Migrator::LevelWiseImpressionDataKey, R"({"levelWiseRewardedAdCount": 3})");

    const CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(20);

    EXPECT_EQ(data.levelWiseRewardedAdCount, 3);
    // The import begins with a fresh record and replaces the parts it finds, so the lowest gem
    // count still comes from the argument.
    EXPECT_EQ(data.tessaraSDKPlayerData.lowestGemCountByLevel, 20);
    EXPECT_TRUE(FileExists());
    EXPECT_EQ(LegacyKeysLeft(), 0u);
    Engine::PlayerPrefs::Reload();  // the deletion reached the preferences file
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Migrator::LevelWiseImpressionDataKey));
}

TEST_F(CoreGameAnalyticsStoreTest, AnImportWhoseSaveIsOnlyParkedKeepsTheLegacyKeysForTheNextStart) {
    Engine::PlayerPrefs::SetString(Migrator::LevelWiseImpressionDataKey, R"({"levelWiseRewardedAdCount": 3})");
    Storage::SetCanDataSave(false);

    // The import works as usual, but its save is held back. Deleting the keys now would leave the
    // player's old data nowhere but in memory.
    EXPECT_EQ(CoreGameAnalyticsDataManager::LoadData(0).levelWiseRewardedAdCount, 3);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Migrator::LevelWiseImpressionDataKey));

    // Saving works again after the reset, as the second load shows: it imports the 3 once more,
    // writes the file and only then removes the key.
    Storage::ResetState();  // a new process: the parked text is gone
    EXPECT_EQ(CoreGameAnalyticsDataManager::LoadData(0).levelWiseRewardedAdCount, 3);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Migrator::LevelWiseImpressionDataKey));
}

TEST_F(CoreGameAnalyticsStoreTest, AStoredFileWinsOverLegacyEntriesWhichAreLeftAlone) {
    // With a file present the import is not attempted, so the 8 stays and the old entry is neither
    // read into the record nor deleted.
    WriteFile(R"({"levelWiseRewardedAdCount":8})");
    Engine::PlayerPrefs::SetString(Migrator::LevelWiseImpressionDataKey, R"({"levelWiseRewardedAdCount": 3})");

    EXPECT_EQ(CoreGameAnalyticsDataManager::LoadData(0).levelWiseRewardedAdCount, 8);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Migrator::LevelWiseImpressionDataKey));
}

TEST_F(CoreGameAnalyticsStoreTest, EveryLegacyPartReplacesItsPartAndABrokenEntryIsSkipped) {
    // The four entries cover the shapes a currency may have: an object with an id, an empty id, a
    // plain string and no currency. The last two sentences of the list matter for the result: the
    // nameless quantities 9 and 4 are dropped, and for Coin the later 7 stands, not the sum of 12.
    Engine::PlayerPrefs::SetString(
        Migrator::DayAnalyticsDataKey,
        R"({"currency":[{"currency":{"stringId":"Coin"},"quantity":5},{"currency":{"stringId":""},"quantity":9},)"
        R"({"currency":"Coin","quantity":7},{"quantity":4}]})");
    // A broken, a null and an empty entry must each leave their own part empty without stopping
    // the import of the entries after them.
    Engine::PlayerPrefs::SetString(Migrator::SessionAnalyticsDataKey, "{broken");
    Engine::PlayerPrefs::SetString(Migrator::LevelAnalyticsDataKey, R"({"currency":null})");
    Engine::PlayerPrefs::SetString(Migrator::ResourceEventAnalyticsDataKey, "");
    Engine::PlayerPrefs::SetString(Migrator::LevelWiseBubbleItemDataKey, R"({"bubbleItemClaimWithGem":2})");
    Engine::PlayerPrefs::SetString(Migrator::TessaraSDKPlayerDataKey, R"({"noOfLevelCompletedInSession":6})");
    Engine::LogCapture log;

    CoreGameAnalyticsData data;
    ASSERT_TRUE(Migrator::TryMigrateLegacyData(15, data));

    EXPECT_EQ(data.dayCurrencyData, (CurrencyQuantities{{"Coin", 7}}));
    EXPECT_TRUE(data.sessionCurrencyData.empty());
    EXPECT_TRUE(log.Contains("Failed to migrate legacy analytics data for SessionAnalyticsDataKey: "));
    EXPECT_TRUE(data.levelCurrencyData.empty());
    EXPECT_EQ(data.levelWiseBubbleItemData.bubbleItemClaimWithGem, 2);
    // The legacy SDK record replaces the fresh one whole, lowest-gem fields included.
    EXPECT_EQ(data.tessaraSDKPlayerData.noOfLevelCompletedInSession, 6);
    EXPECT_EQ(data.tessaraSDKPlayerData.lowestGemCountNsec, 0);

    // Without any entry the import returns false, yet the record it was given is still filled as a
    // fresh one, so the caller can go on with it. The keys are removed first because the import
    // itself does not delete them; that waits for a successful save.
    CoreGameAnalyticsData none;
    for (const char* key : Migrator::LegacyKeys) Engine::PlayerPrefs::DeleteKey(key);
    EXPECT_FALSE(Migrator::TryMigrateLegacyData(15, none));
    EXPECT_EQ(none.tessaraSDKPlayerData.lowestGemCountNsec, 15);
}

using CoreGameAnalyticsRecordTest = SnapshotRecordsTest;

TEST_F(CoreGameAnalyticsRecordTest, CurrencyMapsIgnoreEmptyIdsAndAddSignedQuantities) {
    CoreGameAnalyticsData data;
    // Adding takes the sign as it comes: 5 and then -2 leave 3. The empty id is ignored on adding,
    // so the map keeps a single entry, and asking for it gives 0.
    data.AddLevelCurrency("Gem", 5);
    data.AddLevelCurrency("Gem", -2);
    data.AddLevelCurrency("", 9);
    data.AddResourceEventCurrency("Energy", 4);

    EXPECT_EQ(data.GetLevelCurrencyQuantity("Gem"), 3);
    EXPECT_EQ(data.levelCurrencyData.size(), 1u);
    EXPECT_EQ(data.GetLevelCurrencyQuantity(""), 0);
    // The maps share no counts: gems added to the level do not appear in the day.
    EXPECT_EQ(data.GetDayCurrencyQuantity("Gem"), 0);
    EXPECT_EQ(data.GetResourceEventCurrencyQuantity("Energy"), 4);
    data.ResetLevelCurrencyData();
    EXPECT_EQ(data.GetLevelCurrencyQuantity("Gem"), 0);
}

TEST_F(CoreGameAnalyticsRecordTest, BubbleTextsAlwaysHoldTwelveTiersAndLeaveOthersOut) {
    TessaraSDKPlayerData sdk;
    // Building the text also creates the missing tiers, so merely asking for it leaves twelve
    // entries in the list.
    EXPECT_EQ(sdk.GetBubbleItemAdData(), "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0");
    EXPECT_EQ(sdk.nSecBubbleItemDataList.size(), 12u);

    // Tier 15 gets an entry of its own, which makes 13, but the texts stop at tier 12, so its 9
    // never appears in them.
    sdk.GetBubbleItemData(15).itemSpawnWithAd = 9;
    // Asking twice for tier 3 returns the same entry, so both values meet in the third pair as
    // 2_1, with spawned before claimed.
    sdk.GetBubbleItemData(3).itemSpawnWithGem = 2;
    sdk.GetBubbleItemData(3).itemClaimWithGem = 1;
    sdk.GetBubbleItemData(12).itemClaimWithAd = 4;

    EXPECT_EQ(sdk.GetBubbleItemAdData(), "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_4");
    EXPECT_EQ(sdk.GetBubbleItemGemData(), "0_0&0_0&2_1&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0");
    EXPECT_EQ(sdk.nSecBubbleItemDataList.size(), 13u);
}

TEST_F(CoreGameAnalyticsRecordTest, ButtonClicksAndRunningEventsBecomeTheirTexts) {
    TessaraSDKPlayerData sdk;
    EXPECT_EQ(sdk.GetButtonClickCount(), "0_0_0_0_0_0_0_0");
    sdk.buttonClickTracking[ButtonName::Gem] = 2;
    EXPECT_EQ(sdk.GetButtonClickCount(), "0_0_0_0_0_0_0_2");

    EXPECT_EQ(sdk.GetRunningEventNamesBySession(), "");
    // A name that is already listed is not added again. The names keep the order in which they
    // first arrived and are joined by an underscore.
    sdk.AddRunningEventBySession("DiceRoll");
    sdk.AddRunningEventBySession("WaveRush");
    sdk.AddRunningEventBySession("DiceRoll");
    sdk.runningEventListByNSec = {"MSB"};
    EXPECT_EQ(sdk.GetRunningEventNamesBySession(), "DiceRoll_WaveRush");
    EXPECT_EQ(sdk.GetRunningEventNamesByNSec(), "MSB");
}

}  // namespace
