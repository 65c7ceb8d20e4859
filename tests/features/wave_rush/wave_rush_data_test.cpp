// Wave rush's data: the race table read from its two CSV texts (the columns found by header
// name, blank lines and carriage returns passed over, races in their order of first appearance,
// a missing column or a number that is not whole failing the whole import), the bot profiles'
// bound, the remote row chosen by variant with the first row as fallback and its bad values
// costing only themselves, and the saved state's file: its keys, the legacy preference imported
// once, and values out of range held within bounds.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "features/wave_rush/wave_rush_config.h"
#include "wave_rush_scene.h"

namespace {

using namespace WaveRushScene;

// Thirteen columns: the race, then an item cell and two times for each of four orders. One line
// therefore always brings four orders, and a race gets more by having more lines.
constexpr const char* kHeader =
    "Race,Order 1,Min Time Order 1,Max Time Order 1,Order 2,Min Time Order 2,Max Time Order 2,"
    "Order 3,Min Time Order 3,Max Time Order 3,Order 4,Min Time Order 4,Max Time Order 4";
constexpr const char* kRewardHeader = "Race,Position,Reward 1,Qty 1,Reward 2,Qty 2,Reward 3,Qty 3";

TEST(WaveRushTables, TheTwoTextsMakeTheRaceTable) {
    WaveRushEventDataSO asset;
    const std::string orders = std::string(kHeader) +
                               "\r\n"
                               "2, 1_Pizza ; 2_Pizza,3,5,2_Honey,8,12,1_Honey,15,20,3_Pizza,25,30\r\n"
                               "   \n"
                               "1,1_Honey,1,2,1_Pizza,,2,2_Pizza,3,4,2_Honey,5,6\n"
                               "2,4_Pizza,31,32,4_Pizza,33,34,4_Pizza,35,36,4_Pizza,37,38\n";
    std::string error;
    // Race 1 leaves its second order's minimum time empty, and that one cell fails the import
    // although the other lines are complete. The error names the column.
    EXPECT_FALSE(asset.FillWaveRushRaceDataListFromCSVs(orders, kRewardHeader, error));
    EXPECT_NE(error.find("Min Time Order 2"), std::string::npos) << error;
    EXPECT_TRUE(asset.waveRushRaceDataList.empty()) << "a failed import changes nothing";

    // The same text with the empty cell filled in. Race 2 comes first and has two lines, race 1
    // stands between them, so the table has two races with race 2 at index 0.
    const std::string fixed = std::string(kHeader) +
                              "\r\n"
                              "2, 1_Pizza ; 2_Pizza,3,5,2_Honey,8,12,1_Honey,15,20,3_Pizza,25,30\r\n"
                              "   \n"
                              "1,1_Honey,1,2,1_Pizza,1,2,2_Pizza,3,4,2_Honey,5,6\n"
                              "2,4_Pizza,31,32,4_Pizza,33,34,4_Pizza,35,36,4_Pizza,37,38\n";
    const std::string rewards = std::string(kRewardHeader) +
                                "\n2,1,Coin,50,Energy,x,,\n2,2,Coin,5,,,,\n9,1,Gem,9,,,,\n2,1,Coin,60,,,,\n1,3,Gem,1,,,,\n";
    ASSERT_TRUE(asset.FillWaveRushRaceDataListFromCSVs(fixed, rewards, error)) << error;
    ASSERT_EQ(asset.waveRushRaceDataList.size(), 2u);
    const WaveRushRaceData& two = asset.waveRushRaceDataList[0];
    // Race 2's two lines of four orders are joined in the order they stand, giving eight.
    ASSERT_EQ(two.orderDataList.size(), 8u);
    EXPECT_EQ(two.orderDataList[0].itemIds.size(), 2u);
    // The cell \" 1_Pizza ; 2_Pizza\" is split at the semicolon and the spaces around each id are
    // dropped.
    EXPECT_EQ(two.orderDataList[0].itemIds[1].stringId, "2_Pizza");
    EXPECT_EQ(two.orderDataList[0].customerType, Orvyn::CoreGame::CustomerType::WaveRushPlayer);
    EXPECT_EQ(two.orderDataList[0].rewardDatas.front().rewardId.stringId, "Leaf");
    EXPECT_TRUE(two.orderDataList[0].orderId.empty());
    // Index 4 is the first order of race 2's second line, whose times are 31 and 32; times and
    // orders share their index.
    EXPECT_EQ(two.botOrderCompleteTimeRange[4], (BotOrderTime{31.0f, 32.0f}));
    // A later line replaces an earlier one; a race the orders do not name and position 3 are ignored.
    ASSERT_EQ(two.firstRankRewardList.size(), 1u);
    // Race 2 has two lines for position 1. The later one, Coin 60, takes the place of both Coin 50
    // and the Energy reward.
    EXPECT_EQ(two.firstRankRewardList[0].quantity, 60);
    EXPECT_EQ(two.secondRankRewardList[0].quantity, 5);
    // Race 1's only reward line is for position 3, so its first-place list stays empty and the
    // import still succeeds.
    EXPECT_TRUE(asset.waveRushRaceDataList[1].firstRankRewardList.empty());
}

TEST(WaveRushTables, AQuantityThatIsNotWholeIsOne) {
    WaveRushEventDataSO asset;
    std::string error;
    ASSERT_TRUE(asset.FillWaveRushRaceDataListFromCSVs(
        std::string(kHeader) + "\n1,a,1,2,b,3,4,c,5,6,d,7,8\n", std::string(kRewardHeader) + "\n1,1,Energy,x,,,,\n",
        error));
    // Quantities are treated more mildly than the order times: \"x\" becomes 1 and the import goes
    // on, where a time that is not a number fails all of it.
    EXPECT_EQ(asset.waveRushRaceDataList[0].firstRankRewardList[0].quantity, 1);
}

TEST(WaveRushTables, TheShippedTablesRunEveryRaceOnTheScreensFourSteps) {
    Engine::DataAssets::Clear();
    WaveRushEventDataSO::RegisterType();
    const auto asset = Engine::DataAssets::Load<WaveRushEventDataSO>(WaveRushEventDataSO::kAddress);
    ASSERT_TRUE(asset);
    ASSERT_TRUE(asset->LoadRaceTables());
    EXPECT_EQ(asset->WhyNotPlayable(), std::nullopt);
    for (const WaveRushRaceData& race : asset->waveRushRaceDataList) {
        EXPECT_EQ(race.OrderCount(), 4);
        // The times are in minutes and raceDuration in hours, hence the factor 60: a duration of 1
        // allows 60 minutes. The value compared is the lower end of the last order's range.
        EXPECT_FALSE(race.firstRankRewardList.empty());
        // The bot finishes within the race's time, so a race is normally decided by a finish.
        EXPECT_LT(race.botOrderCompleteTimeRange.back().x, asset->raceDuration * 60.0f);
    }
    EXPECT_TRUE(Engine::Culture::ParseDate(asset->referenceDate).has_value());
    EXPECT_LT(asset->eventGap, asset->eventDuration);
    EXPECT_EQ(asset->unlockAtDay, 0);
}

// The last profile is never shown: index count - 1 shows the first.
TEST(WaveRushTables, BotProfilesBelowTheLastAreShown) {
    WaveRushEventDataSO asset;
    // Three ids but two names: the profile without a name is kept with an empty one. With a count
    // of 3, index 1 is the highest shown as itself, while 2 and -1 both give the first.
    asset.FillDatabotProfileDataDict({"a", "b", "c"}, {"Ann", "Bo"});
    EXPECT_EQ(asset.GetBotProfileData(1).name, "Bo");
    EXPECT_EQ(asset.GetBotProfileData(2).name, "Ann");
    EXPECT_EQ(asset.GetBotProfileData(-1).name, "Ann");
    EXPECT_EQ(asset.botProfileDataList[2].name, "");
}

// Init writes the chosen row into the asset the config points to, so these tests read most results
// from the asset and not from the config.
class WaveRushConfigTest : public WaveRushSceneTest {
protected:
    WaveRushConfig* config = nullptr;
    void MakeConfig() {
        BuildScene([&] {
            config = Engine::GameObject::Create("Config")->AddComponent<WaveRushConfig>();
            config->_waveRushEventDataSO = Engine::Ref<WaveRushEventDataSO>(asset.get());
        });
    }
};

TEST_F(WaveRushConfigTest, TheVariantsRowElseTheFirst) {
    MakeConfig();
    // The variant's key is spelled ABTestType in one row and aBTestType in the other, and both are
    // read. An unknown variant such as AB9 also falls back to the first row.
    config->Init(R"([{"ABTestType":"AB1","maxRacePerEvent":7,"eventDuration":24,"raceDuration":2,"isEnable":true},
                     {"aBTestType":"AB2","maxRacePerEvent":9,"eventDuration":12,"raceDuration":2,"isEnable":true}])");
    EXPECT_EQ(asset->maxRacePerEvent, 7) << "no row is CONTROL: the first applies";
    EXPECT_EQ(config->GetABTestType().size(), 3u);
    EXPECT_EQ(config->GetConfigData("AB2")->maxRacePerEvent, 9);
    EXPECT_EQ(config->GetConfigData("AB9")->maxRacePerEvent, 7);
    EXPECT_EQ(asset->eventGap, 24.0f) << "a key the row lacks keeps the asset's value";
    EXPECT_EQ(asset->waveRushRaceDataList.size(), 2u) << "the races stay the asset's own";
}

TEST_F(WaveRushConfigTest, BadValuesKeepTheAssetsOwn) {
    MakeConfig();
    Engine::LogCapture capture;
    // Six values are bad here: two durations, the gap, the race maximum, the unlock level and the
    // date. Each keeps the asset's value and warns, while announcementHour, which is good, is
    // still applied.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"eventDuration":0,"raceDuration":-1,"eventGap":-3,
                      "announcementHour":2,"maxRacePerEvent":0,"unlockLevel":"x","referenceDate":"soon"}])");
    EXPECT_EQ(asset->eventDuration, 48.0f);
    EXPECT_EQ(asset->raceDuration, 1.0f);
    EXPECT_EQ(asset->eventGap, 24.0f);
    EXPECT_EQ(asset->maxRacePerEvent, 3);
    EXPECT_EQ(asset->unlockLevel, 5);
    EXPECT_EQ(asset->announcementHour, 2.0f);
    EXPECT_EQ(asset->referenceDateTime(), Engine::DateTime::MinValue());
    EXPECT_GE(capture.Count(Engine::LogLevel::Warning), 6u);
    // Text that does not parse changes nothing, so the 2 from the row before stays.
    config->Init("not json");
    EXPECT_EQ(asset->announcementHour, 2.0f);
    capture.Clear();
    // Missing keys are not bad values and bring no warning. The capture is cleared first, or the
    // earlier warnings would be counted.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":false}])");
    EXPECT_FALSE(asset->isEnable);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0u) << "a row that only switches the event off";
}

class WaveRushRecordTest : public WaveRushSceneTest {};

TEST_F(WaveRushRecordTest, TheStateFileKeepsItsKeysInOrder) {
    Start();
    Join();
    const std::optional<std::string> file = SavedFile(WaveRushDataManager::kDataId);
    ASSERT_TRUE(file);
    std::size_t at = 0;
    for (const char* key :
         {"isEventEnded", "isEventAnnounced", "currentEventStartDate", "currentEventEndDate", "botplayerProfileIndex",
          "currentRaceIndex", "currentRaceCount", "currentEventData", "raceJoinedTime", "playerOrderCompletedCount",
          "botOrderCompletedCount", "playerLastOrderAnimationCompletedIndex", "botLastOrderAnimationCompletedIndex",
          "waveRushData", "playerRankOnCurrentRace", "minimumRemainingTimeToJoinEvent", "raceDuration",
          "maxRacePerEvent"}) {
        // Each search starts where the previous key was found, so a key that comes too early in
        // the file is missed and fails. The quotes keep a key from matching inside a longer one.
        const std::size_t found = file->find(std::string("\"") + key + "\"", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_NE(file->find("\"currentEventStartDate\":\"2027-03-01T00:00:00\""), std::string::npos) << *file;
    EXPECT_NE(file->find("\"x\":5"), std::string::npos);
}

TEST_F(WaveRushRecordTest, TheLegacyPreferenceIsImportedOnceAndBadValuesAreHeld) {
    // The text mixes good and bad values: a race index of -4, a served count of -2, a shown count
    // of 3 with nothing served, and a rank of 7. It must be stored before Start, which does the
    // import.
    Engine::PlayerPrefs::SetString(
        WaveRushDataManager::kLegacyPrefsKey,
        R"({"isEventEnded":false,"isEventAnnounced":true,"currentEventStartDate":"2027-03-01T00:00:00",)"
        R"("currentEventEndDate":"2027-03-03T00:00:00","botplayerProfileIndex":0,"currentRaceIndex":-4,)"
        R"("currentRaceCount":1,"currentEventData":{"raceJoinedTime":"0001-01-01T00:00:00",)"
        R"("playerOrderCompletedCount":-2,"botOrderCompletedCount":4,"playerLastOrderAnimationCompletedIndex":3,)"
        R"("botLastOrderAnimationCompletedIndex":4},"waveRushData":null,"playerRankOnCurrentRace":[1,7],)"
        R"("minimumRemainingTimeToJoinEvent":6,"raceDuration":1,"maxRacePerEvent":3})");
    Engine::PlayerPrefs::Save();
    Engine::LogCapture capture;
    Start();
    ASSERT_NE(handler->SavedData(), nullptr);
    const WaveRushEventSavedData& state = *handler->SavedData();
    EXPECT_EQ(state.currentRaceIndex, -1);
    EXPECT_EQ(state.currentEventData->playerOrderCompletedCount, 0);
    // The player's shown 3 comes down to 0 beside a served count held at 0, while the bot's shown
    // 4 stands beside its count of 4.
    EXPECT_EQ(state.currentEventData->playerLastOrderAnimationCompletedIndex, 0);
    EXPECT_EQ(state.currentEventData->botLastOrderAnimationCompletedIndex, 4);
    // The 7 is dropped, not turned into a valid rank, and the log names the field.
    EXPECT_EQ(state.playerRankOnCurrentRace, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(capture.Contains("playerRankOnCurrentRace"));
    // The import removes the old key and leaves a saved state in its place, so a later start has
    // nothing to import again.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(WaveRushDataManager::kLegacyPrefsKey));
    EXPECT_TRUE(Saved());
}

}  // namespace
