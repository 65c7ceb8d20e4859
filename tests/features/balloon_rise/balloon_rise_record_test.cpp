// Balloon rise's data: its record's file is an external format (nine keys in their order, dates
// as ISO 8601 text, no set as null), the legacy preference "BalloonRiseEventPlayerData" is
// imported once, counters out of range start from 0, each told in one line; the milestone
// look-ups; and the remote value written into the data asset, a bad one costing only itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/balloon_rise/balloon_rise_config.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::Events::BalloonRise;
using Orvyn::Foundation::RewardData;
using Orvyn::Persistence::GameDataStorage;

// The saved file is compared with this text character by character, so the order of the keys, the
// capitals of "TaskPoint" and the absence of spaces all count. canReplaceEventItem is false here
// although a fresh record writes true, so a default cannot pass for a value that was read.
constexpr const char* kGolden =
    R"({"eventStartTime":"2027-03-01T10:00:00","eventDataId":"Road1","progressPoint":13,"remainingPointToAdd":4,)"
    R"("lastClaimedMilestoneLevel":2,"TaskPoint":6,"canReplaceEventItem":false,"isEventEnd":false,)"
    R"("isPlayerParticipated":true})";

class BalloonRiseRecordTest : public EngineTest {
protected:
    // Belongs to the fixture, so the folder lasts through the NewProcess calls inside a test and
    // is still there when TearDown runs.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands for a restart of the game inside one test process. Preferences are saved before the
    // engine is reset, then the static state of the framework and of the storage is dropped. Only
    // what reached the files or the preferences is meant to carry over, so a test makes a new
    // store afterwards instead of keeping its old pointer.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    static BalloonRiseDataManager* NewStore() {
        return Engine::GameObject::Create(BalloonRiseDataManager::kDataId)->AddComponent<BalloonRiseDataManager>();
    }
    // Flushes first, so that a save still waiting is on disk before the read. The fallback text
    // keeps an absent file apart from one that holds "null".
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(BalloonRiseDataManager::kDataId))
            .value_or("<missing>");
    }
    // Puts raw text where the store will look for its record, whether or not it is a valid one.
    // The result is SaveData's, and the flush makes the text readable at once.
    static bool WriteFile(const std::string& text) {
        const bool written = GameDataStorage::SaveData(BalloonRiseDataManager::kDataId, text);
        GameDataStorage::Flush();
        return written;
    }
};

TEST_F(BalloonRiseRecordTest, WritesTheNineKeysInTheirOrderAndANewRecordMayReplaceItsItemsWithNoSet) {
    BalloonRiseDataManager* store = NewStore();
    // The file is written after the component is added, so the test relies on the record being
    // read at GetPlayerData and not when the store is created.
    ASSERT_TRUE(WriteFile(kGolden));
    ASSERT_NE(store->GetPlayerData(), nullptr);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(FileText(), kGolden);

    // A default record still writes all nine keys: the unset date becomes the first day of year 1
    // and the unset id becomes null.
    ASSERT_TRUE(store->SetPlayerData(BalloonRisePlayerData{}));
    EXPECT_EQ(FileText(),
              R"({"eventStartTime":"0001-01-01T00:00:00","eventDataId":null,"progressPoint":0,"remainingPointToAdd":0,)"
              R"("lastClaimedMilestoneLevel":0,"TaskPoint":0,"canReplaceEventItem":true,"isEventEnd":false,)"
              R"("isPlayerParticipated":false})");
    // Clearing leaves a file whose content is the JSON null, not an absent file. The next test
    // starts from that state.
    ASSERT_TRUE(store->ClearPlayerData());
    EXPECT_EQ(FileText(), "null");
}

TEST_F(BalloonRiseRecordTest, TheLegacyRecordIsImportedOnceAndIsConsultedWhenTheFileHoldsNull) {
    ASSERT_TRUE(WriteFile("null"));
    Engine::PlayerPrefs::SetString(BalloonRiseDataManager::kLegacyPrefsKey, kGolden);
    ASSERT_NE(NewStore()->GetPlayerData(), nullptr) << "the JSON null did not give way to the legacy record";
    // The test never calls Save, so the import itself must write the file. The key is then gone
    // from the preferences, which is what keeps the import from happening twice.
    EXPECT_EQ(FileText(), kGolden);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(BalloonRiseDataManager::kLegacyPrefsKey));

    NewProcess();
    // The legacy key was removed above, so the unreadable file has nothing to fall back on and the
    // store answers with no record.
    ASSERT_TRUE(WriteFile("{not json"));
    Engine::LogCapture log;
    EXPECT_EQ(NewStore()->GetPlayerData(), nullptr);
    EXPECT_TRUE(log.Contains("BalloonRise")) << "the unreadable file was not told";
}

TEST_F(BalloonRiseRecordTest, CountersBelowZeroStartFromZeroEachToldOnceAndTheRestIsKept) {
    // Three counters are negative and the fourth is a string. canReplaceEventItem and isEventEnd
    // are left out altogether, and the record must load all the same.
    ASSERT_TRUE(WriteFile(
        R"({"eventStartTime":"2027-03-01T10:00:00","eventDataId":"Road1","progressPoint":-3,"remainingPointToAdd":-1,)"
        R"("lastClaimedMilestoneLevel":-2,"TaskPoint":"lots","isPlayerParticipated":true})"));
    // The capture starts before the store exists, because the lines are logged while the record is
    // being read.
    Engine::LogCapture log;
    const BalloonRisePlayerData* record = NewStore()->GetPlayerData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->progressPoint, 0);
    EXPECT_EQ(record->remainingPointToAdd, 0);
    EXPECT_EQ(record->lastClaimedMilestoneLevel, 0);
    EXPECT_EQ(record->TaskPoint, 0);
    EXPECT_TRUE(record->isPlayerParticipated) << "the other fields are kept";
    for (const char* field : {"progressPoint", "remainingPointToAdd", "lastClaimedMilestoneLevel", "TaskPoint"})
        EXPECT_TRUE(log.Contains(field)) << field;
    EXPECT_TRUE(log.Contains(BalloonRiseDataManager::kDataId));
}

TEST(BalloonRiseMilestonesTest, LookUpsByLevelAndByPoints) {
    BalloonRiseMilestoneDataSO set;
    // Levels run 1, 2, 3 with rising values 5, 12, 20. Level 0 means that nothing is claimed yet,
    // so it has no milestone.
    set.mileStoneDataList = {MileStoneData(1, 5, {RewardData("Coin", 1)}), MileStoneData(2, 12, {}),
                             MileStoneData(3, 20, {})};
    EXPECT_EQ(set.GetMileStoneDataByMileStoneId(0), nullptr);
    EXPECT_EQ(set.GetMileStoneDataByMileStoneId(1)->milestoneValue, 5);
    EXPECT_EQ(set.GetMileStoneDataByMileStoneId(3)->milestoneValue, 20);
    EXPECT_EQ(set.GetMileStoneDataByMileStoneId(4), nullptr) << "the last level plus one tells every milestone paid";
    EXPECT_EQ(set.LastMileStoneData()->milestoneLevel, 3);
    // Points equal to a value already reach it: 4 gives level 0 and 5 gives level 1, 11 gives 1
    // and 12 gives 2. Anything past the last value, such as 500, stays at level 3.
    const struct {
        std::int32_t points;
        std::int32_t level;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {11, 1}, {12, 2}, {20, 3}, {500, 3}};
    for (const auto& c : cases) EXPECT_EQ(set.GetLastMileStoneLevelByProgressPoint(c.points), c.level) << c.points;
    // The rewards are a copy at every read.
    std::vector<RewardData> rewards = set.mileStoneDataList[0].RewardDataList();
    rewards[0].quantity = 99;
    EXPECT_EQ(set.mileStoneDataList[0].rewardDataList[0].quantity, 1);
}

TEST(BalloonRiseMilestonesTest, ASetWhoseLevelsOrValuesAreOutOfOrderIsLeftOutAndTheDefaultStands) {
    auto road = std::make_shared<BalloonRiseMilestoneDataSO>();
    road->dataId = "Road1";
    road->mileStoneDataList = {MileStoneData(1, 5, {}), MileStoneData(2, 12, {})};
    auto broken = std::make_shared<BalloonRiseMilestoneDataSO>();
    broken->dataId = "Broken";
    // The condition holds, so it cannot be the reason why this set is passed over. That leaves its
    // values, which fall from 12 to 5 while its levels rise properly.
    broken->baseDataConditions = std::make_shared<Orvyn::Foundation::TrueDataConditions>();
    broken->mileStoneDataList = {MileStoneData(1, 12, {}), MileStoneData(2, 5, {})};
    BalloonRiseSO asset;
    // The references do not own the sets. The shared pointers are declared before the asset, so
    // they are destroyed after it.
    asset.milestoneSets = {Engine::Ref<BalloonRiseMilestoneDataSO>(broken.get())};
    asset.defaultMilestoneSet = Engine::Ref<BalloonRiseMilestoneDataSO>(road.get());
    Engine::LogCapture log;
    EXPECT_EQ(asset.GetCurrantEventGoalData().get(), road.get());
    // Asking for the faulty set by its id must end at the default too, just like asking with no
    // id.
    EXPECT_EQ(asset.GetCurrantEventGoalData(std::optional<std::string>("Broken")).get(), road.get());
    EXPECT_TRUE(log.Contains("Broken"));
}

class BalloonRiseConfigTest : public EngineTest {};

TEST_F(BalloonRiseConfigTest, TheRemoteWindowReplacesTheAuthoredOneAndABadValueCostsOnlyItself) {
    BalloonRiseSO asset;
    // Apart from isEnable, each number differs from the remote one below, so the expectations can
    // only be met by values that were really written.
    asset.eventActivateData = {true, 4, 1, 0.0f, 156.0f};
    auto* config = Engine::GameObject::Create("config")->AddComponent<BalloonRiseConfig>();
    // The config holds a reference to this local asset and writes into it, so the test reads the
    // result straight from the asset.
    config->_balloonRiseEventDataSO = Engine::Ref<BalloonRiseSO>(&asset);

    config->Init(R"({"isEnable":true,"unlockLevel":7,"startDay":5,"startOffset":18,"duration":72})");
    EXPECT_EQ(asset.eventActivateData.unlockLevel, 7);
    EXPECT_EQ(asset.eventActivateData.startDay, 5);
    EXPECT_EQ(asset.eventActivateData.duration, 72.0f);
    EXPECT_TRUE(asset.eventActivateData.isEnable);

    // An invalid window is still written, as the expected start day of 9 shows, but it is switched
    // off. A week has 168 hours, so a duration of 200 does not fit. Text that cannot be parsed
    // changes nothing.
    const struct {
        const char* text;
        bool on;
        std::int32_t startDay;
    } cases[] = {
        // Not parsed: the window as it stood.
        {"{broken", true, 5},
        // A weekday that is none, a week longer than a week: off.
        {R"({"isEnable":true,"unlockLevel":7,"startDay":9,"startOffset":0,"duration":72})", false, 9},
        {R"({"isEnable":true,"unlockLevel":7,"startDay":2,"startOffset":0,"duration":200})", false, 2},
    };
    for (const auto& c : cases) {
        // Restored before each case, so one case's result cannot leak into the next. The day 5
        // expected after the broken text comes from here.
        asset.eventActivateData = {true, 7, 5, 18.0f, 72.0f};
        Engine::LogCapture log;
        config->Init(c.text);
        EXPECT_EQ(asset.eventActivateData.isEnable, c.on) << c.text;
        EXPECT_EQ(asset.eventActivateData.startDay, c.startDay) << c.text;
        EXPECT_TRUE(log.Contains(BalloonRiseConfig::kFeature)) << c.text;
    }
}

}  // namespace
