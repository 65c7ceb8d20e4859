// A returning player's session through the shipped scenes (the start to the map, which signs
// in to the cloud, a minute there, a pause and a quit), started as the executable starts it, on
// a data folder of the disk. The ids that sign the player in (the install id, which is the cloud sign-in id,
// and the cloud player and title ids) are then looked for in every file the session left in
// the data folder and beside it, its log file included, and in every line it logged: they are
// only in the records that must hold them, and the lines tell the player apart by the ids'
// pseudonyms.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/assets/pseudonymous_id.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/log_outputs.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "support/returning_player.h"
#include "support/shipped_game_on_disk.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

class IdentifiersKeptToTheirRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShippedGameOnDisk::ResetProcess();
        Engine::Audio::ResetForTesting().LoadTable(Engine::Audio::DefaultTableFile());
        Engine::LogOutputs::OpenFile(shipped.DataFolder() / "merge-zelkin.log");
    }
    void TearDown() override {
        Engine::LogOutputs::CloseFile();
        ShippedGameOnDisk::ResetProcess();
    }

    // Frames until `done`, noting the cloud ids as soon as the sign-in has saved them: a
    // player with no purchase and no linked account has the anonymous account deleted soon
    // after, and its ids cleared.
    template <class Condition>
    bool FramesUntil(Condition&& done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame) {
            ShippedGameOnDisk::Frame(kFrame);
            for (const char* key : {"CloudPlayerId", "PlayerTitleId"})
                if (cloudIds[key].empty()) cloudIds[key] = Engine::PlayerPrefs::GetString(key);
        }
        return done();
    }

    // Every file of the data folder and of the folders beside it named after it, by its path
    // from the data folder's parent.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        const fs::path data = shipped.DataFolder();
        for (const auto& top : fs::directory_iterator(data.parent_path())) {
            const std::string name = top.path().filename().string();
            if (name != data.filename().string() && !name.starts_with(data.filename().string() + ".")) continue;
            for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                files[fs::relative(entry.path(), data.parent_path()).string()] =
                    std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return files;
    }

    ShippedGameOnDisk shipped;
    std::map<std::string, std::string> cloudIds;
};

TEST_F(IdentifiersKeptToTheirRecordsTest, TheSignInIdsAreOnlyInTheirRecordsAndNeverInALogLineOrAnAnalyticsFile) {
    ASSERT_TRUE(ReturningPlayer::Save(41, ReturningPlayer::FullBoardCells(), {.coins = 3000, .gems = 120}));
    Engine::PlayerPrefs::Reload();
    Engine::LogCapture log;
    shipped.Start();
    ASSERT_TRUE(FramesUntil([&] { return shipped.Arrived(); }, 30.0));
    // A minute and more cuts the SDK's N-second record, whose s29 tells players apart.
    FramesUntil([] { return false; }, 70.0);
    Engine::SendApplicationPause(true);
    FramesUntil([] { return false; }, 1.0);
    Engine::SendApplicationPause(false);
    FramesUntil([] { return false; }, 1.0);
    Engine::SendApplicationQuit();

    const std::map<std::string, std::string> ids = {
        {"install id", Platform::Services::Phone()->DeviceUniqueId()},
        {"cloud player id", cloudIds["CloudPlayerId"]},
        {"cloud title id", cloudIds["PlayerTitleId"]},
    };
    ShippedGameOnDisk::ResetProcess();
    Engine::LogOutputs::CloseFile();

    const std::string data = shipped.DataFolder().filename().string();
    // The records that may hold them: the install id's own file, the sign-in record of the
    // preferences, and the cloud's accounts (the anonymous account is deleted again here, so
    // the cloud ids may be in none).
    auto mayHold = [&](const std::string& path, const std::string& what) {
        if (path.starts_with(data + "/cloud_accounts/")) return true;
        if (what == "install id") return path == data + "/install_id";
        return path == data + "/PlayerPrefs.json";
    };
    const auto files = Files();
    ASSERT_TRUE(files.contains(data + "/merge-zelkin.log"));
    ASSERT_TRUE(files.contains(data + "/analytics/crash_reporter.jsonl"));
    for (const auto& [what, id] : ids) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(id.empty()) << "the session signed in";
        std::set<std::string> holders;
        for (const auto& [path, bytes] : files)
            if (bytes.find(id) != std::string::npos) holders.insert(path);
        for (const std::string& path : holders) EXPECT_TRUE(mayHold(path, what)) << path;
        if (what == "install id") {
            EXPECT_TRUE(holders.contains(data + "/install_id"));
        }
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(id), std::string::npos) << entry.message;
    }
    // Where a line or a record tells players apart, the pseudonym stands for the id.
    // The log file keeps every line, whatever level the developer settings let through.
    const std::string& logFile = files.at(data + "/merge-zelkin.log");
    EXPECT_NE(logFile.find("LoginWithCustomId " + Engine::PseudonymousId(ids.at("cloud player id"))), std::string::npos);
    EXPECT_NE(files.at(data + "/analytics/crash_reporter.jsonl").find(Engine::PseudonymousId(ids.at("install id"))),
              std::string::npos);
    EXPECT_TRUE(std::regex_search(logFile, std::regex("tsNSec_event_s29 = [0-9]+_[0-9]+_" +
                                                      Engine::PseudonymousId(ids.at("install id")) + "\n")));
}

}  // namespace
