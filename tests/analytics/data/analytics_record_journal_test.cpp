// The analytics record written in pieces while the save writer batches: a batch writes what
// changed, however large the record; the next start applies the pieces and writes the record
// whole; a piece applies whole or not at all, and twice as once.

#include <chrono>
#include <filesystem>

#include "analytics/data/analytics_record_journal.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "snapshot_records_scene.h"

using namespace Orvyn::Analytics;
using SnapshotRecordsScene::SnapshotRecordsTest;
using Json = Engine::JsonDetail::Json;
using Journal = AnalyticsRecordJournal;
namespace fs = std::filesystem;

namespace {

class AnalyticsRecordJournalTest : public SnapshotRecordsTest {
protected:
    void TearDown() override {
        Engine::SaveWriter::Stop();
        Journal::ResetProcessState();
        SnapshotRecordsTest::TearDown();
    }

    static fs::path RecordPath() {
        return Orvyn::Persistence::GameDataStorage::GetFilePath(CoreGameAnalyticsDataManager::DataFolderName,
                                                                CoreGameAnalyticsDataManager::DataId);
    }
    static std::string OnDisk(const fs::path& path) { return Engine::Files::ReadAllText(path).value_or("<none>"); }
    static std::vector<fs::path> Pieces() { return Engine::Files::ListFiles(Journal::Folder(), "*.json"); }

    // A record of weeks of play: many reward ids in the day, session and level tables and in
    // every currency tracking table, more than a megabyte as text.
    static CoreGameAnalyticsData GrownRecord() {
        CoreGameAnalyticsData data = CoreGameAnalyticsData::CreateDefault(40, Now());
        TessaraSDKPlayerData& sdk = data.tessaraSDKPlayerData;
        for (int i = 0; CoreGameAnalyticsDataManager::SerializeData(data).size() < 1024 * 1024; ++i) {
            for (int j = 0; j < 1000; ++j) {
                const std::string id = "reward_" + std::to_string(i * 1000 + j);
                data.AddDayCurrency(id, j);
                data.AddSessionCurrency(id, j);
                data.AddLevelCurrency(id, j);
                for (CurrencyTrackingTable* table : {&sdk.levelCurrencyTracking, &sdk.orderCurrencyTracking,
                                                     &sdk.iapCurrencyTracking, &sdk.sessionCurrencyTracking,
                                                     &sdk.nSecCurrencyTracking})
                    (*table)[id] = {id, "10", "1", "2", "3", "10"};
            }
        }
        return data;
    }

    // A start of the game on the data folder: the record read (the pieces applied), as the
    // analytics record's keeper does.
    static CoreGameAnalyticsData Start() {
        Journal::ResetProcessState();
        CoreGameAnalyticsData data = CoreGameAnalyticsDataManager::LoadData(0);
        Journal::Rebase(data);
        return data;
    }
};

TEST_F(AnalyticsRecordJournalTest, WithAMegabyteRecordAMergesBatchWritesOnlyWhatChangedAndTheNextStartFoldsIt) {
    CoreGameAnalyticsData grown = GrownRecord();
    ASSERT_TRUE(CoreGameAnalyticsDataManager::SaveData(grown));
    Engine::SaveWriter::Start(std::chrono::hours(1));
    CoreGameAnalyticsData data = Start();
    const std::string recordBefore = OnDisk(RecordPath());
    ASSERT_GT(recordBefore.size(), 1024u * 1024u);

    // What a merge changes: the day's coins, a counter, an entry gone from a table.
    data.AddDayCurrency("Coin", 5);
    ++data.tessaraSDKPlayerData.noOfEarnActionsInSession;
    data.tessaraSDKPlayerData.levelCurrencyTracking.erase("reward_3");
    ASSERT_TRUE(Journal::Save(data));
    ASSERT_TRUE(Engine::SaveWriter::Flush());

    EXPECT_EQ(OnDisk(RecordPath()), recordBefore);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_LT(fs::file_size(Pieces()[0]), 256u) << OnDisk(Pieces()[0]);
    // Nothing changed: no piece.
    ASSERT_TRUE(Journal::Save(data));
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    EXPECT_EQ(Pieces().size(), 1u);

    // The next start reads the record as it was left and writes it whole with the marker.
    const std::string expected = CoreGameAnalyticsDataManager::SerializeData(data);
    EXPECT_EQ(CoreGameAnalyticsDataManager::SerializeData(Start()), expected);
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    EXPECT_EQ(OnDisk(RecordPath()), expected);
    EXPECT_EQ(OnDisk(Journal::Folder() / Journal::kFoldedName), "1");

    // The start after it deletes the folded piece, applies the newer one only once.
    data.AddDayCurrency("Gem", 2);
    CoreGameAnalyticsData next = Start();
    next.AddDayCurrency("Gem", 2);
    ASSERT_TRUE(Journal::Save(next));
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    const std::string last = CoreGameAnalyticsDataManager::SerializeData(data);
    EXPECT_EQ(CoreGameAnalyticsDataManager::SerializeData(Start()), last);
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    EXPECT_EQ(CoreGameAnalyticsDataManager::SerializeData(Start()), last);
    EXPECT_EQ(Pieces(), std::vector<fs::path>{});
}

TEST_F(AnalyticsRecordJournalTest, APieceAppliesWholeOrNotAtAllAndTwiceAsOnce) {
    const Json start = Json::parse(R"({"a":{"b":1,"c":[1,2]},"d":"x"})");
    struct Case {
        const char* piece;
        bool reads;
        const char* after;
    };
    const Case cases[] = {
        {R"([[["a","b"],2],[["d"]]])", true, R"({"a":{"b":2,"c":[1,2]}})"},
        {R"([[["a","e","f"],true],[["a","c"],[3]]])", true, R"({"a":{"b":1,"c":[3],"e":{"f":true}},"d":"x"})"},
        // A value replaced by an object, then set again: the last change stands.
        {R"([[["d","g"],1],[["d"],5]])", true, R"({"a":{"b":1,"c":[1,2]},"d":5})"},
        {R"([[["gone","b"]]])", true, R"({"a":{"b":1,"c":[1,2]},"d":"x"})"},
        // A piece cut short by a kill, and one with a change that is no change: nothing of it.
        {R"([[["a","b"],2],[["d"])", false, nullptr},
        {R"([[["a","b"],2],["d"]])", false, nullptr},
        {R"([[[],1]])", false, nullptr},
        {R"({"a":1})", false, nullptr},
    };
    for (const Case& c : cases) {
        Json once = start;
        EXPECT_EQ(Journal::Apply(c.piece, once), c.reads) << c.piece;
        EXPECT_EQ(once, c.reads ? Json::parse(c.after) : start) << c.piece;
        Json twice = once;
        Journal::Apply(c.piece, twice);
        EXPECT_EQ(twice, once) << c.piece;
    }
}

TEST_F(AnalyticsRecordJournalTest, APieceThatDoesNotReadIsLeftOutWithAnErrorAndTheOthersApply) {
    CoreGameAnalyticsData data = CoreGameAnalyticsData::CreateDefault(3, Now());
    ASSERT_TRUE(CoreGameAnalyticsDataManager::SaveData(data));
    Engine::SaveWriter::Start(std::chrono::hours(1));
    data = Start();
    data.AddDayCurrency("Coin", 1);
    ASSERT_TRUE(Journal::Save(data));
    data.AddDayCurrency("Gem", 4);
    ASSERT_TRUE(Journal::Save(data));
    ASSERT_TRUE(Engine::SaveWriter::Flush());
    Engine::SaveWriter::Stop();
    ASSERT_TRUE(Engine::Files::WriteAllText(Journal::PiecePath(1), R"([[["dayCurrencyData","Coin"],1])"));

    Engine::LogCapture logs;
    const CoreGameAnalyticsData read = Start();
    EXPECT_TRUE(logs.Contains("the piece 1.json of the analytics record could not be read", Engine::LogLevel::Error));
    EXPECT_EQ(read.GetDayCurrencyQuantity("Coin"), 0);
    EXPECT_EQ(read.GetDayCurrencyQuantity("Gem"), 4);
    // The writer stopped, the record was written whole at once and no piece is left.
    EXPECT_EQ(OnDisk(RecordPath()), CoreGameAnalyticsDataManager::SerializeData(read));
    EXPECT_EQ(Pieces(), std::vector<fs::path>{});
}

TEST_F(AnalyticsRecordJournalTest, WithTheWriterStoppedTheRecordIsWrittenWholeAsBefore) {
    CoreGameAnalyticsData data = Start();
    data.AddDayCurrency("Coin", 9);
    ASSERT_TRUE(Journal::Save(data));
    EXPECT_EQ(OnDisk(RecordPath()), CoreGameAnalyticsDataManager::SerializeData(data));
    EXPECT_FALSE(fs::exists(Journal::Folder()));
}

}  // namespace
