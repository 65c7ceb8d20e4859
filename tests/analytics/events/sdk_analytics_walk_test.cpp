// What the in-house SDK's trackers receive from a session of the shipped game: currency
// changes, a merge, served orders, a completed level, a minute of play, a pause and a resume.
// The puzzle, session and N-second records are read where the SDK's stand-in got them, the
// shared records from the SDK's upload queue, and the analytics record from its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "engine/assets/pseudonymous_id.h"
#include "platform/phone/phone_services.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;

namespace {

// The advert pass as far as its window text goes, running in the main scene.
struct RunningAdPass : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::Analytics::IAdPassSnapshotSource {
    std::optional<Orvyn::Analytics::AdPassSnapshotState> GetAdPassSnapshotState() override {
        Orvyn::Analytics::AdPassSnapshotState state;
        state.secondsToDailyReset = 3600;
        state.secondsToWeeklyEnd = 7200;
        state.adsWatchedToday = 2;
        return state;
    }
};

class SdkAnalyticsWalkTest : public LevelLoopTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallServices() override {
        LevelLoopTest::InstallServices();
        Platform::Sdk::EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0.0;
        options.trackingFractions = "1|order_complete=100:gameNSec=100";
        sdk = std::make_shared<Platform::Sdk::EmbeddedSdk>(options);
        Platform::Services::SetSdk(sdk);
    }
    void TearDown() override {
        if (sdk) sdk->WaitIdle();
        LevelLoopTest::TearDown();
    }

    // Every tracker record the SDK's native side was handed, in order.
    std::vector<std::string> NativeRecords() {
        sdk->WaitIdle();
        std::vector<std::string> records;
        const std::string call = "TrackerController.updateInPendingTracking(";
        for (const std::string& line : sdk->Calls()) {
            if (!line.starts_with(call)) continue;
            std::string batch = line.substr(call.size());
            if (!batch.empty() && batch.back() == ')') batch.pop_back();
            for (size_t start = 0;;) {
                const size_t end = batch.find('^', start);
                records.push_back(batch.substr(start, end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
        return records;
    }
    static std::vector<std::string> Starting(const std::vector<std::string>& records, std::string_view prefix) {
        std::vector<std::string> found;
        for (const auto& record : records)
            if (record.starts_with(prefix)) found.push_back(record);
        return found;
    }
    // The queued shared records whose S1 is the name.
    static std::vector<std::string> Shared(const std::string& s1) {
        std::vector<std::string> found;
        for (const auto& record : Orvyn::TessaraSdk::Track::TsSdkTracker::Instance()->Trackings())
            if (Fields(record).size() > 3 && Fields(record)[3] == s1) found.push_back(record);
        return found;
    }
    static std::vector<std::string> Fields(const std::string& record) {
        std::vector<std::string> fields;
        for (size_t start = 0;;) {
            const size_t end = record.find(':', start);
            fields.push_back(record.substr(start, end - start));
            if (end == std::string::npos) return fields;
            start = end + 1;
        }
    }
    static bool Has(const std::string& record, const std::string& field) {
        const auto fields = Fields(record);
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
};

TEST_F(SdkAnalyticsWalkTest, APlaySessionReachesTheTrackersAndTheRecordFile) {
    // Two pizzas beside the shipped six to merge without touching what the orders need.
    SaveBoardAtLevel(1, R"("36":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"},)"
                        R"("37":{"itemType":1,"data":"{\"itemId\":\"1_Pizza\"}"})");
    auto options = Options();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        Engine::GameObject::Create("AdPass", parts.services->transform())->AddComponent<RunningAdPass>();
    };
    BootOnTheBoard(options);
    auto* handler = game->FindOne<Orvyn::Analytics::TessaraSdkAnalyticsHandler>();
    ASSERT_NE(handler, nullptr) << "the main scene has no SDK analytics handler";
    EXPECT_EQ(handler->gameObject()->name(), "TessaraSdkAnalyticsHandler");
    EXPECT_TRUE(sdk->WaitIdle());
    const auto calls = sdk->Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("SdkManager.initialiseManager("); }),
              1)
        << "the SDK starts once";

    // A currency change and a merge on the board.
    auto* store = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    store->AddRewardValue("Gem", 5, true);
    std::optional<std::pair<int, int>> first, second;
    for (int row = 0; row < 12 && !second; ++row)
        for (int column = 0; column < 12 && !second; ++column)
            if (Board()->GetSellByRowAndColumn(row, column) && IdAt(row, column) == "1_Pizza")
                (first ? second : first) = std::make_pair(row, column);
    ASSERT_TRUE(second);
    DragCell(first->first, first->second, second->first, second->second);
    Seconds(1);

    // Both orders of level 1 served and the level claimed. The saved game holds no open
    // puzzle record, so the trackers' puzzle record starts with level 2, played through too.
    ServeEveryOrder();
    ClaimTheLevel();
    auto orders = Shared("order_complete");
    ASSERT_EQ(orders.size(), 2u) << "one record per served order";
    ServeEveryOrder();
    ClaimTheLevel();
    ASSERT_EQ(Levels()->GetCurrentLevelNo(), 3);
    orders.resize(2);
    for (const auto& order : orders) {
        const auto fields = Fields(order);
        EXPECT_EQ(fields[1], "game_features");
        EXPECT_EQ(fields[4], "1") << "S2 is the level";
        EXPECT_FALSE(fields[5].empty()) << "S3 is the first item";
        EXPECT_EQ(fields[9], "Normal");
        EXPECT_FALSE(fields[10].empty()) << "S8 is the order's currency text";
    }
    EXPECT_EQ(Fields(orders[0])[11].substr(0, 2), "1_") << "one level order was left after the first";
    EXPECT_EQ(Fields(orders[1])[11].substr(0, 2), "0_");

    // A minute of play cuts an N-second window; the pause reports the session and cuts another.
    Seconds(61);
    Engine::SendApplicationPause(true);
    const auto records = NativeRecords();
    EXPECT_TRUE(sdk->WaitIdle());
    const auto afterPause = sdk->Calls();
    EXPECT_TRUE(std::any_of(afterPause.begin(), afterPause.end(),
                            [](const std::string& c) { return c.starts_with("SdkManager.onPause("); }));

    const auto puzzles = Starting(records, "puzzle:");
    ASSERT_FALSE(puzzles.empty()) << "the completed level's record";
    EXPECT_TRUE(Has(puzzles.back(), "main_puzzle")) << puzzles.back();

    const auto windows = Starting(records, "shared:sessionNSec:");
    ASSERT_GE(windows.size(), 2u) << "the minute's window and the pause's";
    const std::string& window = windows[windows.size() - 2];
    const std::string installId = Platform::Services::Phone()->DeviceUniqueId();
    // The player restores area A1, the area manager's current area.
    // The install id signs the player in to the cloud: the record tells players apart by its
    // pseudonym.
    EXPECT_TRUE(Has(window, "3_1_" + Engine::PseudonymousId(installId))) << "s29: level, area, install id: " << window;
    EXPECT_FALSE(Has(window, installId)) << window;
    EXPECT_TRUE(Has(window, "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0")) << "s23/s24";
    EXPECT_TRUE(Has(window, std::to_string(Reward("XP Level")) + "_" + std::to_string(Reward("XP Point")))) << "s34";

    // The advert pass's text made the window's gameNSec record.
    const auto features = Shared("gameNSec");
    ASSERT_FALSE(features.empty());
    EXPECT_EQ(Fields(features[0])[1], "gameNSec");
    EXPECT_FALSE(Fields(features[0])[8].empty()) << "S6 is the advert pass";

    // Back after more than half an hour: the SDK closes the session the pause reported and
    // opens a new one, which reaches the handler's session start.
    const std::int32_t gems = static_cast<std::int32_t>(Reward("Gem"));
    clock->Advance(Engine::TimeSpan::FromSeconds(1801));
    Engine::SendApplicationPause(false);
    EXPECT_TRUE(sdk->WaitIdle());
    const auto afterResume = sdk->Calls();
    EXPECT_TRUE(std::any_of(afterResume.begin(), afterResume.end(),
                            [](const std::string& c) { return c.starts_with("SdkManager.onResume("); }));
    const auto* session = Orvyn::TessaraSdk::Track::TrackingBridge::Instance().LiveSessionTracker();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->_startWalletBalance, gems);
    EXPECT_GE(session->_timeFromLastSession, 1801);
    Seconds(1);
    Engine::SendApplicationPause(true);
    const auto sessions = Starting(NativeRecords(), "session:");
    ASSERT_FALSE(sessions.empty()) << "the closed session's record";
    EXPECT_TRUE(Has(sessions.front(), "2_0")) << "two levels cleared, none failed: " << sessions.front();
    Engine::SendApplicationPause(false);

    // The record on the device holds what the handler wrote.
    const auto record = ReadGameData("Analytics/CoreGameAnalyticsData");
    ASSERT_TRUE(record) << "no analytics record file";
    const auto& sdkData = (*record)["tessaraSDKPlayerData"];
    EXPECT_FALSE(sdkData["contentInfraTrackingS36"].get<std::string>().empty());
    EXPECT_NE(sdkData["sessionEndTime"], sdkData["lastCoreGameEntryTime"]);
}

}  // namespace
