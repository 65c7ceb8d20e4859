// The tile breaker's data: the hammer tables' exact-hit rule, the remote rows, and the saved
// record's file (its keys in their order, the JSON null after a reset, the legacy import).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/tile_breaker/tile_breaker_data_manager.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_remote_config.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::Feature::TileBreaker;
using Orvyn::Persistence::GameDataStorage;

// The energy totals, one energy at a time up to `upTo` (or by `step`), that pay, with their pay.
std::vector<std::pair<int, int>> Hits(const EnergySpendTaskData& task, int session, int upTo, int step = 1,
                                      int from = 0) {
    // The first total asked is from + step, never from itself, and totals that pay nothing are
    // left out. With from 1, step 2 and upTo 21 it asks 3, 5, 7 and so on up to 21.
    std::vector<std::pair<int, int>> hits;
    for (int total = from + step; total <= upTo; total += step)
        if (const int hammers = task.GetEnegySpendWiseHammerCount(session, total)) hits.emplace_back(total, hammers);
    return hits;
}

TEST(TileBreakerHammerTableTest, OnlyExactHitsPayAndThePastTheTableStepRepeatsTheLastRow) {
    EnergySpendTaskData task;
    // Each row is a total and its hammers. Past the last row the step is the gap between the last
    // two totals, 40 - 25 = 15, so 55 and 70 pay 3 again and the next hit, 85, lies beyond the 75
    // asked below.
    task.firstSessionEnergySpendHammerDataList = {{10, 1}, {25, 2}, {40, 3}};
    task.otherSessionEnergySpendHammerDataList = {{30, 2}};
    EXPECT_EQ(Hits(task, 0, 75), (std::vector<std::pair<int, int>>{{10, 1}, {25, 2}, {40, 3}, {55, 3}, {70, 3}}));
    EXPECT_EQ(Hits(task, 1, 95), (std::vector<std::pair<int, int>>{{30, 2}, {60, 2}, {90, 2}}))
        << "a later session reads the other table; one row repeats every its own total";
    // Only session 0 reads the first table; 1 and 3 must give the same answers from the other one.
    EXPECT_EQ(Hits(task, 3, 95), Hits(task, 1, 95));
    // 9 -> 11 jumps over 10: nothing for it.
    EXPECT_EQ(task.GetEnegySpendWiseHammerCount(0, 11), 0);
    // Odd totals from 3 to 21 step over 10 and stop short of 25, so no row is ever met exactly.
    EXPECT_EQ(Hits(task, 0, 21, 2, 1), (std::vector<std::pair<int, int>>{}));

    EnergySpendTaskData flat;
    // Two rows with the same total make the repeating step 10 - 10 = 0, which must neither pay nor
    // break the calculation for a total past the table.
    flat.firstSessionEnergySpendHammerDataList = {{10, 1}, {10, 4}};
    EXPECT_EQ(flat.GetEnegySpendWiseHammerCount(0, 10), 1) << "the first row of the total";
    EXPECT_EQ(flat.GetEnegySpendWiseHammerCount(0, 20), 0) << "a step of 0 pays nothing past the table";
    EXPECT_EQ(EnergySpendTaskData{}.GetEnegySpendWiseHammerCount(0, 10), 0) << "an empty table pays nothing";
}

class TileBreakerRemoteConfigTest : public EngineTest {
protected:
    // Owned by the fixture; the config gets only a reference to it, and the tests read here what
    // Init wrote.
    TileBreakerEventDataSO asset;
    TileBreakerRemoteConfig* config = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        config = Engine::GameObject::Create("Config")->AddComponent<TileBreakerRemoteConfig>();
        config->_tileBreakerEventDataSO = Engine::Ref<TileBreakerEventDataSO>(&asset);
        asset.isEnable = true;
    }
};

TEST_F(TileBreakerRemoteConfigTest, TheFirstRowStandsForAnUnknownVariantAndItsDatesReadInBothForms) {
    // The two rows differ in every field checked below, so a value taken from the second row would
    // show.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":4,"eventId":7,"announcementHour":24,)"
                 R"("eventStartDate":"2027-01-01T10:00:00","eventEndDate":"08/01/2027 22:30"},)"
                 R"({"ABTestType":"AB1","isEnable":false,"unlockLevel":9,"eventId":8,"announcementHour":1,)"
                 R"("eventStartDate":"2027-02-01","eventEndDate":"2027-02-02"}])");
    ASSERT_TRUE(config->configData.has_value());
    EXPECT_EQ(config->configData->ABTestType, "CONTROL");
    EXPECT_TRUE(asset.isEnable);
    EXPECT_EQ(asset.unlockLevel, 4);
    EXPECT_EQ(asset.eventId, 7);
    EXPECT_EQ(asset.announcementHour, 24);
    EXPECT_EQ(asset.eventStartDate, Engine::DateTime(2027, 1, 1, 10, 0, 0));
    // 08/01/2027 is 8 January; read month first it would be 1 August.
    EXPECT_EQ(asset.eventEndDate, Engine::DateTime(2027, 1, 8, 22, 30, 0)) << "day first";
}

TEST_F(TileBreakerRemoteConfigTest, NoRowOrADateThatDoesNotReadSwitchesTheEventOffWithOneWarning) {
    // The last value asks for the event to be on and its end date reads, so the start date alone
    // has to switch it off.
    for (const char* value :
         {"[]", "not json",
          R"([{"ABTestType":"CONTROL","isEnable":true,"eventStartDate":"1st of May","eventEndDate":"2027-02-02"}])"}) {
        // Switched on again for each value, since the one before has switched it off; otherwise
        // the later rounds would pass even if Init did nothing.
        asset.isEnable = true;
        Engine::LogCapture log;
        config->Init(value);
        EXPECT_FALSE(asset.isEnable) << value;
        EXPECT_TRUE(log.Contains(TileBreakerRemoteConfig::kFeature)) << value;
    }
    Engine::LogCapture log;
    // The loop leaves the event off, so finding it on afterwards proves that this row was applied
    // despite its bad level.
    config->Init(R"([{"isEnable":true,"unlockLevel":-3,"announcementHour":5,)"
                 R"("eventStartDate":"2027-02-01","eventEndDate":"2027-02-02"}])");
    EXPECT_TRUE(asset.isEnable);
    EXPECT_EQ(asset.unlockLevel, 0);
    EXPECT_EQ(asset.announcementHour, 5) << "only the bad field gets its default";
    EXPECT_TRUE(log.Contains("unlockLevel"));
}

// Compared as text with the saved file, so key order, spacing and spelling all count. Keys such as
// breackTileIdList belong to the saved format: renaming one here or in the record would part the
// code from files already written.
constexpr const char* kGolden =
    R"({"eventDataId":"Gifts","isEventAnnounced":true,"isEventStarted":true,"eventId":3,)"
    R"("eventStartDate":"2027-01-01T10:00:00","playerStartDate":"2027-01-01T11:00:00","isEventCompleted":false,)"
    R"("isEventEnd":false,"currentTokenData":{"rewardId":{"_goInsId":0,"stringId":"Hammer"},"quantity":4,"duration":0},)"
    R"("currentBoardIndex":1,)"
    R"("eventRunCount":2,"energySpendCount":12,"lastEnegySpendResetTime":"2027-01-01T11:00:00","daySessionCount":0,)"
    R"("totalHammerSpend":9,"previousIndexHammerSpend":7,"totalOfferOpenedUser":1,"totalOfferPurchaseCount":1,)"
    R"("totalOfferPurchaseIDList":["hammer_small"],"boardData":{"breackTileIdList":[3,4],)"
    R"("currentItemPositionDataList":[{"tileBreakerItemId":6,"firstTileId":0}]}})";

class TileBreakerRecordTest : public EngineTest {
protected:
    // As a member it is in place before SetUp and lasts until after TearDown, so both NewProcess
    // calls run while it stands.
    Engine::ScopedTempDataPath dataPath;
    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands in for a restart: preferences are saved before the engine is reset, then the
    // framework's and the storage's static state is dropped. Flushing record files is left to
    // FileText and WriteFile, and a test takes a new store afterwards.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    static TileBreakerDataManager* NewStore() {
        return Engine::GameObject::Create(TileBreakerDataManager::kDataId)->AddComponent<TileBreakerDataManager>();
    }
    // Flushes first so that a pending write is on disk before the read. The fallback text keeps an
    // absent file apart from one holding "null".
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(TileBreakerDataManager::kDataId))
            .value_or("<missing>");
    }
    // Call it before the store loads its record. The result is that of SaveData; the flush reports
    // nothing here.
    static bool WriteFile(const std::string& text) {
        const bool written = GameDataStorage::SaveData(TileBreakerDataManager::kDataId, text);
        GameDataStorage::Flush();
        return written;
    }
};

TEST_F(TileBreakerRecordTest, TheRecordRoundTripsWithItsKeysInOrderAndAResetWritesTheJsonNull) {
    ASSERT_TRUE(WriteFile(kGolden));
    TileBreakerDataManager* store = NewStore();
    TileBreakerPlayerData* record = store->GetData();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->boardData.has_value());
    // The file holds the plain number 6, so renumbering the enum would change what saved boards
    // contain.
    EXPECT_EQ(record->boardData->currentItemPositionDataList.front().tileBreakerItemId, TileBreakerItemId::Cake);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(FileText(), kGolden);

    record->boardData.reset();
    ASSERT_TRUE(store->Save());
    EXPECT_NE(FileText().find(R"("boardData":null)"), std::string::npos) << "a cleared board is null";

    ASSERT_TRUE(store->ClearData());
    EXPECT_EQ(FileText(), "null");
    // Without the restart the answer could come from the store's memory instead of the file.
    NewProcess();
    EXPECT_EQ(NewStore()->GetData(), nullptr) << "the JSON null reads back as no record";
}

TEST_F(TileBreakerRecordTest, TheLegacyRecordIsImportedOnceAndItsKeyGoesOnceWritten) {
    Engine::PlayerPrefs::SetString(TileBreakerDataManager::kLegacyPrefsKey, kGolden);
    // The file exists but holds no record, so the import has to depend on the missing record and
    // not on a missing file.
    ASSERT_TRUE(WriteFile("null"));
    ASSERT_NE(NewStore()->GetData(), nullptr) << "after a reset's null the legacy key is consulted";
    // FileText flushes, so the key is looked for only after the imported record has reached the
    // disk. Keep this order: the key is expected to go once the record is written.
    EXPECT_EQ(FileText(), kGolden);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TileBreakerDataManager::kLegacyPrefsKey));
}

TEST_F(TileBreakerRecordTest, ValuesOutOfRangeStartFromSoundOnesEachToldWithTheFile) {
    // Four bad values among good ones: the quantity and the board index fall back to 0, while the
    // run count has 1 as its lowest value, so 0 becomes 1.
    ASSERT_TRUE(WriteFile(R"({"isEventStarted":true,"currentTokenData":{"rewardId":"Hammer","quantity":-5},)"
                          R"("currentBoardIndex":-1,"eventRunCount":0,"boardData":{"breackTileIdList":[2,-4],)"
                          R"("currentItemPositionDataList":[]}})"));
    // Has to be listening before GetData, whose load reports the bad values.
    Engine::LogCapture log;
    const TileBreakerPlayerData* record = NewStore()->GetData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->currentTokenData.quantity, 0);
    EXPECT_EQ(record->currentBoardIndex, 0);
    EXPECT_EQ(record->eventRunCount, 1);
    // Only the negative entry is dropped; the list keeps its good tile 2.
    EXPECT_EQ(record->boardData->breackTileIdList, std::vector<std::int32_t>{2});
    EXPECT_TRUE(record->isEventStarted) << "the other fields are kept";
    for (const char* field : {"currentTokenData.quantity", "currentBoardIndex", "eventRunCount", "breackTileIdList"})
        EXPECT_TRUE(log.Contains(field)) << field;
    EXPECT_TRUE(log.Contains(TileBreakerDataManager::kDataId));
}

}  // namespace
