// A feature's saved record on the shared template: what each kind of stored text gives, read
// at the first use or handed over by MainDataManager at the start, and the legacy preference
// imported once, its key kept until the record is on the disk.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/json/json_record.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "persistence/data/data_manager_test_support.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/feature_record.h"
#include "persistence/storage/game_data_storage.h"

namespace {

using DataTest::DataFixture;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::MainDataManager;

struct SampleRecord {
    std::int32_t count = 0;
    std::string name = "none";
    bool on = false;
};
MZ_JSON_RECORD(SampleRecord, count, name, on)

class SampleRecordManager : public Orvyn::Persistence::FeatureRecord<SampleRecord> {
public:
    static constexpr const char* kDataId = "SampleRecordManager";
    static constexpr const char* kLegacyPrefsKey = "SamplePlayerData";
    SampleRecordManager() : FeatureRecord(kDataId, kLegacyPrefsKey, "Sample") {}

protected:
    void Repair(SampleRecord& record) override { Clamp("count", record.count, 0, 100); }
};

std::string Lines(const Engine::LogCapture& log) {
    std::string lines;
    for (const auto& entry : log.Entries()) lines += entry.message + "\n";
    return lines;
}

// How the record reaches the manager: its own first use, or the start's loader.
enum class Road { FirstUse, MainDataManager };

class FeatureRecordTest : public DataFixture, public ::testing::WithParamInterface<Road> {
protected:
    SampleRecordManager* store = nullptr;

    // A start on the files and preferences as they are.
    void Start() {
        NewProcess();
        MainDataManager* loader = nullptr;
        BuildScene([&] {
            if (GetParam() == Road::MainDataManager) loader = Add<MainDataManager>("MainDataManager");
            store = Add<SampleRecordManager>(SampleRecordManager::kDataId);
        });
        if (loader) loader->Init();
        GameDataStorage::Flush();
    }
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> aside;
        for (const std::string& name : RootFiles())
            if (name.ends_with(GameDataStorage::CorruptSuffix)) aside.push_back(name);
        return aside;
    }
};

TEST_P(FeatureRecordTest, EachStoredTextGivesItsRecordWithOneLineForWhatDidNotRead) {
    const bool loader = GetParam() == Road::MainDataManager;
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nullopt: no file
        std::optional<SampleRecord> expected;
        const char* logged;  // the one error line's start; none when empty
        bool aside;          // the file as it was is kept aside (moved, or copied beside it)
    };
    const char* unreadable =
        loader ? "[MainDataManager] The save file of SampleRecordManager could not be read" : "Failed to deserialize Sample data: ";
    const Case cases[] = {
        {"missing file", std::nullopt, std::nullopt, "", false},
        {"JSON null", "null", std::nullopt, "", false},
        {"a good record", R"({"count":4,"name":"four","on":true})", SampleRecord{4, "four", true}, "", false},
        {"a bad field among good ones", R"({"count":"seven","name":"kept","on":true})", SampleRecord{0, "kept", true},
         "[GameDataStorage] The save file SampleRecordManager.json holds 'count' that does not read", true},
        {"a number too large for the field", R"({"count":1e300,"name":"kept","on":true})",
         SampleRecord{0, "kept", true}, "[GameDataStorage] The save file SampleRecordManager.json holds 'count' that does not read", true},
        {"a count past its range", R"({"count":1000000000,"name":"kept","on":true})", SampleRecord{100, "kept", true},
         "[GameDataStorage] The save file SampleRecordManager.json holds 'count' that is 1000000000; it is set to 100", true},
        {"a count below its range", R"({"count":-5,"name":"kept","on":true})", SampleRecord{0, "kept", true},
         "[GameDataStorage] The save file SampleRecordManager.json holds 'count' that is -5; it is set to 0", true},
        {"an empty file", "", std::nullopt, unreadable, true},
        {"unreadable text", "{\"count\": 4", std::nullopt, unreadable, true},
        {"no JSON object", "[1,2]", std::nullopt, unreadable, true},
        {"nested too deep to read safely", std::string(100000, '[') + std::string(100000, ']'), std::nullopt,
         loader ? unreadable : "Failed to deserialize Sample data: nested deeper than", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Files::DeleteDirectoryRecursive(Root());
        if (c.file) WriteFile(std::string(SampleRecordManager::kDataId) + ".json", *c.file);
        Engine::LogCapture log;
        Start();
        const std::optional<SampleRecord>& held = store->GetData();
        ASSERT_EQ(held.has_value(), c.expected.has_value());
        if (held) {
            EXPECT_EQ(SampleRecordManager::ToText(*held), SampleRecordManager::ToText(*c.expected));
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << Lines(log);
        // One line for what did not read or fit, whichever road read it: the loader adds none of
        // its own for a record whose reader told its repairs.
        const bool logs = *c.logged != '\0';
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), logs ? 1u : 0u) << Lines(log);
        if (logs) {
            EXPECT_TRUE(log.Contains(c.logged, Engine::LogLevel::Error)) << Lines(log);
        }
        EXPECT_EQ(AsideFiles().size(), c.aside ? 1u : 0u);
        // No record writes no file; a stored null stays as it was.
        if (!held) {
            EXPECT_EQ(FileText("SampleRecordManager.json"), c.aside ? "<missing>" : c.file.value_or("<missing>"));
        }
    }
}

TEST_P(FeatureRecordTest, TheRecordIsWrittenAsItsJsonAndReadBackAtTheNextStart) {
    Start();
    ASSERT_TRUE(store->SetData(SampleRecord{7, "seven \"quoted\"", true}));
    GameDataStorage::Flush();
    const std::string written = FileText("SampleRecordManager.json");
    EXPECT_EQ(written, R"({"count":7,"name":"seven \"quoted\"","on":true})");
    Start();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->count, 7);
    EXPECT_EQ(FileText("SampleRecordManager.json"), written) << "the start writes back the same bytes";
}

TEST_P(FeatureRecordTest, TheLegacyKeyIsImportedOnceAndKeptUntilTheRecordIsOnTheDisk) {
    const std::string legacy = R"({"count":3,"name":"old","on":false})";
    Engine::PlayerPrefs::SetString(SampleRecordManager::kLegacyPrefsKey, legacy);
    Engine::PlayerPrefs::Save();

    // The write fails: the record is held for this run, the key stays for the next.
    Engine::Files::SetWriteFaultForTesting(0);
    Start();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->count, 3);
    Engine::Files::SetWriteFaultForTesting(std::nullopt);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(SampleRecordManager::kLegacyPrefsKey));
    EXPECT_EQ(FileText("SampleRecordManager.json"), "<missing>");

    // While saving is off (the first-time tutorial) nothing is on the disk either.
    NewProcess();
    GameDataStorage::SetCanDataSave(false);
    BuildScene([&] { store = Add<SampleRecordManager>(SampleRecordManager::kDataId); });
    ASSERT_TRUE(store->GetData());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(SampleRecordManager::kLegacyPrefsKey));

    Start();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->count, 3);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SampleRecordManager::kLegacyPrefsKey));
    EXPECT_EQ(FileText("SampleRecordManager.json"), legacy);

    // Once the file exists a legacy value that comes back is never read.
    Engine::PlayerPrefs::SetString(SampleRecordManager::kLegacyPrefsKey, R"({"count":99})");
    Engine::PlayerPrefs::Save();
    Start();
    EXPECT_EQ(store->GetData()->count, 3);
}

// With the save writer running, the batch's text is made on its thread from the record as it
// stood at the frame's end: a change held in place afterwards, not saved, is not in that batch.
class FeatureRecordWriterTest : public DataFixture {
protected:
    void TearDown() override {
        Engine::SaveWriter::Stop();
        DataFixture::TearDown();
    }
};

TEST_F(FeatureRecordWriterTest, TheBatchHoldsTheRecordAsItWasAtTheFramesEnd) {
    SampleRecordManager* store = nullptr;
    BuildScene([&] { store = Add<SampleRecordManager>(SampleRecordManager::kDataId); });
    Engine::SaveWriter::Start(std::chrono::hours(1));
    ASSERT_TRUE(store->SetData(SampleRecord{5, "five", true}));
    Engine::Step(1.0 / 60.0);
    store->MutableData()->count = 9;
    store->MutableData()->name = "changed after the frame";
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(FileText("SampleRecordManager.json"), R"({"count":5,"name":"five","on":true})");

    ASSERT_TRUE(store->SaveData());
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(FileText("SampleRecordManager.json"), R"({"count":9,"name":"changed after the frame","on":true})");
}

INSTANTIATE_TEST_SUITE_P(Roads, FeatureRecordTest, ::testing::Values(Road::FirstUse, Road::MainDataManager),
                         [](const auto& info) {
                             return info.param == Road::FirstUse ? "FirstUse" : "MainDataManager";
                         });

}  // namespace
