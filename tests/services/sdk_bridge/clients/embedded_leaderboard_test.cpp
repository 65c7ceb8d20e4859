#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/io/files.h"
#include "platform/sdk/embedded_leaderboard.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Platform::Sdk::EmbeddedLeaderboard;

// The embedded SDK's leaderboard module seen through the game's own client: what the module
// sends must parse there and raise the event of each state.
class EmbeddedLeaderboardTest : public ClientTest {
protected:
    std::vector<std::string> raised;
    LeaderboardStandings standings;
    LeaderboardRewardList granted;
    bool autoTrigger = false;
    // Set, the stand-in keeps its leaderboard in this folder across restarts.
    std::filesystem::path dataDir;

    void Begin(Platform::Sdk::EmbeddedLeaderboardOptions lb) {
        Platform::Sdk::EmbeddedSdkOptions options;
        options.dataDir = dataDir;
        lb.opponentStepSeconds = 0;  // the steps are taken by hand
        lb.nextSeconds = 0;
        options.leaderboard = lb;
        Start(options);
        auto& board = TsSdkLeaderBoard::Instance();
        board.OnAskToStartLeaderboard.Add([this](int id) { raised.push_back("ask " + std::to_string(id)); });
        board.OnLeaderboardReadyToStartStatusReceived.Add([this](int id, std::int64_t seconds) {
            raised.push_back("ready " + std::to_string(id) + " in " + std::to_string(seconds));
        });
        board.OnLeaderboardRunningStatusReceived.Add(
            [this](int id, std::int64_t, const LeaderboardStandings& s, const LeaderboardRewardTable& t, bool, bool trigger) {
                raised.push_back("running " + std::to_string(id) + " ranks " + std::to_string(t.size()));
                standings = s;
                autoTrigger = trigger;
            });
        board.OnLeaderboardRewardReceived.Add([this](int id, const LeaderboardStandings&, const LeaderboardRewardTable&,
                                                     bool, const LeaderboardRewardList& grant, bool force) {
            raised.push_back("reward " + std::to_string(id) + (force ? " forced" : ""));
            granted = grant;
        });
        board.OnLeaderboardEndStatusReceived.Add([this](int id) { raised.push_back("end " + std::to_string(id)); });
        board.OnLeaderboardExpiryStatusReceived.Add([this](int id, const std::optional<LeaderboardRewardList>& grant) {
            raised.push_back("expiry " + std::to_string(id) + (grant ? " with " + std::to_string(grant->size()) : " none"));
        });
    }
    EmbeddedLeaderboard& Module() { return sdk->Leaderboard(); }
    std::vector<std::string> Heard() {
        Deliver();
        auto out = raised;
        raised.clear();
        return out;
    }
    std::size_t RankOfUser() const {
        for (std::size_t i = 0; i < standings.size(); ++i)
            if (standings[i].playerId == "user") return i + 1;
        return 0;
    }
};

TEST_F(EmbeddedLeaderboardTest, TheShippedValuesOpenOneAtTheFirstResendAndTheJoinRunsItWithTenPlayers) {
    Begin({});
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ask 1"}));

    TsSdkLeaderBoard::Instance().StartLeaderboard();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"running 1 ranks 5"}));
    EXPECT_TRUE(autoTrigger);
    ASSERT_EQ(standings.size(), 10u);
    EXPECT_EQ(RankOfUser(), 10u);

    // Each increment comes back as the next standings, the player passing those it outscored.
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"running 1 ranks 5"}));
    EXPECT_FALSE(autoTrigger);
    EXPECT_EQ(Module().State().playerScore, 3);
    // A tie leaves the one who got there first ahead.
    EXPECT_EQ(RankOfUser(), 5u);

    // The opponents move too, and a resend repeats the standings as they are.
    const auto before = standings;
    Module().MoveOpponents();
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_NE(standings, before);
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"running 1 ranks 5"}));
}

TEST_F(EmbeddedLeaderboardTest, EveryStateTheGameKnowsIsReachedAndTheNextLeaderboardTakesTheNextId) {
    Platform::Sdk::EmbeddedLeaderboardOptions lb;
    lb.announceSeconds = 600;
    lb.opponents = "77_9#78_1";
    lb.rewards = "3.1_50^3.3_500&3.1_30";
    Begin(lb);
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ready 1 in 600"}));
    // Announced: a join is too early.
    TsSdkLeaderBoard::Instance().StartLeaderboard();
    EXPECT_TRUE(Heard().empty());
    Module().Open();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ask 1"}));
    TsSdkLeaderBoard::Instance().StartLeaderboard();
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(5);
    EXPECT_EQ(Heard().size(), 2u);
    EXPECT_EQ(RankOfUser(), 2u);

    // Ended with the rank's reward, forced open; the game's end flow closes it.
    Module().End(true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"reward 1 forced"}));
    EXPECT_EQ(granted, (LeaderboardRewardList{{{"3.1", 30}}}));
    TsSdkLeaderBoard::Instance().OnLeaderboardEndFlowCompletedInGame(true);
    EXPECT_EQ(Module().State().phase, EmbeddedLeaderboard::Phase::Done);
    EXPECT_TRUE(Module().State().reportedGranted);

    // The next one: ended without a reward, then lapsed without one.
    Module().Announce(0);
    TsSdkLeaderBoard::Instance().StartLeaderboard();
    Module().End(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ask 2", "running 2 ranks 2", "end 2"}));
    Module().Expire(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"expiry 2 none"}));
    TsSdkLeaderBoard::Instance().OnLeaderboardResetDoneByGame();
    EXPECT_EQ(Module().State().phase, EmbeddedLeaderboard::Phase::Done);

    // And one that lapses with the reward of the player's rank still to hand out (last place: none).
    Module().Announce(0);
    TsSdkLeaderBoard::Instance().StartLeaderboard();
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(20);
    Module().Expire(true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ask 3", "running 3 ranks 2", "running 3 ranks 2", "expiry 3 with 2"}));
}

TEST_F(EmbeddedLeaderboardTest, ASwitchedOffModuleSendsNothingAndBadSettingsKeepTheirDefaults) {
    Platform::Sdk::EmbeddedLeaderboardOptions off;
    off.enabled = false;
    Begin(off);
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    EXPECT_TRUE(Heard().empty());

    const auto read = Platform::Sdk::EmbeddedLeaderboardOptions::FromJson(
        nlohmann::json::parse(R"({"opponents":"77-9","rewards":"3.1_x","firstId":0,"announceSeconds":30})"));
    EXPECT_EQ(read.opponents, Platform::Sdk::EmbeddedLeaderboardOptions{}.opponents);
    EXPECT_EQ(read.rewards, Platform::Sdk::EmbeddedLeaderboardOptions{}.rewards);
    EXPECT_EQ(read.firstId, 1);
    EXPECT_EQ(read.announceSeconds, 30);
    EXPECT_TRUE(log->Contains("platform settings: sdk.leaderboard.opponents has the wrong kind of value; ignored"));
}

// The game's restart ends the stand-in too: what it had is read back from its file on the same
// data folder, and the game's first status request hears it again.
TEST_F(EmbeddedLeaderboardTest, TheRunningLeaderboardAndThePlayersPointComeBackAfterARestart) {
    dataDir = data.Path();
    Platform::Sdk::EmbeddedLeaderboardOptions lb;
    lb.opponents = "77_0#78_2";
    Begin(lb);
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    TsSdkLeaderBoard::Instance().StartLeaderboard();
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(1);
    EXPECT_EQ(Heard().size(), 3u);
    const std::string before = Module().State().standings;
    EXPECT_EQ(before, "78_2#0_1#77_0");

    Restart();
    Begin(lb);
    EXPECT_EQ(Module().State().phase, EmbeddedLeaderboard::Phase::Running);
    EXPECT_EQ(Module().State().standings, before);
    TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"running 1 ranks 5"}));
    EXPECT_EQ(RankOfUser(), 2u);
    // It goes on from there: the next point passes the leader, and that too is kept.
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(2);
    Deliver();
    EXPECT_EQ(RankOfUser(), 1u);
    Restart();
    Begin(lb);
    EXPECT_EQ(Module().State().playerScore, 3);
    EXPECT_EQ(Module().State().leaderboardId, 1);

    // Past the end flow the next leaderboard's id follows on from the kept one.
    Module().End(true);
    TsSdkLeaderBoard::Instance().OnLeaderboardEndFlowCompletedInGame(true);
    Deliver();
    Restart();
    Begin(lb);
    EXPECT_EQ(Module().State().phase, EmbeddedLeaderboard::Phase::Done);
    Module().Announce(0);
    EXPECT_EQ(Module().State().leaderboardId, 2);
}

TEST_F(EmbeddedLeaderboardTest, AKeptLeaderboardThatDoesNotReadOrIsOutOfRangeGetsALineAndAFreshOne) {
    dataDir = data.Path();
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"{not json", "sdk_leaderboard.json does not read"},
        {R"({"leaderboardId":4,"phase":17,"players":[]})", "sdk_leaderboard.json: phase is missing or out of range"},
        {R"({"leaderboardId":-3,"phase":3})", "sdk_leaderboard.json: leaderboardId is missing or out of range"},
        {R"({"leaderboardId":4,"phase":3,"players":[{"id":"0","score":-5}]})",
         "sdk_leaderboard.json: a player's id or score is out of range"},
        {R"({"leaderboardId":4,"phase":3,"players":[{"id":"77","score":5}]})",
         "sdk_leaderboard.json: players lacks the player"},
    };
    for (const Case& c : cases) {
        Restart();
        ASSERT_TRUE(Engine::Files::WriteAllText(dataDir / "sdk_leaderboard.json", c.file));
        Engine::LogCapture lines;
        Begin({});
        EXPECT_TRUE(lines.Contains(c.line)) << c.file;
        EXPECT_EQ(Module().State().phase, EmbeddedLeaderboard::Phase::Idle) << c.file;
        // The fresh one is the first leaderboard, opened at the game's first request and kept.
        TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
        EXPECT_EQ(Heard(), (std::vector<std::string>{"ask 1"})) << c.file;
        Deliver();
        EXPECT_NE(Engine::Files::ReadAllText(dataDir / "sdk_leaderboard.json").value_or(""), c.file);
    }
}

}  // namespace
