// An event's record through the kit's save manager: the bytes of the file with its keys in
// their order, the legacy preference imported once and deleted only once the record is on the
// disk, the JSON null as no record, and the data set the record's id keeps.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_record.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "features/event_kit/conditional_set_selector.h"
#include "features/event_kit/event_record_manager.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Persistence::GameDataStorage;
using namespace Orvyn::MetaGame::EventKit;

// A small record of the events' kind: a date, an id that is null before it is chosen, flags
// and counters; its keys keep a misspelling as the format has it.
struct SampleEventRecord {
    Engine::DateTime eventStartTime;
    std::optional<std::string> eventDataId;
    bool isEventIntorduced = false;
    std::int32_t currentRewardIndex = 0;
};
MZ_JSON_RECORD(SampleEventRecord, eventStartTime, eventDataId, isEventIntorduced, currentRewardIndex)

class SampleEventDataManager : public EventRecordManager<SampleEventRecord> {
public:
    static constexpr const char* kDataId = "SampleEventDataManager";
    static constexpr const char* kLegacyPrefsKey = "SampleEventData";
    SampleEventDataManager() : EventRecordManager(kDataId, kLegacyPrefsKey, "SampleEvent") {}
};

constexpr const char* kFresh =
    R"({"eventStartTime":"0001-01-01T00:00:00","eventDataId":null,"isEventIntorduced":false,"currentRewardIndex":0})";

class EventRecordManagerTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        Engine::Files::SetWriteFaultForTesting(std::nullopt);
        EngineTest::TearDown();
        NewProcess();
    }
    // The game stops and starts again on the same files and preferences.
    static SampleEventDataManager* NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
        return Engine::GameObject::Create(SampleEventDataManager::kDataId)->AddComponent<SampleEventDataManager>();
    }
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(SampleEventDataManager::kDataId))
            .value_or("<missing>");
    }
    static void WriteFile(const std::string& text) {
        ASSERT_TRUE(GameDataStorage::SaveData(SampleEventDataManager::kDataId, text));
        GameDataStorage::Flush();
    }
};

TEST_F(EventRecordManagerTest, TheRecordIsWrittenWithItsKeysInTheirOrderAndReadBackToTheSameBytes) {
    SampleEventDataManager* store = NewProcess();
    ASSERT_TRUE(store->Set(SampleEventRecord{}));
    EXPECT_EQ(FileText(), kFresh);

    const std::string golden =
        R"({"eventStartTime":"2026-06-01T10:00:00","eventDataId":"Goals \"B\"","isEventIntorduced":true,"currentRewardIndex":3})";
    store->Get()->eventStartTime = Engine::DateTime(2026, 6, 1, 10, 0, 0);
    store->Get()->eventDataId = "Goals \"B\"";
    store->Get()->isEventIntorduced = true;
    store->Get()->currentRewardIndex = 3;
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(FileText(), golden);

    store = NewProcess();
    ASSERT_TRUE(store->Has());
    EXPECT_EQ(SampleEventDataManager::ToText(*store->Get()), golden);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(FileText(), golden);
}

TEST_F(EventRecordManagerTest, NullAndNoFileAreNoRecordAndClearingSavesTheNull) {
    SampleEventDataManager* store = NewProcess();
    EXPECT_FALSE(store->Has());
    EXPECT_EQ(store->Get(), nullptr);
    ASSERT_TRUE(store->Set(SampleEventRecord{}));
    ASSERT_TRUE(store->Clear());
    EXPECT_EQ(FileText(), "null");
    store = NewProcess();
    EXPECT_FALSE(store->Has());
    EXPECT_EQ(FileText(), "null");
}

TEST_F(EventRecordManagerTest, TheLegacyKeyIsImportedOnceAndDeletedOnlyOnceTheRecordIsOnTheDisk) {
    const std::string legacy =
        R"({"eventStartTime":"2026-05-25T10:00:00","eventDataId":"A","isEventIntorduced":true,"currentRewardIndex":2})";
    Engine::PlayerPrefs::SetString(SampleEventDataManager::kLegacyPrefsKey, legacy);

    // The write fails: the record serves this run, the key stays for the next.
    Engine::Files::SetWriteFaultForTesting(0);
    SampleEventDataManager* store = NewProcess();
    ASSERT_TRUE(store->Has());
    EXPECT_EQ(store->Get()->currentRewardIndex, 2);
    Engine::Files::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(SampleEventDataManager::kLegacyPrefsKey));
    EXPECT_EQ(FileText(), "<missing>");

    store = NewProcess();
    ASSERT_TRUE(store->Has());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SampleEventDataManager::kLegacyPrefsKey));
    EXPECT_EQ(FileText(), legacy);

    // The file stands from now on: a legacy value that comes back is not read.
    store->Get()->currentRewardIndex = 5;
    ASSERT_TRUE(store->Save());
    Engine::PlayerPrefs::SetString(SampleEventDataManager::kLegacyPrefsKey, legacy);
    store = NewProcess();
    EXPECT_EQ(store->Get()->currentRewardIndex, 5);
}

TEST_F(EventRecordManagerTest, ATextThatDoesNotParseLogsTheFeaturesErrorAndFallsBackOnTheLegacyKey) {
    WriteFile("{\"eventStartTime\":");
    Engine::PlayerPrefs::SetString(SampleEventDataManager::kLegacyPrefsKey, kFresh);
    Engine::LogCapture log;
    SampleEventDataManager* store = NewProcess();
    EXPECT_TRUE(store->Has()) << "the legacy record stands in";
    EXPECT_TRUE(log.Contains("Failed to deserialize SampleEvent data: ", Engine::LogLevel::Error));
    EXPECT_EQ(FileText(), kFresh);

    NewProcess();
    Engine::PlayerPrefs::DeleteKey(SampleEventDataManager::kLegacyPrefsKey);
    WriteFile("[1]");
    EXPECT_FALSE(NewProcess()->Has()) << "a text that is no record counts as no save";
}

// ---- The data set the record's id keeps ----

class Switch : public Orvyn::Foundation::BaseDataConditions {
public:
    explicit Switch(bool on) : on_(on) {}
    bool IsConditionPassed() const override { return on_; }
    std::string_view TypeTag() const override { return "Switch"; }

private:
    bool on_;
};

struct GoalSet {
    std::string dataId;
    std::shared_ptr<Orvyn::Foundation::BaseDataConditions> baseDataConditions;
};

TEST(ConditionalSetSelectorTest, ANewWindowTakesTheFirstPassingSetAndAStartedRecordKeepsItsOwn) {
    const GoalSet fallback{"Default", nullptr};
    const std::vector<GoalSet> sets{
        {"Collections", std::make_shared<Switch>(false)},
        {"Weekend", std::make_shared<Switch>(true)},
        {"Always", std::make_shared<Switch>(true)},
        {"NoCondition", nullptr},
    };
    using Selector = ConditionalSetSelector<GoalSet>;

    std::optional<std::string> saved;
    EXPECT_EQ(Selector::Resolve(sets, &fallback, false, saved)->dataId, "Weekend");
    EXPECT_EQ(saved, "Weekend");

    saved = "Collections";
    EXPECT_EQ(Selector::Resolve(sets, &fallback, true, saved)->dataId, "Collections") << "its condition no longer "
                                                                                          "matters";
    EXPECT_EQ(saved, "Collections");

    // An id no set carries any more, and no id, give the default set.
    saved = "Removed";
    EXPECT_EQ(Selector::Resolve(sets, &fallback, true, saved), &fallback);
    saved.reset();
    EXPECT_EQ(Selector::Resolve(sets, &fallback, true, saved), &fallback);

    const std::vector<GoalSet> closed{{"Collections", std::make_shared<Switch>(false)}, {"NoCondition", nullptr}};
    EXPECT_EQ(Selector::Resolve(closed, &fallback, false, saved), &fallback);
    EXPECT_EQ(saved, "Default");

    // Candidates held as pointers, as the asset store holds them.
    std::vector<const GoalSet*> pointers{&sets[0], nullptr, &sets[2]};
    EXPECT_EQ(Selector::ByCondition(pointers, &fallback)->dataId, "Always");
}

}  // namespace
