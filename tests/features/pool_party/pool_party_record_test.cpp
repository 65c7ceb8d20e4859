// Pool party's saved record: its file is an external format (the keys in their order, dates as
// ISO 8601 text, a window not joined as a null race, the milestone's computed minutes written
// and read back computed again), the legacy preference is imported once, and values out of range
// cost only themselves.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/pool_party/pool_party_data_manager.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Feature::PoolParty::PoolPartyDataManager;
using Orvyn::Feature::PoolParty::PoolPartySavedData;
using Orvyn::Persistence::GameDataStorage;

// Tests compare this text whole with ToText and with the saved file, so key order, spacing and the
// date form all count. Dates carry no zone suffix.
constexpr const char* kNotJoined =
    R"({"firstEventStartTime":"2027-03-02T12:00:00","currentEventStartTime":"2027-03-02T12:00:00",)"
    R"("currentEventEndTime":"2027-03-03T12:00:00","isEventAnnounced":false,"isAvailableEventLogged":true,)"
    R"("currentIterationRaceNumber":0,"poolPartyRaceData":null})";

// Builds the text of a joined window, with the race values spliced in as raw JSON. The order runs
// from 12:30 to 12:40, so the default "10.0" is the value a save is expected to write; passing
// another value makes an input whose minutes disagree with its own dates.
std::string Joined(const std::string& field, int index, bool completed, const std::string& given = "10.0") {
    return R"({"firstEventStartTime":"2027-03-02T12:00:00","currentEventStartTime":"2027-03-02T12:00:00",)"
           R"("currentEventEndTime":"2027-03-03T12:00:00","isEventAnnounced":false,"isAvailableEventLogged":true,)"
           R"("currentIterationRaceNumber":1,"poolPartyRaceData":{"currentMileStoneIndex":)" +
           std::to_string(index) +
           R"(,"currentMilestoneData":{"orderData":{"orderId":"POOL_PARTY_ORDER_2","customerType":15,"itemIds":[],)"
           R"("rewardDatas":[]},"startTime":"2027-03-02T12:30:00","endTime":"2027-03-02T12:40:00","TimeGivenMinutes":)" +
           given + R"(},"playerRemainingOnMilestone":)" + field +
           R"(,"botDataList":[{"botId":"0","botProfileId":"Profile_1","botframeId":"ring"}],"isRaceCompleted":)" +
           (completed ? "true" : "false") + R"(,"isPayingUser":false}})";
}

class PoolPartyRecordTest : public EngineTest {
protected:
    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so the
    // resets and flushes in both run while it is in place.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Preferences are saved before the engine is reset, then the framework and storage statics are
    // cleared, so the next store starts from what was saved and not from state left in memory.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    // There is no separate load call: tests ask for GetSavedData straight after this, so the file
    // or the legacy preference must be in place before it is called.
    static PoolPartyDataManager* NewStore() {
        return Engine::GameObject::Create(PoolPartyDataManager::kDataId)->AddComponent<PoolPartyDataManager>();
    }
    // Flushes first so that a pending save is in the file before it is read. An absent file gives
    // "<missing>", which fails a comparison with readable text.
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(PoolPartyDataManager::kDataId))
            .value_or("<missing>");
    }
    // The result is SaveData's own, taken before the flush, so true says nothing about how the
    // flush went.
    static bool WriteFile(const std::string& text) {
        const bool written = GameDataStorage::SaveData(PoolPartyDataManager::kDataId, text);
        GameDataStorage::Flush();
        return written;
    }
};

TEST_F(PoolPartyRecordTest, AWindowNotJoinedReadsBackWithoutARace) {
    ASSERT_TRUE(WriteFile(kNotJoined));
    const PoolPartySavedData* record = NewStore()->GetSavedData();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->poolPartyRaceData.has_value());
    EXPECT_EQ(record->currentEventEndTime, Engine::DateTime(2027, 3, 3, 12, 0, 0));
    EXPECT_EQ(PoolPartyDataManager::ToText(*record), kNotJoined);
}

// The written minutes are the file's readers' only: what is read is computed again.
TEST_F(PoolPartyRecordTest, TheRaceKeepsItsKeysAndTheMinutesAreComputed) {
    const std::string field = "[100,60,40,32,28,26,25,20]";
    // The file claims 99.0 minutes while its dates are 10 minutes apart, so a reader that trusted
    // the written value would fail the check for 10.0.
    ASSERT_TRUE(WriteFile(Joined(field, 2, false, "99.0")));
    PoolPartyDataManager* store = NewStore();
    const PoolPartySavedData* record = store->GetSavedData();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->poolPartyRaceData.has_value());
    EXPECT_DOUBLE_EQ(record->poolPartyRaceData->currentMilestoneData.TimeGivenMinutes, 10.0);
    ASSERT_TRUE(store->Save());
    // The expected text uses the default "10.0", so the save must have replaced the 99.0 and left
    // every other character as it was.
    EXPECT_EQ(FileText(), Joined(field, 2, false));
}

TEST_F(PoolPartyRecordTest, TheLegacyRecordIsImportedOnceAndItsKeyGoesOnceWritten) {
    Engine::PlayerPrefs::SetString(PoolPartyDataManager::kLegacyPrefsKey, kNotJoined);
    ASSERT_NE(NewStore()->GetSavedData(), nullptr);
    // The test never calls Save, so the text found here was put there by the import. FileText also
    // flushes, which is why the key is checked only after it.
    EXPECT_EQ(FileText(), kNotJoined);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(PoolPartyDataManager::kLegacyPrefsKey));
}

TEST_F(PoolPartyRecordTest, ALegacyValueThatDoesNotParseStaysWhereItIs) {
    Engine::PlayerPrefs::SetString(PoolPartyDataManager::kLegacyPrefsKey, "{\"firstEvent");
    // Capture starts before the store is made, so messages logged while it is created and read are
    // both seen.
    Engine::LogCapture log;
    EXPECT_EQ(NewStore()->GetSavedData(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to deserialize PoolParty data", Engine::LogLevel::Error));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(PoolPartyDataManager::kLegacyPrefsKey));
}

// A field the draw cannot make drops the race (the window stays); an index beyond the race and
// a completion before the finish are held within, each told in one line.
TEST_F(PoolPartyRecordTest, ARaceOutOfRangeCostsOnlyItself) {
    // The second row differs from a good field only in its third entry, where 70 follows 60 and
    // the field would grow. In the third, index 12 is held at 7, the last of eight entries. In the
    // fourth, index 3 is short of 7, so completed reads back false.
    const struct {
        std::string field;
        int index;
        bool completed;
        bool keepsRace;
        int indexRead;
        bool completedRead;
        const char* told;
    } cases[] = {
        {"[100,60,40]", 2, false, false, 0, false, "playerRemainingOnMilestone"},
        {"[100,60,70,32,28,26,25,20]", 2, false, false, 0, false, "playerRemainingOnMilestone"},
        {"[100,60,40,32,28,26,25,20]", 12, false, true, 7, false, "currentMileStoneIndex"},
        {"[100,60,40,32,28,26,25,20]", 3, true, true, 3, false, "isRaceCompleted"},
    };
    for (const auto& c : cases) {
        // Each case needs its own start, or the store and record of the previous one would still
        // be around.
        NewProcess();
        ASSERT_TRUE(WriteFile(Joined(c.field, c.index, c.completed)));
        Engine::LogCapture log;
        const PoolPartySavedData* record = NewStore()->GetSavedData();
        ASSERT_NE(record, nullptr) << c.field;
        EXPECT_TRUE(log.Contains(c.told)) << c.field;
        EXPECT_EQ(record->currentEventEndTime, Engine::DateTime(2027, 3, 3, 12, 0, 0));
        ASSERT_EQ(record->poolPartyRaceData.has_value(), c.keepsRace) << c.field;
        // Without a race the optional is empty and must not be dereferenced below; continue lets
        // the remaining cases run.
        if (!c.keepsRace) continue;
        EXPECT_EQ(record->poolPartyRaceData->currentMileStoneIndex, c.indexRead);
        EXPECT_EQ(record->poolPartyRaceData->isRaceCompleted, c.completedRead);
    }
}

}  // namespace
