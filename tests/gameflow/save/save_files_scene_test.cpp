// The shipped scenes over one data folder, started more than once: what a start writes, and
// what it does with files it cannot take as they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "engine/prefs/preferences.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/sdk_bridge_reset.h"
#include "support/shipped_game/boot_scene.h"

using namespace BootScene;
namespace fs = std::filesystem;
using Orvyn::Persistence::CoreGamePlayDataManager;
using Orvyn::Persistence::GameDataStorage;
using Orvyn::Persistence::MainDataManager;
using Orvyn::Persistence::RewardDataManager;

namespace {

class SaveFilesSceneTest : public BootTest {
protected:
    void StartToTheEnd() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    }

    static fs::path Persistent() { return Engine::DataPath::Persistent(); }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Every kept-aside file below the data folder.
    static std::vector<std::string> KeptAside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(Persistent())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt") != std::string::npos) names.push_back(entry.path().lexically_relative(Persistent()).string());
        }
        return names;
    }

    // The preferences text with the start of the same day counted: both session counters one up.
    static Engine::JsonDetail::Json StartCountedOnce(const std::string& text) {
        Engine::JsonDetail::Json prefs = Engine::JsonDetail::Json::parse(text, nullptr, false);
        if (prefs.is_discarded() || !prefs.contains("entries")) return "unreadable preferences: " + text;
        for (auto& entry : prefs["entries"])
            if (entry["key"] == "PlayerSessionCount" || entry["key"] == "PlayerDaySessionCount")
                entry["value"] = entry["value"].get<int>() + 1;
        return prefs;
    }

    static std::string Deep(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
};

// A player who has bought something keeps the cloud account of the first start, so the
// second start signs in to it and uploads what it already holds: no file is written but the
// preferences, which count the start. (One who has neither bought nor signed in gets a new
// anonymous account at each start, deleted again.)
TEST_F(SaveFilesSceneTest, AReturningPlayersStartWritesNoFile) {
    ASSERT_TRUE(GameDataStorage::SaveData(
        MainDataManager::VersionDataManagerId,
        std::string(R"({"lastBuildVersion":12,"totalIapPurchaseNumber":1,"totalRewardedAdWatch":0,"totalAdRevenue":0.0})")));
    UseAPromptSdk();
    StartToTheEnd();
    // The in-house SDK's identity is stored within 5 s of the start, as in any real session.
    (void)StepUntil([] { return false; }, 6.0);
    EndProcess();
    // The first start adds the records of the tutorials the player has not met (after the sign-in
    // uploaded the cloud copy); the next start's upload takes them along.
    UseAPromptSdk();
    StartToTheEnd();
    EndProcess();
    struct Seen {
        std::string text;
        fs::file_time_type written;
    };
    std::map<fs::path, Seen> before;
    for (const auto& entry : fs::recursive_directory_iterator(Persistent()))
        if (entry.is_regular_file())
            before[entry.path()] = {Engine::Files::ReadAllText(entry.path()).value_or(""), entry.last_write_time()};
    ASSERT_GE(before.size(), 10u);
    const std::size_t writesBefore = Engine::Files::WritesMadeForTesting();

    Engine::LogCapture log;
    UseAPromptSdk();
    StartToTheEnd();
    // A few seconds more: the upload at sign-in waits a second before each batch.
    (void)StepUntil([] { return false; }, 5.0);

    for (const auto& [file, seen] : before) {
        SCOPED_TRACE(file.lexically_relative(Persistent()).string());
        ASSERT_TRUE(fs::exists(file));
        // The analytics event log is appended to: each start is an event of its own.
        if (file.parent_path().filename() == "analytics") continue;
        if (file.filename() == Engine::Preferences::kFileName) {
            EXPECT_EQ(Engine::JsonDetail::Json::parse(Engine::Files::ReadAllText(file).value_or(""), nullptr, false),
                      StartCountedOnce(seen.text));
            continue;
        }
        EXPECT_EQ(Engine::Files::ReadAllText(file).value_or(""), seen.text);
        EXPECT_EQ(fs::last_write_time(file), seen.written);
    }
    EXPECT_EQ(Engine::Files::WritesMadeForTesting(), writesBefore + 1) << "the preferences alone";
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_FALSE(log.Contains("did not fit"));
}

// Files nested a hundred thousand deep: each is refused as unreadable and kept aside, and the
// start goes on to the map screen.
TEST_F(SaveFilesSceneTest, DeeplyNestedFilesAreKeptAsideAndTheStartGoesOn) {
    StartToTheEnd();
    const std::string deep = Deep(100000);
    const struct {
        fs::path file;
        std::string text;
    } cases[] = {
        {fs::path("GameData") / "CoreGamePlayDataManager.json", R"({"storageData":)" + deep + "}"},
        {fs::path("GameData") / "RewardDataManager.json", R"({"sync":{"Currency":)" + deep + R"(},"nonSync":{}})"},
        {Engine::Preferences::kFileName, R"({"version":1,"entries":)" + deep + "}"},
        {"notifications.json", R"({"nextId":1,"channels":)" + deep + "}"},
        {fs::path("cloud_accounts") / "index.json", R"({"customIds":)" + deep + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        EndProcess();
        Write(Persistent() / c.file, c.text);
        StartToTheEnd();
        // Each is kept aside once (the cloud index is then rebuilt from the player files).
        EXPECT_EQ(KeptAside().size(), 1u);
        if (c.file.parent_path() == "GameData") {
            const std::optional<std::string> now = Engine::Files::ReadAllText(Persistent() / c.file);
            ASSERT_TRUE(now.has_value());
            EXPECT_LT(now->size(), 100000u) << "the defaults were written";
        }
        for (const std::string& name : KeptAside()) fs::remove(Persistent() / name);
    }
}

// A record that reads but holds values that do not fit: the repaired record is written and the
// original is kept beside it, with one log line.
TEST_F(SaveFilesSceneTest, ARewardRecordWithValuesThatDoNotFitIsKeptAsideBeforeItIsRepaired) {
    StartToTheEnd();
    const fs::path file = Persistent() / "GameData" / "RewardDataManager.json";
    for (const char* coin : {"2147483648", R"("9999")", "{}", "[]", "null"}) {
        SCOPED_TRACE(coin);
        EndProcess();
        const std::string original = std::string(R"({"sync":{"Currency":{"Coin":)") + coin + R"(,"Gem":40}},"nonSync":{}})";
        Write(file, original);
        Engine::LogCapture log;
        StartToTheEnd();
        const std::vector<std::string> kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Engine::Files::ReadAllText(Persistent() / kept[0]), original);
        long lines = 0;
        for (const auto& entry : log.Entries()) lines += entry.message.find("held values that did not fit") != std::string::npos;
        EXPECT_EQ(lines, 1);
        auto* rewards = game->FindOne<RewardDataManager>();
        ASSERT_NE(rewards, nullptr);
        EXPECT_EQ(rewards->GetRewardValue("Gem"), 40);
        fs::remove(Persistent() / kept[0]);
    }
}

}  // namespace
