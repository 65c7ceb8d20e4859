// The shared tracker records of the shipped game, with the outside services the executable
// starts (the loopback backend, the network client and the SDK stand-in as they ship): the
// identity record's fraction table lets the served orders' records through, they wait in
// "tssdk/trkuni.json", and the upload to the backend's tracking route empties the file.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "platform/http/local_backend.h"
#include "platform/platform_runtime.h"
#include "platform/sdk/embedded_sdk.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using Orvyn::TessaraSdk::SdkManager;
using Orvyn::TessaraSdk::Track::TsSdkTracker;

namespace {

class TrackerUploadWalkTest : public LevelLoopTest {
protected:
    std::unique_ptr<Platform::PlatformRuntime> platform;

    void InstallServices() override {
        platform.reset();
        Platform::PlatformRuntime::Options options;
        options.dataDir = Engine::DataPath::Persistent();
        platform = std::make_unique<Platform::PlatformRuntime>(options);
    }
    void TearDown() override {
        if (auto sdk = std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk())) sdk->WaitIdle();
        LevelLoopTest::TearDown();
        platform.reset();
    }
    // The game's options with the endpoints the platform settings give, as the executable
    // hands them in.
    Orvyn::CoreGame::GameScenes::Options ShippedOptions() {
        auto options = Options(platform->settings().Endpoints().connectivity);
        options.trackingUrl = platform->settings().Endpoints().tracking;
        return options;
    }
    // The replies and the SDK's answers come from worker threads, as on a device: frames do
    // not race ahead of them.
    template <class Condition>
    static bool StepWithWorkersUntil(Condition&& done, double limit) {
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            limit);
    }
    static nlohmann::json QueueFile() {
        const auto text = Engine::Files::ReadAllText(TsSdkTracker::QueuePath());
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
};

}  // namespace

TEST_F(TrackerUploadWalkTest, ServedOrdersAreQueuedInTheTrackerFileAndTheLoopbackBackendTakesThem) {
    ASSERT_NE(platform->backend(), nullptr) << "the loopback backend did not start";
    SaveBoardAtLevel(1);
    Boot(ShippedOptions());
    ASSERT_TRUE(StepWithWorkersUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    OpenTheBoard();
    ASSERT_NE(Strip(), nullptr);
    ASSERT_TRUE(StepWithWorkersUntil([&] { return SdkManager::Instance()->Gid == 1001; }, 5.0));
    EXPECT_EQ(TsSdkTracker::Instance()->GetTrackingFractionForName("order_complete"), 100);

    ServeEveryOrder();
    const nlohmann::json queued = QueueFile();
    ASSERT_TRUE(queued.is_object()) << "no tracker file";
    const std::string records = queued.value("td", "");
    EXPECT_NE(records.find("shared:game_features:"), std::string::npos) << records;
    EXPECT_NE(records.find(":order_complete:"), std::string::npos) << records;
    EXPECT_GE(queued.value("tc", 0), 1);

    // The next sync round goes to the backend the platform started.
    ASSERT_TRUE(StepWithWorkersUntil([&] { return TsSdkTracker::Instance()->Trackings().empty(); }, 120.0))
        << "nothing was uploaded";
    EXPECT_EQ(QueueFile(), nlohmann::json::parse(R"({"td":"","tc":0})"));
    const std::vector<std::string> taken = platform->backend()->TrackedRecords();
    ASSERT_FALSE(taken.empty());
    bool orderRecord = false;
    for (const std::string& record : taken) orderRecord = orderRecord || record.find(":order_complete:") != std::string::npos;
    EXPECT_TRUE(orderRecord) << taken.front();
}
