/*
 * Boots the game's scenes over a data folder that holds only a preferences file in the old layout,
 * then checks where the player's progress ended up. The test writes that file, boots, and compares
 * the live managers, the new record files and the preference keys with what was written. It then
 * spends some coins, ends the process and boots again, so that a repeated import would show as a
 * wrong balance or a log line. The preferences have to be in place before the first boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/shipped_game/boot_scene.h"

using namespace BootScene;
using Orvyn::Persistence::CoreGamePlayDataManager;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::MainDataManager;

namespace {

// A player of the older version upgrading: the data folder holds nothing but the preferences
// file that version wrote, its records nested as JSON texts.
class LegacyUpgradeSceneTest : public BootTest {
protected:
    // Turns a record into a string value. Used at each level, it gives text inside text: a board
    // cell lies inside the board, the board inside the game play record, and that inside the sync
    // text.
    static std::string Text(const Engine::JsonDetail::Json& json) { return json.dump(); }

    static void WriteLegacyPreferences() {
        // Three cells, of which "10" is null: a cell that exists but holds no item. It has to
        // survive the import, which is why the size checked later is 3 and not 2.
        const Engine::JsonDetail::Json board{{"3", Text({{"itemType", 2}, {"data", R"({"itemId":"Gen_1"})"}})},
                                             {"7", Text({{"itemType", 1}, {"data", R"({"itemId":"Cake_3"})"}})},
                                             {"10", nullptr}};
        const Engine::JsonDetail::Json gamePlay{
            {"Core",
             {{"levelData", Text({{"levelNo", 8}, {"servedOrderIdList", {"L8_O1"}}})}, {"BoardData", Text(board)}}}};
        // The coin amount is a string and the gem amount a number; both forms must be read, as
        // 1234 and 40.
        const Engine::JsonDetail::Json sync{
            {MainDataManager::LegacyGamePlayDataManagerId, Text(gamePlay)},
            {MainDataManager::RewardDataManagerId, Text({{"Currency", Text({{"Coin", "1234"}, {"Gem", 40}})}})}};
        const Engine::JsonDetail::Json prefs{
            {"version", 1},
            {"entries",
             {{{"key", MainDataManager::SyncDataKey}, {"type", "string"}, {"value", Text(sync)}},
              {{"key", MainDataManager::NotSyncDataKey}, {"type", "string"}, {"value", "{}"}}}}};
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before the reload on the next line.
        std::ofstream(Engine::DataPath::Persistent() / Engine::Preferences::kFileName) << prefs.dump();
        Engine::PlayerPrefs::Reload();
    }

    // Returns a visible marker when there is no file, so a failed search prints "<no file>"
    // instead of an empty text.
    static std::string SavedFile(const char* id) {
        const std::optional<std::string> text = GameDataStorage::LoadData(id);
        return text.value_or("<no file>");
    }
};

TEST_F(LegacyUpgradeSceneTest, TheShippedScenesImportTheBoardLevelAndCoinsOnce) {
    WriteLegacyPreferences();
    // Starts before the boot so that messages logged during the import are captured.
    Engine::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));

    EXPECT_FALSE(log.Contains("Failed to migrate"));
    EXPECT_EQ(game->CurrentCoreGameLevel(), 8);
    auto* core = game->FindOne<CoreGamePlayDataManager>();
    auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(core, nullptr);
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(core->GetBoardData().has_value());
    EXPECT_EQ(core->GetBoardData()->size(), 3u);
    ASSERT_TRUE(core->GetBoardData()->at(7).has_value());
    // The cell's data is passed on as the same text, not parsed and written anew.
    EXPECT_EQ(core->GetBoardData()->at(7)->data, R"({"itemId":"Cake_3"})");
    EXPECT_EQ(rewards->GetRewardValue("Coin"), 1234);
    EXPECT_EQ(rewards->GetRewardValue("Gem"), 40);

    // The records reached their own files and the legacy keys are gone.
    const std::string coreFile = SavedFile(CoreGamePlayDataManager::DataId);
    EXPECT_NE(coreFile.find(R"("levelNo":8)"), std::string::npos) << coreFile;
    EXPECT_NE(coreFile.find("Gen_1"), std::string::npos) << coreFile;
    EXPECT_NE(coreFile.find("Cake_3"), std::string::npos) << coreFile;
    const std::string rewardFile = SavedFile(MainDataManager::RewardDataManagerId);
    // Stored as a number now, although the old record held the string "1234".
    EXPECT_NE(rewardFile.find(R"("Coin":1234)"), std::string::npos) << rewardFile;
    // With the keys gone, a later start finds no old data in the preferences to import.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MainDataManager::SyncDataKey));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MainDataManager::NotSyncDataKey));
    auto* keeper = game->FindOne<Orvyn::Persistence::PlayerGameDataManager>();
    ASSERT_NE(keeper, nullptr);
    // The board was handed over to its new owner, so nothing is left waiting under the core id.
    EXPECT_FALSE(keeper->HasLegacyGameData(Orvyn::Persistence::PlayerGameDataManager::CoreGameId));

    // The player plays on: the next start reads the files and imports nothing again.
    rewards->SubtractRewardValue("Coin", 234, false);
    EndProcess();
    Engine::LogCapture second;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_FALSE(second.Contains("migrate"));
    EXPECT_FALSE(second.Contains("legacy data"));
    EXPECT_EQ(game->CurrentCoreGameLevel(), 8);
    // The managers are looked up again because the earlier pointers belong to the scene that ended
    // with the first process.
    rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetRewardValue("Coin"), 1000);
    core = game->FindOne<CoreGamePlayDataManager>();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->GetBoardData().has_value());
    EXPECT_EQ(core->GetBoardData()->size(), 3u);
}

}  // namespace
