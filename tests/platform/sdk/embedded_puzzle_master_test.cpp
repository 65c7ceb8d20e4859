#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/time/clock.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/sdk_class_names.h"
#include "platform/services.h"
#include "recording_proxy.h"

namespace {

using namespace Platform::Sdk;

// The stand-in's day on a scripted device clock (Saturday 6 March 2027, 12:00 UTC, a zone of
// UTC), kept in a folder of the test; each Start is a new run of the SDK on that folder.
class EmbeddedPuzzleMasterTest : public ::testing::Test {
protected:
    Engine::ScopedClock clock{Engine::DateTime(2027, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc)};
    std::filesystem::path folder = Engine::MakeTestFolder("sdk_puzzle_master");
    std::shared_ptr<EmbeddedSdk> sdk;

    void TearDown() override {
        Platform::Services::Reset();
        sdk.reset();
        // The stand-in's last day may still be on its way into the folder.
        Engine::BackgroundWrites::Drain();
        std::filesystem::remove_all(folder);
    }
    std::shared_ptr<RecordingProxy> Start() {
        if (sdk) sdk->WaitIdle();
        Platform::Services::Reset();
        EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0;
        options.dataDir = folder;
        options.puzzleMaster.goals = {{2, "3.3_10", 1}, {3, "3.1_5", 0}};
        options.puzzleMaster.autoTrigger = true;
        sdk = std::make_shared<EmbeddedSdk>(std::move(options));
        Platform::Services::SetSdk(sdk);
        auto callbacks = std::make_shared<RecordingProxy>(SdkClasses::kGameCallbacks);
        auto activity = NativeClass(NativeRuntime::kPlayerClass).CallStatic<NativeObjectRef>("currentActivity");
        Manager()->Call("initialiseManager", {activity, callbacks, std::string("1.50.12"), std::string()});
        EXPECT_TRUE(sdk->WaitIdle());
        return callbacks;
    }
    static NativeObjectRef Manager() {
        return NativeClass(SdkClasses::kSdkManager).CallStatic<NativeObjectRef>("getInstance");
    }
    static NativeObjectRef PuzzleMaster() {
        return NativeClass(SdkClasses::kPuzzleMaster).CallStatic<NativeObjectRef>("getInstance");
    }
    static std::vector<std::string> Of(const std::shared_ptr<RecordingProxy>& callbacks, std::string_view prefix) {
        std::vector<std::string> found;
        for (const auto& call : callbacks->Calls())
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }
};

// Unix seconds of 7 March 2027 00:00 UTC.
constexpr const char* kMidnight = "1804377600";

}  // namespace

TEST_F(EmbeddedPuzzleMasterTest, ADayStartsAtTheFirstStartAndComesBackWithTheClaimsTheGameReported) {
    auto callbacks = Start();
    EXPECT_EQ(Of(callbacks, "sendPuzzleMasterData"),
              (std::vector<std::string>{std::string("sendPuzzleMasterData(") + kMidnight +
                                        ", true, 0, 0, 0, 2@3.3_10@1@0&3@3.1_5@0@0)"}));
    EXPECT_EQ(Of(callbacks, "sendPuzzleMasterAutoTrigger").size(), 1u);

    // The game reached the first goal, claimed it and saved; it saw the screen and its
    // explanation.
    PuzzleMaster()->Call("onGoalCompleted", {int32_t{3}, int32_t{0}, int32_t{1}, std::string("1&0")});
    PuzzleMaster()->Call("saveDataFromKivra", {int32_t{3}, int32_t{1}, int32_t{1}, std::string("2&0")});
    PuzzleMaster()->Call("onPuzzleMasterScreenViewed", {});
    PuzzleMaster()->Call("onPuzzleMasterFtueViewed", {});
    // A report that would move a status back is not taken.
    PuzzleMaster()->Call("onPuzzleMasterScreenClosed", {int32_t{3}, int32_t{1}, int32_t{1}, std::string("1&0")});
    // The day's file, written field by field, reads as the JSON library would write it.
    Engine::BackgroundWrites::Drain();
    const std::optional<std::string> kept = Engine::Files::ReadAllText(folder / "sdk_puzzle_master.json");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(nlohmann::json::parse(*kept).dump(), *kept);

    callbacks = Start();
    EXPECT_EQ(Of(callbacks, "sendPuzzleMasterData"),
              (std::vector<std::string>{std::string("sendPuzzleMasterData(") + kMidnight +
                                        ", false, 3, 1, 1, 2@3.3_10@1@2&3@3.1_5@0@0)"}));
    EXPECT_TRUE(Of(callbacks, "sendPuzzleMasterAutoTrigger").empty()) << "the screen was seen today";
    EXPECT_TRUE(Of(callbacks, "sendPuzzleMasterExpiryRewards").empty());
}

TEST_F(EmbeddedPuzzleMasterTest, AtTheDevicesMidnightTheReachedGoalsLeftUnclaimedComeBackAsExpiryRewards) {
    Start();
    // Both goals reached, the first claimed.
    PuzzleMaster()->Call("saveDataFromKivra", {int32_t{5}, int32_t{0}, int32_t{2}, std::string("2&1")});

    clock->SetDeviceUtc(Engine::DateTime(2027, 3, 7, 0, 0, 1, Engine::DateTimeKind::Utc));
    auto callbacks = Start();
    EXPECT_EQ(Of(callbacks, "sendPuzzleMaster"),
              (std::vector<std::string>{"sendPuzzleMasterExpiryRewards(3.1_5)",
                                        "sendPuzzleMasterData(1804464000, true, 0, 0, 0, 2@3.3_10@1@0&3@3.1_5@0@0)",
                                        "sendPuzzleMasterAutoTrigger()"}))
        << "the expiry first, then the new day";

    // Handed back once: the next start of the same day sends none.
    callbacks = Start();
    EXPECT_TRUE(Of(callbacks, "sendPuzzleMasterExpiryRewards").empty());
}

TEST_F(EmbeddedPuzzleMasterTest, AKeptDayThatDoesNotReadStartsAfreshAndABadGoalIdGetsALineAndZero) {
    struct Case {
        const char* file;
        const char* line;
        const char* day;
    };
    const Case cases[] = {
        {"{not json", "sdk_puzzle_master.json does not read",
         "sendPuzzleMasterData(1804377600, true, 0, 0, 0, 2@3.3_10@1@0&3@3.1_5@0@0)"},
        {R"({"midnight":1804377600,"currentGoalId":9,"totalProgress":4,"goals":[{"target":2,"reward":"3.3_10","claimStatus":7}]})",
         "sdk_puzzle_master.json: currentGoalId is out of range",
         "sendPuzzleMasterData(1804377600, true, 4, 0, 0, 2@3.3_10@1@0)"},
    };
    for (const Case& c : cases) {
        // The day the last case's start wrote is on its way to the disk: the hand-made file
        // goes down after it, as a file left by an older run would be there before the start.
        Engine::BackgroundWrites::Drain();
        ASSERT_TRUE(Engine::Files::WriteAllText(folder / "sdk_puzzle_master.json", c.file));
        Engine::LogCapture log;
        auto callbacks = Start();
        EXPECT_TRUE(log.Contains(c.line)) << c.file;
        EXPECT_EQ(Of(callbacks, "sendPuzzleMasterData"), (std::vector<std::string>{c.day})) << c.file;
    }
}
