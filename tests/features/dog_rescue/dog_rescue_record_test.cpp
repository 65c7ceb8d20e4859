// Dog rescue's saved record: its file is an external format (thirteen keys in their order, dates
// as ISO 8601 text, no goal set as null), the legacy preference "DogRescueEventData" is imported
// once, and counters out of range start from sound values, each told in one line.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::MetaGame::DogRescue::DogRescueDataManager;
using Orvyn::MetaGame::DogRescue::DogRescueEventProgressData;
using Orvyn::Persistence::GameDataStorage;

// Each counter is in range, so loading changes nothing and the text must come back character for
// character. currentRewardIndex 1 below currentLevel 2 means one reached goal is still owed.
constexpr const char* kGolden =
    R"({"eventStartTime":"2027-03-01T10:00:00","playerStartTime":"2027-03-02T12:00:00","dataId":"Set1",)"
    R"("isEventAnnounced":true,"isEventStart":true,"isEventComplete":false,"isEventEnded":false,)"
    R"("currentRewardIndex":1,"currentLevel":2,"actualProgress":5,"remainToAddProgress":3,"EventRunCount":2,)"
    R"("canReplaceEventItem":true})";

// Both ends of a test go through NewProcess, so no store, preference cache or storage state
// reaches the next one.
class DogRescueRecordTest : public EngineTest {
protected:
    // As a member it outlives TearDown, so the flushes there still go to the temporary folder.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Preferences are saved before the engine state is dropped. The data folder stays, so a store
    // created afterwards works on the same files.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    static DogRescueDataManager* NewStore() {
        return Engine::GameObject::Create(DogRescueDataManager::kDataId)->AddComponent<DogRescueDataManager>();
    }
    // Flushing first puts a pending write on disk. An absent file reads as "<missing>", which
    // can't be mistaken for the stored text "null".
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(DogRescueDataManager::kDataId))
            .value_or("<missing>");
    }
    // Writes past the store, so a test can plant text that the store itself would not produce.
    static bool WriteFile(const std::string& text) {
        const bool written = GameDataStorage::SaveData(DogRescueDataManager::kDataId, text);
        GameDataStorage::Flush();
        return written;
    }
};

TEST_F(DogRescueRecordTest, WritesTheThirteenKeysInTheirOrderAndAFreshRecordWithNullAndZeroDates) {
    DogRescueDataManager* store = NewStore();
    // The file is planted after the store exists, so the first GetEventProgressData has to be what
    // reads it.
    ASSERT_TRUE(WriteFile(kGolden));
    ASSERT_NE(store->GetEventProgressData(), nullptr);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(FileText(), kGolden);

    ASSERT_TRUE(store->SetEventProgressData(DogRescueEventProgressData{}));
    EXPECT_EQ(FileText(),
              R"({"eventStartTime":"0001-01-01T00:00:00","playerStartTime":"0001-01-01T00:00:00","dataId":null,)"
              R"("isEventAnnounced":false,"isEventStart":false,"isEventComplete":false,"isEventEnded":false,)"
              R"("currentRewardIndex":0,"currentLevel":0,"actualProgress":0,"remainToAddProgress":0,"EventRunCount":0,)"
              R"("canReplaceEventItem":false})");
    // Clearing keeps the file and writes the JSON null into it.
    ASSERT_TRUE(store->ClearEventProgressData());
    EXPECT_EQ(FileText(), "null");
}

TEST_F(DogRescueRecordTest, TheLegacyRecordIsImportedOnceAndItsKeyGoesOnceWritten) {
    Engine::PlayerPrefs::SetString(DogRescueDataManager::kLegacyPrefsKey, kGolden);
    // Asking for the record is enough to import it: the golden text reaches the file without a
    // call to Save.
    ASSERT_NE(NewStore()->GetEventProgressData(), nullptr);
    EXPECT_EQ(FileText(), kGolden);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DogRescueDataManager::kLegacyPrefsKey));

    // With the legacy key gone and "null" in the file, nothing is left to import, so the new store
    // has no record.
    NewProcess();
    ASSERT_TRUE(WriteFile("null"));
    EXPECT_EQ(NewStore()->GetEventProgressData(), nullptr) << "the JSON null is no record";
}

TEST_F(DogRescueRecordTest, CountersOutOfRangeStartFromSoundValuesEachToldOnce) {
    // Four counters are wrong in different ways: 4 goals granted with only 2 reached, a negative
    // number, text in place of a number, and a run count of 0. They become 2, 0, 0 and 1. Several
    // keys are left out altogether, and the record still loads.
    ASSERT_TRUE(WriteFile(
        R"({"eventStartTime":"2027-03-01T10:00:00","dataId":"Set1","isEventStart":true,"currentRewardIndex":4,)"
        R"("currentLevel":2,"actualProgress":-3,"remainToAddProgress":"many","EventRunCount":0})"));
    // The capture must be open before the record is first read, as that reading writes the lines.
    Engine::LogCapture log;
    const DogRescueEventProgressData* record = NewStore()->GetEventProgressData();
    ASSERT_NE(record, nullptr);
    // Never more goals granted than reached: no reward is paid twice.
    EXPECT_EQ(record->currentRewardIndex, 2);
    EXPECT_EQ(record->actualProgress, 0);
    EXPECT_EQ(record->remainToAddProgress, 0);
    EXPECT_EQ(record->EventRunCount, 1);
    EXPECT_TRUE(record->isEventStart) << "the other fields are kept";
    for (const char* field : {"currentRewardIndex", "actualProgress", "remainToAddProgress", "EventRunCount"})
        EXPECT_TRUE(log.Contains(field)) << field;
    EXPECT_TRUE(log.Contains(DogRescueDataManager::kDataId));
}

}  // namespace
