// Merge mania's saved record: its file is an external format (nine keys in their order, dates
// as ISO 8601 text, no id as null), the legacy preference is imported once, and a file that does
// not read costs only the record.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::MetaGame::MergeMania::MergeManiaDataManager;
using Orvyn::MetaGame::MergeMania::MergeManiaEventProgressData;
using Orvyn::Persistence::GameDataStorage;

// The text does double duty: it is the exact output expected for Sample(), and the legacy value
// that the import tests feed in. The comparison is on the whole string, so a space, a reordered
// key or another date format fails it. Sample() leaves isEventComplete and isEventEnd unset, so
// both must come out as false.
constexpr const char* kGolden =
    R"({"eventStartTime":"2027-03-01T10:00:00","eventDataId":"List1","isEventStart":true,"isEventComplete":false,)"
    R"("currentRewardIndex":2,"actualProgress":7,"remainToAddProgress":4,"lastClaimRewardIndex":1,"isEventEnd":false})";

class MergeManiaRecordTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands for quitting and starting again inside one test. Preferences are saved before the
    // engine is reset, then the static state of the framework and of the storage is dropped, so a
    // later read has to come from what was saved.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    // Each call adds another store on a new object. Tests call it again after NewProcess() instead
    // of keeping the earlier pointer.
    static MergeManiaDataManager* NewStore() {
        return Engine::GameObject::Create(MergeManiaDataManager::kDataId)->AddComponent<MergeManiaDataManager>();
    }
    // Flushes first, so a save that is still pending is in the file before it is read. A file that
    // cannot be read gives "<missing>", which shows up plainly in a failed comparison.
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(MergeManiaDataManager::kDataId))
            .value_or("<missing>");
    }
    // The file as another run left it.
    static bool WriteFile(const std::string& text) {
        // Goes through the same storage and id as the store, so the text lands where the store
        // looks for it. The result is returned so that a test can stop when its setup was not
        // written.
        const bool written = GameDataStorage::SaveData(MergeManiaDataManager::kDataId, text);
        GameDataStorage::Flush();
        return written;
    }
    static MergeManiaEventProgressData Sample() {
        MergeManiaEventProgressData record;
        record.eventStartTime = Engine::DateTime(2027, 3, 1, 10, 0, 0);
        record.eventDataId = "List1";
        record.isEventStart = true;
        record.currentRewardIndex = 2;
        record.actualProgress = 7;
        record.remainToAddProgress = 4;
        record.lastClaimRewardIndex = 1;
        return record;
    }
};

TEST_F(MergeManiaRecordTest, WritesTheNineKeysInTheirOrderAndReadsThemBack) {
    ASSERT_TRUE(NewStore()->SetEventProgressData(Sample()));
    EXPECT_EQ(FileText(), kGolden);
    NewProcess();
    MergeManiaDataManager* store = NewStore();
    ASSERT_NE(store->GetEventProgressData(), nullptr);
    // Turning the loaded record back into text checks all nine fields at once.
    EXPECT_EQ(MergeManiaDataManager::ToText(*store->GetEventProgressData()), kGolden);

    // A new record has no goal list yet: its id is the JSON null, and it reads back as none.
    MergeManiaEventProgressData fresh;
    ASSERT_TRUE(store->SetEventProgressData(fresh));
    EXPECT_EQ(FileText(),
              R"({"eventStartTime":"0001-01-01T00:00:00","eventDataId":null,"isEventStart":false,)"
              R"("isEventComplete":false,"currentRewardIndex":0,"actualProgress":0,"remainToAddProgress":0,)"
              R"("lastClaimRewardIndex":0,"isEventEnd":false})");
    NewProcess();
    ASSERT_NE(NewStore()->GetEventProgressData(), nullptr);
    EXPECT_FALSE(NewStore()->GetEventProgressData()->eventDataId.has_value());
}

TEST_F(MergeManiaRecordTest, TheLegacyRecordIsImportedOnceAndItsKeyGoesOnceWritten) {
    // Nothing has been written to the record's file at this point, so the legacy preference is the
    // sole source.
    Engine::PlayerPrefs::SetString(MergeManiaDataManager::kLegacyPrefsKey, kGolden);
    {
        MergeManiaDataManager* store = NewStore();
        ASSERT_NE(store->GetEventProgressData(), nullptr);
        EXPECT_EQ(store->GetEventProgressData()->currentRewardIndex, 2);
    }
    // No test code saves a record here, so this text can only come from the import itself.
    // FileText() also flushes, which is why the key is checked after it: the key goes once the
    // record is written.
    EXPECT_EQ(FileText(), kGolden);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MergeManiaDataManager::kLegacyPrefsKey));

    // A later start reads the file only; a legacy value set again is not imported over it.
    NewProcess();
    // The 9 differs from the 2 in the file, so a second import would show in the next check.
    Engine::PlayerPrefs::SetString(MergeManiaDataManager::kLegacyPrefsKey, "{\"currentRewardIndex\":9}");
    EXPECT_EQ(NewStore()->GetEventProgressData()->currentRewardIndex, 2);
}

TEST_F(MergeManiaRecordTest, NullIsNoRecordAndAnUnreadableFileFallsBackToTheLegacyRecord) {
    ASSERT_TRUE(WriteFile("null"));
    EXPECT_EQ(NewStore()->GetEventProgressData(), nullptr);

    NewProcess();
    // Text cut off in the middle of a key, unlike the "null" above, which is valid JSON and means
    // no record.
    ASSERT_TRUE(WriteFile("{\"eventSt"));
    Engine::PlayerPrefs::SetString(MergeManiaDataManager::kLegacyPrefsKey, kGolden);
    Engine::LogCapture log;
    const MergeManiaEventProgressData* record = NewStore()->GetEventProgressData();
    EXPECT_TRUE(log.Contains("Failed to deserialize MergeMania data", Engine::LogLevel::Error));
    ASSERT_NE(record, nullptr);
    // The 4 stands in kGolden and not in the broken file, so the record was taken from the
    // preference.
    EXPECT_EQ(record->remainToAddProgress, 4);
}

// Three counters are bad in different ways: -3 is negative and becomes 0, "many" is no number and
// becomes 0, and a last claim of 5 lies above the current index 2 and is lowered to 2. The sound
// index itself stays 2, and the rest of the record is kept.
TEST_F(MergeManiaRecordTest, CountersOutOfRangeStartFromSoundValuesEachToldOnce) {
    ASSERT_TRUE(WriteFile(
        R"({"eventStartTime":"2027-03-01T10:00:00","eventDataId":"List1","isEventStart":true,"isEventComplete":false,)"
        R"("currentRewardIndex":2,"actualProgress":-3,"remainToAddProgress":"many","lastClaimRewardIndex":5,"isEventEnd":false})"));
    Engine::LogCapture log;
    const MergeManiaEventProgressData* record = NewStore()->GetEventProgressData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->actualProgress, 0);
    EXPECT_EQ(record->remainToAddProgress, 0);
    // Never more goals granted than reached: no reward is paid twice.
    EXPECT_EQ(record->lastClaimRewardIndex, 2);
    EXPECT_EQ(record->currentRewardIndex, 2);
    EXPECT_TRUE(log.Contains("actualProgress"));
    EXPECT_TRUE(log.Contains("remainToAddProgress"));
    EXPECT_TRUE(log.Contains("lastClaimRewardIndex"));
}

}  // namespace
