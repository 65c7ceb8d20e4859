// An ended leaderboard whose end flow the player leaves unfinished lapses at the SDK's deadline,
// not a full lapse time after the game's last start: the stand-in keeps the deadline on the
// device's clock across a restart of the game, and a start after it hears the lapse at once.

#include <gtest/gtest.h>

#include "engine/io/data_path.h"
#include "engine/prefs/preferences.h"
#include "features/leaderboard/leaderboard_scene.h"
#include "platform/sdk/embedded_leaderboard.h"
#include "services/sdk_bridge/clients/sdk_clients.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/sdk_manager.h"

namespace {

using namespace LeaderboardScene;
using Phase = Platform::Sdk::EmbeddedLeaderboard::Phase;

constexpr double kLapse = 3600;

class LeaderboardLapseTest : public LeaderboardSceneTest {
protected:
    // The stand-in runs its leaderboards itself, kept in the test's data folder.
    Platform::Sdk::EmbeddedSdkOptions SdkOptions() const override {
        Platform::Sdk::EmbeddedSdkOptions options;
        options.callbackLatencySeconds = 0;
        options.dataDir = Engine::DataPath::Persistent();
        options.leaderboard.opponents = "77_0#78_2";
        options.leaderboard.opponentStepSeconds = 0;
        options.leaderboard.expirySeconds = kLapse;
        options.leaderboard.nextSeconds = 0;
        return options;
    }
    // The game's start: the SDK's clients, then the scene, whose manager asks for the status.
    void Begin() {
        Orvyn::TessaraSdk::SdkClients::Install();
        Orvyn::TessaraSdk::SdkManager::Instance()->OnAwake();
        Start();
        Settle();
    }
    // The stand-in's thread done and its messages applied, a few times over.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            sdk->WaitIdle();
            Orvyn::TessaraSdk::MainThreadExecutor::RunQueued();
            Frames(0.1, 0.1);
        }
    }
    // The game goes, `seconds` pass, and it starts again on the same data folder.
    void RestartAfter(double seconds) {
        sdk->Leaderboard().FinishWrites();
        Engine::PlayerPrefs::Save();
        clock->Advance(Engine::TimeSpan::FromSeconds(seconds));
        NewProcess();
        Begin();
    }
};

TEST_F(LeaderboardLapseTest, ARestartInTheMiddleKeepsTheLapseDeadlineAndOneAfterItHearsTheLapse) {
    Begin();
    ASSERT_EQ(manager->GetLeaderboardStatus(), LBStatus::ReadyToStart);
    manager->StartLeaderboard();
    Settle();
    ASSERT_EQ(manager->GetLeaderboardStatus(), LBStatus::Running);
    sdk->Leaderboard().End(true);
    Settle();
    ASSERT_EQ(manager->GetLeaderboardStatus(), LBStatus::Ended);
    EXPECT_NEAR(sdk->Leaderboard().State().secondsToLapse, kLapse, 5);

    // Half the lapse time later the game starts again: the other half is left, not all of it.
    RestartAfter(kLapse / 2);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Ended);
    EXPECT_EQ(sdk->Leaderboard().State().phase, Phase::Ended);
    EXPECT_NEAR(sdk->Leaderboard().State().secondsToLapse, kLapse / 2, 5);

    // Past the deadline, the next start hears the lapse with the rank's reward, to be handed out.
    RestartAfter(kLapse / 2 + 1);
    EXPECT_EQ(sdk->Leaderboard().State().phase, Phase::Expired);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Expired);
    EXPECT_FALSE(sdk->Leaderboard().State().toGrant.empty());
}

}  // namespace
