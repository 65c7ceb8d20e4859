// The food truck race's data: the bots' scripted pace, the remote rows (variants, weekday names,
// bad values), and the saved record with its legacy import and its repairs.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/food_truck/food_truck_bot_data.h"
#include "features/food_truck/food_truck_data_manager.h"
#include "features/food_truck/food_truck_event_config.h"
#include "features/food_truck/food_truck_event_so.h"
#include "foundation/component/framework_state.h"
#include "foundation/remote_config/ab_test.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::Events::FoodTruckEvent;
using Orvyn::Persistence::GameDataStorage;

TEST(FoodTruckBotPace, EveryDueStepDrawsAndTheLastDrawStands) {
    struct Case {
        const char* what;
        std::vector<BotBehaviour> steps;
        int currentSec;
        int currentScore;
        // The second of the racer's last rise, or -1 before there was one. A step is due when it
        // lies after this second and no later than currentSec, so -1 lets a step at second 0
        // count, while a step at 60 is spent once the last rise is at 60.
        int lastUpdated;
        std::vector<int> draws;
        // The lower bound each draw was asked from.
        std::vector<int> lows;
        int expected;
    };
    // In the second case both steps lie in the span from -1 to 150. The first asks from 1 and gets
    // 3, the second asks from 10 and gets 14, and 14 is the result. In the third the step's
    // minimum of 1 gives way to the score of 30, so a draw can't take the bot backwards.
    const Case cases[] = {
        {"a step at second 0 draws at the race's first update", {{0, 2, 9}}, 0, 0, -1, {5}, {2}, 5},
        {"steps at 60 and 120, first updated at 150: two draws, the 120 s one stands",
         {{60, 1, 5}, {120, 10, 20}},
         150,
         0,
         -1,
         {3, 14},
         {1, 10},
         14},
        {"a minimum below the score draws from the score up", {{60, 1, 50}}, 90, 30, -1, {31}, {30}, 31},
        {"no step due since the last rise: the score stays, nothing drawn", {{60, 1, 50}}, 500, 12, 60, {}, {}, 12},
        {"before the first step: the score stays", {{60, 1, 50}}, 59, 0, -1, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FoodTruckBotData bot{PlayerID::Bot1, c.steps};
        // Records the asked lower bounds while handing out the scripted draws.
        struct Recording : Engine::RandomSource {
            std::vector<int> draws;
            std::vector<int> lows;
            // Takes the next scripted draw and holds it within the asked bounds, the upper one
            // included. The list must hold a draw for each step that is due, because front() on an
            // empty vector is undefined.
            int Range(int low, int high) override {
                lows.push_back(low);
                const int draw = draws.front();
                draws.erase(draws.begin());
                return std::min(std::max(draw, low), high);
            }
            float Range(float low, float) override { return low; }
            float Value() override { return 0.0f; }
        } random;
        random.draws = c.draws;
        EXPECT_EQ(bot.GetExpectedScore(c.currentSec, c.currentScore, c.lastUpdated, random), c.expected);
        // Comparing the whole list checks how many draws were made and in which order, besides
        // their bounds. Where no step is due, the list must stay empty.
        EXPECT_EQ(random.lows, c.lows);
    }
}

TEST(FoodTruckBotPace, ADrawEqualToTheScoreKeepsTheStepDue) {
    // The last argument is the starting score, so the first update below offers the racer the 7 it
    // already has.
    PlayerRaceData racer(PlayerID::Bot1, "Ava", 1, 7);
    racer.LastUpdatedTimeInSec = 10;
    racer.UpdatePlayerScoreWithTime(7, 90);
    // The time moves only with a rise. Had the equal score moved it to 90, a bot step between 10
    // and 90 would no longer lie after the last update and could not draw again.
    EXPECT_EQ(racer.LastUpdatedTimeInSec, 10);
    racer.UpdatePlayerScoreWithTime(8, 90);
    EXPECT_EQ(racer.playerScore, 8);
    EXPECT_EQ(racer.LastUpdatedTimeInSec, 90);
}

TEST(FoodTruckRaces, TheRaceAfterTheLastIsNone) {
    FoodTruckEventSO asset;
    // Two races take the indexes 0 and 1, so 2 is the first index past the end.
    asset.raceDataList.resize(2);
    EXPECT_NE(asset.GetRaceDataByRaceIndex(1), nullptr);
    EXPECT_EQ(asset.GetRaceDataByRaceIndex(2), nullptr);
    EXPECT_EQ(asset.GetRaceDataByRaceIndex(-1), nullptr);
}

class FoodTruckConfigTest : public EngineTest {
protected:
    // Holds the outcome of each test: the config writes the row it picks into this asset, and the
    // tests read the schedule back from here.
    FoodTruckEventSO asset;

    void SetUp() override {
        EngineTest::SetUp();
        // The authored window is enabled at level 4 and starts on day 2, Tuesday, for 144 hours.
        // These values differ from the remote rows, so a test can tell which of the two is in
        // force.
        asset.eventActivateData = Orvyn::Foundation::EventActivateData{true, 4, 2, 0.0f, 144.0f};
        asset.announcementHour = 24;
    }
    FoodTruckEventConfig* Config() {
        auto* object = Engine::GameObject::Create("FoodTruckEventConfig");
        auto* config = object->AddComponent<FoodTruckEventConfig>();
        // Set before Init, which writes through this reference. The asset remains a member of the
        // fixture, so it has to outlive the component's use of it.
        config->_foodTruckEventSO = Engine::Ref<FoodTruckEventSO>(&asset);
        return config;
    }
};

TEST_F(FoodTruckConfigTest, TheVariantsAreNoneThenEveryRowAndTheFirstRowOfTheVariantApplies) {
    FoodTruckEventConfig* config = Config();
    // The third row spells its key in lower case and is still read as a CONTROL row. Its level of
    // 99 would show up in the asset if a later row of the same variant won.
    config->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"unlockLevel":7,"startDay":"friday","startOffset":18,
                      "duration":72,"announcementHour":12},
                     {"ABTestType":"AB1","isEnable":false},
                     {"abtesttype":"CONTROL","isEnable":true,"unlockLevel":99,"startDay":1,"startOffset":0,"duration":1}])");
    std::vector<std::string> variants;
    for (const auto& id : config->GetABTestType()) variants.push_back(id.stringId);
    // The list follows the rows one for one, so CONTROL appears twice, behind a leading "None"
    // that comes from no row.
    EXPECT_EQ(variants, (std::vector<std::string>{"None", "CONTROL", "AB1", "CONTROL"}));
    // Without a handler the player's variant is CONTROL: its first row, the weekday by name.
    EXPECT_TRUE(asset.eventActivateData.isEnable);
    EXPECT_EQ(asset.eventActivateData.unlockLevel, 7);
    // The lower-case "friday" reads as 5, with Sunday as day 0.
    EXPECT_EQ(asset.eventActivateData.startDay, 5);
    EXPECT_FLOAT_EQ(asset.eventActivateData.startOffset, 18.0f);
    EXPECT_FLOAT_EQ(asset.eventActivateData.duration, 72.0f);
    EXPECT_EQ(asset.announcementHour, 12);
    ASSERT_NE(config->GetConfigData("AB1"), nullptr);
    // The variant's value is matched by exact case, unlike the key that names it.
    EXPECT_EQ(config->GetConfigData("ab1"), nullptr);
}

TEST_F(FoodTruckConfigTest, BadRowsCostOnlyThemselves) {
    struct Case {
        const char* what;
        const char* value;
        bool enabled;
        std::int32_t startDay;
        std::int32_t announcementHour;
        const char* warning;
    };
    // A row that is found replaces the authored values even when its weekday is bad. "Someday"
    // leaves the authored day 2 in place but disables the event, and the announcementHour missing
    // from that row becomes 0 instead of staying 24. A numeric 9 is stored as it came, with the
    // event disabled.
    const Case cases[] = {
        {"a value that does not parse keeps the authored window", "not json", true, 2, 24,
         "FoodTruckEventConfig: the remote value does not parse"},
        {"no row for the player's variant keeps it too", R"([{"ABTestType":"AB9","isEnable":false}])", true, 2, 24,
         "holds no row for the player's variant"},
        {"a weekday name that is none switches the event off",
         R"([{"ABTestType":"CONTROL","isEnable":true,"startDay":"Someday","startOffset":0,"duration":24}])", false, 2,
         0, "FoodTruckEventConfig: the schedule's startDay does not read"},
        {"a weekday past Saturday switches it off",
         R"([{"ABTestType":"CONTROL","isEnable":true,"startDay":9,"startOffset":0,"duration":24}])", false, 9, 0,
         "startDay is 9"},
        {"a negative announcement lead announces at the start",
         R"([{"ABTestType":"CONTROL","isEnable":true,"startDay":"Monday","startOffset":0,"duration":24,"announcementHour":-3}])",
         true, 1, 0, "announcementHour is -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The asset is shared by all the cases, so the authored values are put back first.
        // Otherwise a case that expects them kept would see what the case before it wrote.
        asset.eventActivateData = Orvyn::Foundation::EventActivateData{true, 4, 2, 0.0f, 144.0f};
        asset.announcementHour = 24;
        // A new capture for each case, opened before Init, so that a warning from an earlier case
        // can't satisfy this one.
        Engine::LogCapture log;
        FoodTruckEventConfig* config = Config();
        config->Init(c.value);
        EXPECT_EQ(asset.eventActivateData.isEnable, c.enabled);
        EXPECT_EQ(asset.eventActivateData.startDay, c.startDay);
        EXPECT_EQ(asset.announcementHour, c.announcementHour);
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    }
}

class FoodTruckRecordTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;
    // Belongs to the game object made in Open. The pointer is good only until the next NewProcess,
    // so tests fetch the player data again after reopening.
    FoodTruckDataManager* store = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands in for quitting and restarting the game. The preferences are saved first so that a
    // legacy key a test has just set reaches the next run; then the engine, the framework and the
    // storage drop their static state.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    // A new run on the same data folder.
    void Open() {
        NewProcess();
        store = Engine::GameObject::Create(FoodTruckDataManager::kDataId)->AddComponent<FoodTruckDataManager>();
    }
    // Pending saves are flushed first, so the text is what the store last wrote. An empty optional
    // means there was no file to read.
    static std::optional<std::string> FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(FoodTruckDataManager::kDataId));
    }
    // Saves under the id the store itself uses, so the next Open finds the text as its own record.
    static void WriteFile(const std::string& text) {
        GameDataStorage::SaveData(FoodTruckDataManager::kDataId, text);
        GameDataStorage::Flush();
    }
};

TEST_F(FoodTruckRecordTest, TheLegacyRecordIsImportedOnceAndAnUnreadableOneStays) {
    Engine::PlayerPrefs::SetString(FoodTruckDataManager::kLegacyPrefsKey,
                                   R"({"eventStartTime":"2027-03-01T10:00:00","CurrentRaceIndex":1,"isEventStart":true})");
    Open();
    ASSERT_NE(store->GetPlayerData(), nullptr);
    EXPECT_EQ(store->GetPlayerData()->CurrentRaceIndex, 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(FoodTruckDataManager::kLegacyPrefsKey));
    // The record now lives in its file and the key is gone, so a later run has nothing left to
    // import.
    ASSERT_TRUE(FileText());

    // The import above left a file behind. Removing it leaves the second run with the legacy key
    // as its single source.
    std::filesystem::remove(GameDataStorage::GetFilePath(FoodTruckDataManager::kDataId));
    Engine::PlayerPrefs::SetString(FoodTruckDataManager::kLegacyPrefsKey, "{not a record");
    Engine::LogCapture log;
    Open();
    EXPECT_EQ(store->GetPlayerData(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to deserialize FoodTruck data"));
    // A failed import neither deletes the key nor writes a file, so the old text is still there to
    // be read by another run.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(FoodTruckDataManager::kLegacyPrefsKey));
    EXPECT_FALSE(FileText());
}

TEST_F(FoodTruckRecordTest, TheFileKeepsItsKeysInOrderAndNoRecordIsTheJsonNull) {
    Open();
    FoodTruckEventPlayerData record;
    // Avatar 0 and score 3. The time of the last rise isn't passed and shows up below as its
    // default of -1.
    record.playerRaceDataList.emplace_back(PlayerID::You, "You", 0, 3);
    record.playerNamesByRank = {PlayerID::You};
    record.RaceStartTime = Engine::DateTime(2027, 3, 1, 12, 0, 0);
    ASSERT_TRUE(store->SetPlayerData(record));
    // Players are written as numbers, so You is 0 in both lists, and dates never set are written
    // as the minimum date.
    EXPECT_EQ(*FileText(),
              R"({"eventStartTime":"0001-01-01T00:00:00","CurrentRaceIndex":0,"RaceStartTime":"2027-03-01T12:00:00",)"
              R"("remainToAddScore":0,"IsEventAnnounced":false,"isEventStart":false,"isEventEnd":false,)"
              R"("playerNamesByRank":[0],"playerRaceDataList":[{"playerID":0,"playerName":"You","avatarIndex":0,)"
              R"("LastUpdatedTimeInSec":-1,"playerScore":3}]})");
    store->ClearPlayerData();
    // Clearing keeps the file and replaces its content, which is why the text can be dereferenced
    // here.
    EXPECT_EQ(*FileText(), "null");
}

TEST_F(FoodTruckRecordTest, ARecordOutOfRangeIsRepairedFieldByField) {
    struct Case {
        const char* what;
        const char* text;
        // The field that the repair's log has to name.
        const char* field;
        std::function<void(const FoodTruckEventPlayerData&)> check;
    };
    // A valid race to build on: the player, id 0, comes first, followed by the bots 1 to 3.
    const std::string race =
        R"("RaceStartTime":"2027-03-01T12:00:00","playerRaceDataList":[{"playerID":0,"playerScore":4},)"
        R"({"playerID":1,"playerScore":9},{"playerID":2,"playerScore":9},{"playerID":3,"playerScore":9}])";
    // Read from the left: 1 is kept, the second 1 is a repeat, 2 is kept, 4 is no racer, and 3
    // takes the third place. The closing 0 is a real racer but comes too late, which leaves 1, 2,
    // 3.
    const std::string places = R"({"CurrentRaceIndex":1,)" + race + R"(,"playerNamesByRank":[1,1,2,4,3,0]})";
    const std::string noPlayer =
        R"({"CurrentRaceIndex":1,"remainToAddScore":6,"RaceStartTime":"2027-03-01T12:00:00",)"
        R"("playerRaceDataList":[{"playerID":1},{"playerID":1}]})";
    // The cases hold bare pointers into the strings above, so those must be named variables that
    // live as long as the array.
    const Case cases[] = {
        {"a negative race index and pending score start at 0", R"({"CurrentRaceIndex":-2,"remainToAddScore":-9})",
         "CurrentRaceIndex",
         [](const FoodTruckEventPlayerData& r) {
             EXPECT_EQ(r.CurrentRaceIndex, 0);
             EXPECT_EQ(r.remainToAddScore, 0);
         }},
        {"places repeated, of no racer or past the third are cut", places.c_str(), "playerNamesByRank",
         [](const FoodTruckEventPlayerData& r) {
             EXPECT_EQ(r.playerNamesByRank, (std::vector<PlayerID>{PlayerID::Bot1, PlayerID::Bot2, PlayerID::Bot3}));
             EXPECT_EQ(r.CurrentRaceIndex, 1);
         }},
        {"racers without the player first drop the race, keeping the window's progress", noPlayer.c_str(),
         "playerRaceDataList",
         [](const FoodTruckEventPlayerData& r) {
             // Dropping the race clears its start time and its racers together. The race index of
             // 1 and the pending score of 6 belong to the event window and survive.
             EXPECT_EQ(r.RaceStartTime, Engine::DateTime::MinValue());
             EXPECT_TRUE(r.playerRaceDataList.empty());
             EXPECT_EQ(r.CurrentRaceIndex, 1);
             EXPECT_EQ(r.remainToAddScore, 6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the previous case's run before the file is rewritten, so the text below is saved
        // with no earlier store still alive.
        NewProcess();
        WriteFile(c.text);
        Engine::LogCapture log;
        Open();
        // Even a damaged record has to load as a record, since the repairs work field by field,
        // and the check below dereferences it.
        ASSERT_NE(store->GetPlayerData(), nullptr);
        c.check(*store->GetPlayerData());
        EXPECT_TRUE(log.Contains(std::string("FoodTruckDataManager")) && log.Contains(c.field)) << c.field;
    }
}

}  // namespace
