#include <gtest/gtest.h>

#include <optional>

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

    void Begin(Platform::Sdk::EmbeddedLeaderboardOptions lb) {
        Platform::Sdk::EmbeddedSdkOptions options;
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

}  // namespace
