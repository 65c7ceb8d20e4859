/*
 * Drives the leaderboard client from both sides: messages sent on the SDK's thread must become
 * events on the main thread, and the game's actions must become SDK calls. The fixture writes each
 * event it hears as a short text, so a test compares the order and content of a whole exchange at
 * once. A message changes the client's status and queues its event, and the event is heard once
 * Deliver has run the main thread's queue. That status then decides whether a repeated end or
 * expiry is still acted on.
 */
#include <gtest/gtest.h>

#include <optional>

#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/clients/ts_sdk_leaderboard.h"

namespace {

using namespace Orvyn::TessaraSdk;
using Engine::LogLevel;

using Rewards = LeaderboardRewardList;

class LeaderboardTest : public ClientTest {
protected:
    static TsSdkLeaderBoard& Lb() { return TsSdkLeaderBoard::Instance(); }
    std::vector<std::string> raised;
    // Once a handler has run off the main thread this stays false, so one check at the end covers
    // the events before it.
    bool allOnMain = true;

    // The handlers are added after Start, so what is raised while the bridge comes up is not
    // recorded.
    void SetUp() override {
        ClientTest::SetUp();
        Start();
        auto& board = TsSdkLeaderBoard::Instance();
        board.OnAskToStartLeaderboard.Add([this](int id) { Heard("ask " + std::to_string(id)); });
        board.OnLeaderboardRunningStatusReceived.Add(
            [this](int id, std::int64_t, const LeaderboardStandings& s, const LeaderboardRewardTable& t, bool, bool) {
                // Rows are the players in the standings and ranks are the entries of the reward
                // table, so "rows 3 ranks 2" means three players and rewards for two places.
                Heard("running " + std::to_string(id) + " rows " + std::to_string(s.size()) + " ranks " +
                      std::to_string(t.size()));
                standings = s;
                table = t;
            });
        board.OnLeaderboardRewardReceived.Add([this](int id, const LeaderboardStandings&, const LeaderboardRewardTable&,
                                                     bool, const Rewards& grant, bool force) {
            Heard("reward " + std::to_string(id) + (force ? " forced" : ""));
            granted = grant;
        });
        board.OnLeaderboardEndStatusReceived.Add([this](int id) { Heard("end " + std::to_string(id)); });
        board.OnLeaderboardEndStatusWithDataReceived.Add(
            [this](int id, const LeaderboardStandings&, const LeaderboardRewardTable&, bool) {
                Heard("end-data " + std::to_string(id));
            });
        board.OnLeaderboardExpiryStatusReceived.Add([this](int id, const std::optional<Rewards>& grant) {
            Heard("expiry " + std::to_string(id) + (grant ? " with " + std::to_string(grant->size()) : " none"));
        });
    }
    void Heard(std::string what) {
        allOnMain = allOnMain && OnMain();
        raised.push_back(std::move(what));
    }
    // Returns when the SDK's thread is idle but does not run the main thread's queue, so a test
    // can look at the state in between and must call Deliver to hear the event.
    void Running(const std::string& scores, const std::string& rewards) {
        FromSdk("sendLeaderboardRunningStatus", {int32_t{4}, int64_t{3600}, scores, rewards, false, true});
    }
    // The id is always 4 and the end is always forced; a test varies just the promise of a reward
    // and the reward text.
    void End(bool giveReward, const std::string& grant) {
        FromSdk("sendLeaderboardEndStatus", {int32_t{4}, std::string("0_1"), std::string("Gem_1"), false, giveReward, true, grant});
    }

    LeaderboardStandings standings;
    LeaderboardRewardTable table;
    Rewards granted;
};

TEST_F(LeaderboardTest, ARunningMessageIsParsedOnTheSdksThreadAndRaisedOnTheMainThreadNextFrame) {
    // In the scores # parts the players and _ parts id from score. In the rewards & parts the
    // ranks and ^ the rewards within one, so this text gives the first rank three rewards and the
    // second one.
    Running("0_15#77_9#12_abc", "Gem_5^Coin_10^Gem_3&Gem_2");
    // Read before Deliver: the status is already 1 while the event still waits in the queue.
    EXPECT_EQ(Lb().LeaderboardStatus(), 1);
    EXPECT_TRUE(Lb().isLeaderboardOnFromSDK());
    EXPECT_TRUE(raised.empty()) << "nothing reaches the game on the SDK's thread";

    Deliver();
    ASSERT_EQ(raised, std::vector<std::string>{"running 4 rows 3 ranks 2"});
    EXPECT_TRUE(allOnMain);
    // The local player is "user"; a score that is no number is 0 and keeps the message.
    EXPECT_EQ(standings, (LeaderboardStandings{{"user", 15}, {"77", 9}, {"12", 0}}));
    // Two equal types in one rank stay two entries, in the order sent.
    EXPECT_EQ(table, (LeaderboardRewardTable{{{{"Gem", 5}}, {{"Coin", 10}}, {{"Gem", 3}}}, {{{"Gem", 2}}}}));
}

TEST_F(LeaderboardTest, AMessageThatDoesNotParseRaisesNothingButKeepsItsStatus) {
    struct Case {
        const char* scores;
        const char* rewards;
    };
    // In order: an amount that is no number, no scores, no rewards, an amount far past the
    // 2,147,483,647 of a 32-bit integer, and a player without a score. A score that is present but
    // no number, as in the test above, does not belong here.
    for (const Case& c : {Case{"0_15", "Gem_x"}, Case{"", "Gem_5"}, Case{"0_15", ""}, Case{"0_15", "Gem_99999999999"},
                          Case{"0_15#77", "Gem_5"}}) {
        // Emptied for each case, or the error line of an earlier one would satisfy the check.
        log->Clear();
        Running(c.scores, c.rewards);
        Deliver();
        EXPECT_TRUE(raised.empty()) << c.scores << " / " << c.rewards;
        EXPECT_EQ(Lb().LeaderboardStatus(), 1);
        EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Leaderboard: HandleLeaderboardRunningStatus: Exception: ",
                                  LogLevel::Error))
            << c.scores << " / " << c.rewards;
    }
}

TEST_F(LeaderboardTest, TheEndFlowRunsOnceAndTheRewardEventNeedsARewardToGrant) {
    // A reward promised but nothing to grant: the plain end, then the end with data.
    End(true, "");
    Deliver();
    EXPECT_EQ(raised, (std::vector<std::string>{"end 4", "end-data 4"}));
    EXPECT_EQ(Lb().LeaderboardStatus(), 2);

    // The SDK repeats its end: logged, nothing raised.
    raised.clear();
    // This time there is a reward to grant, but the status is already 2, so a repeated end cannot
    // hand it out late.
    End(true, "Gem_30#Energy_10");
    Deliver();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log->Contains("HandleLeaderboardEndStatus: leaderboardStatus: 2 4 True True Gem_30#Energy_10"));

    // Expiry after an end is handled; a second one is not.
    FromSdk("sendLeaderboardExpiryStatus", {int32_t{4}, false, std::string("Gem_30")});
    // If handled, this would add "expiry 4 with 1". The first expiry names a reward too, but its
    // flag is false and the event comes without one.
    FromSdk("sendLeaderboardExpiryStatus", {int32_t{4}, true, std::string("Gem_30")});
    Deliver();
    EXPECT_EQ(raised, std::vector<std::string>{"expiry 4 none"});
    EXPECT_EQ(Lb().LeaderboardStatus(), 3);

    // A new leaderboard starts from any status; its end hands over the reward.
    raised.clear();
    FromSdk("askToStartLeaderboard", {int32_t{5}});
    // The helper still sends id 4 after the ask for 5, hence "ask 5" and then "reward 4": the end
    // is accepted without its id matching the one asked about.
    End(true, "Gem_30#Energy_10");
    Deliver();
    // With a reward to grant, the reward event replaces both end events.
    EXPECT_EQ(raised, (std::vector<std::string>{"ask 5", "reward 4 forced"}));
    EXPECT_EQ(granted, (Rewards{{{"Gem", 30}}, {{"Energy", 10}}}));
}

TEST_F(LeaderboardTest, TheGamesActionsReachTheSdkAndItsFailuresStayInTheLog) {
    Lb().OnLeaderboardScoreUpdate(0);
    Lb().OnLeaderboardEndFlowCompletedInGame(true);
    Lb().ForceFetchLeaderboardStatus();
    // Compares the complete list of calls, which works because Start clears what the startup
    // recorded. The score update of 0 is passed on and not skipped.
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"Leaderboard.onLeaderboardScoreUpdate(0)",
                                                      "Leaderboard.onEndFlowCompletedInGame(true)",
                                                      "Leaderboard.forceSendLBUpdateToGame()"}));

    // The two kinds of failure are logged with different words, "Android Exception" and
    // "Exception". Neither may leave the client, since an exception here would end the test.
    sdk->SetFailure("Leaderboard.onLBResetDoneByGame", Platform::Sdk::FailureKind::Android);
    sdk->SetFailure("Leaderboard.callToStartLeaderboardFromGame", Platform::Sdk::FailureKind::Other);
    Lb().OnLeaderboardResetDoneByGame();
    Lb().StartLeaderboard();
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Android Exception while calling onLBResetDoneByGame: ", LogLevel::Error));
    EXPECT_TRUE(log->Contains("TessaraSDK: Kivra: Exception while calling CallToStartLeaderboardFromGame: ", LogLevel::Error));
}

}  // namespace
