/*
 * Follows remote level content from the SDK's push through the client's cache to the level handed
 * to the game, and across a restart through the preferences. A pushed text holds records parted by
 * ^, each with a number, the level data, asset names parted by : and an optional restart flag.
 * Content starts switched off, and a pushed level or the SDK's user status message switches it on;
 * until then the cache is neither handed out nor filled by requests. Saving happens on the main
 * thread, so tests look at the preferences after Deliver.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/preferences.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/clients/ts_sdk_main_content.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::LogLevel;
using Engine::PlayerPrefs;

class MainContentTest : public ClientTest {
protected:
    static constexpr const char* kFolder = "/data/sdk/assets";

    TsSdkMainContent& Content() { return TsSdkMainContent::Instance(); }

    // A device on which the SDK already downloaded into its folder.
    void StartWithFolder() {
        // Stored before Start so that the bridge comes up with the folder already known; asset
        // names are handed out as paths under it.
        PlayerPrefs::SetString(TsSdkMainContent::kPathKey, kFolder);
        Start();
    }
    // Includes Deliver, so the cache is also saved on return. A test that needs the moment before
    // the save calls FromSdk itself.
    void Push(const std::string& levels) {
        FromSdk("sendMainContentLevelAsString", {levels});
        Deliver();
    }
    std::vector<int> CachedNumbers() {
        std::vector<int> numbers;
        for (const auto& level : Content().CachedLevels()) numbers.push_back(level.LevelNumber);
        return numbers;
    }
    static std::string InFolder(const char* name) { return (std::filesystem::path(kFolder) / name).string(); }
};

TEST_F(MainContentTest, APushedLevelIsHandedOutWithItsAssetsAndItsRestartFlagOnce) {
    StartWithFolder();
    EXPECT_FALSE(Content().isMainContentInfraOnFromSDK());
    Push("5|L5|a.png:b.png|true");
    EXPECT_TRUE(Content().isMainContentInfraOnFromSDK()) << "a pushed level switches remote content on";

    auto first = Content().GetLevelData(5, 5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->LevelData, "L5");
    EXPECT_EQ(first->LevelAssets, (std::vector<std::string>{InFolder("a.png"), InFolder("b.png")}));
    // Handing the level out uses up the flag: the second request gets the same level with the flag
    // down.
    EXPECT_TRUE(first->RestartNow);
    auto second = Content().GetLevelData(5, 5);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->RestartNow);

    // Changed content under the same level asks for a restart whatever the flag says; the
    // same content with a false flag clears it.
    Push("5|L5 changed|a.png:b.png|false");
    EXPECT_TRUE(Content().GetLevelData(5, 5)->RestartNow);
    Push("5|L5 changed|a.png:b.png|TRUE ");
    // Nothing is handed out between these two pushes, so a flag raised by the first can be cleared
    // only by the second and not by a request.
    Push("5|L5 changed|a.png:b.png|false");
    EXPECT_FALSE(Content().GetLevelData(5, 5)->RestartNow);
    // The requests above were answered from the cache, so the SDK was never asked for the level.
    EXPECT_TRUE(CallsOf("MainContent.fetchLevelData").empty());
}

TEST_F(MainContentTest, AssetNamesThatWouldLeaveTheFolderAreDroppedAndTheLevelKept) {
    StartWithFolder();
    // Three of the seven names lead out: ../../prefs.json, the absolute /etc/passwd, and
    // sub/../../d.png, which enters one folder and climbs two. The dots in e..png are part of a
    // name and no step upwards. The record has no fourth field and is still taken.
    Push("6|L6|a.png::../../prefs.json:/etc/passwd:sub/c.png:sub/../../d.png:e..png");
    // Cleared after the push, so the errors counted below come from handing the level out.
    log->Clear();
    auto level = Content().GetLevelData(6, 6);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LevelData, "L6");
    EXPECT_EQ(level->LevelAssets, (std::vector<std::string>{InFolder("a.png"), InFolder("sub/c.png"), InFolder("e..png")}));
    // One for each name that leaves the folder; the empty name between the two colons is dropped
    // without an error.
    EXPECT_EQ(log->Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log->Contains("asset '/etc/passwd' of level 6 leaves the asset folder", LogLevel::Error));
}

TEST_F(MainContentTest, TheCacheDropsOneLowestLevelPerBatch) {
    StartWithFolder();
    Push("1|L1|");
    Push("2|L2|");
    Push("3|L3|");
    // Two levels join the cached 1, 2 and 3 and just level 1 goes, so the cache can grow by more
    // than it drops. The record without separators is skipped and does not spoil its batch.
    Push("4|L4|^5|L5|^bad record");
    EXPECT_EQ(CachedNumbers(), (std::vector<int>{2, 3, 4, 5}));
    Push("x|L0|a.png");
    EXPECT_EQ(CachedNumbers(), (std::vector<int>{2, 3, 4, 5})) << "an unparsable number is level 0, the lowest, which goes";
}

TEST_F(MainContentTest, AnUncachedLevelIsAskedOfTheSdkAndNothingIsHandedOutWhileContentIsOff) {
    StartWithFolder();
    EXPECT_FALSE(Content().GetLevelData(7, 5));
    EXPECT_TRUE(CallsOf("MainContent.fetchLevelData").empty()) << "remote content is off: no request";

    // Content goes on although the message carries false: it is the arrival that counts here, and
    // the requests that follow reach the SDK.
    FromSdk("sendMainContentVariantUserStatus", {false});
    EXPECT_FALSE(Content().GetLevelData(7, 5));
    EXPECT_FALSE(Content().GetLevelData(7, 5));
    // A miss is not remembered, so asking again for the same level sends a second request with the
    // same two numbers.
    EXPECT_EQ(CallsOf("MainContent.fetchLevelData"),
              (std::vector<std::string>{"MainContent.fetchLevelData(7, 5)", "MainContent.fetchLevelData(7, 5)"}));
}

TEST_F(MainContentTest, TheCacheIsSavedInTheNextFrameAndReadBackOffUntilTheSdkSaysOn) {
    StartWithFolder();
    // Sent without Deliver, which leaves the save waiting in the main thread's queue for the next
    // check.
    FromSdk("sendMainContentLevelAsString", {std::string("5|L5|a.png|true^6|L6|b.png")});
    EXPECT_FALSE(PlayerPrefs::HasKey(TsSdkMainContent::kDataKey)) << "written on the main thread, a frame later";
    Deliver();
    // The saved text is written anew and not copied: "true" becomes "True", and level 6, pushed
    // without a flag, gets "False".
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkMainContent::kDataKey, ""), "5|L5|a.png|True^6|L6|b.png|False");
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkMainContent::kPathKey, ""), kFolder);

    Restart();
    // Plain Start this time: the folder has to come from the preferences that the first run left.
    Start();
    EXPECT_EQ(CachedNumbers(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Content().DirectoryPath(), kFolder);
    EXPECT_FALSE(Content().GetLevelData(5, 5)) << "cached from the last run, not handed out before the SDK says on";
    EXPECT_TRUE(CallsOf("MainContent.fetchLevelData").empty());
    FromSdk("sendMainContentVariantUserStatus", {false});
    auto level = Content().GetLevelData(5, 5);
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->RestartNow) << "the flag not yet handed out survives the restart";
}

TEST_F(MainContentTest, AnEmptyCacheIsSavedAsTheEmptyText) {
    Start();
    // The old text and the default "missing" keep three outcomes apart: nothing written, the key
    // removed, and the empty text stored.
    PlayerPrefs::SetString(TsSdkMainContent::kDataKey, "stale");
    Content().SaveData();
    Deliver();
    EXPECT_EQ(PlayerPrefs::GetString(TsSdkMainContent::kDataKey, "missing"), "");
}

}  // namespace

namespace {

TEST_F(MainContentTest, WithTrackingOnAHandedOutLevelSendsItsSharedRecord) {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.trackingFractions = "100|main_content=100";
    // StartWithFolder takes no options, so the folder is set here by hand.
    PlayerPrefs::SetString(TsSdkMainContent::kPathKey, kFolder);
    Start(options);
    Push("5|L5|a.png|true");
    FromSdk("sendMainContentVariantUserStatus", {true});
    ASSERT_TRUE(Content().FireTracking());
    // Counted after the push and the status message, so that records they may have caused are left
    // out of the comparison.
    const size_t before = Track::TsSdkTracker::Instance()->Trackings().size();
    ASSERT_TRUE(Content().GetLevelData(5, 4));
    const auto& records = Track::TsSdkTracker::Instance()->Trackings();
    ASSERT_EQ(records.size(), before + 1);
    EXPECT_TRUE(records.back().starts_with("shared:feature:")) << records.back();
    // The record carries both numbers of the request as 5_4, the asset name as it was pushed and
    // not its full path, and the restart flag as it was handed out, before that request used it
    // up.
    EXPECT_NE(records.back().find(":main_content:main_content_game_fetch:5_4:L5:a.png:True:"), std::string::npos)
        << records.back();
    // An uncached level sends none.
    EXPECT_FALSE(Content().GetLevelData(6, 4));
    EXPECT_EQ(Track::TsSdkTracker::Instance()->Trackings().size(), before + 1);
}

}  // namespace
