/*
 * Feeds the puzzle master client with SDK callbacks and checks both its state and the calls it
 * sends back. FromSdk hands over a callback and Deliver lets the main thread apply it, so a test
 * that skips Deliver still sees the old day. Progress, claims and screen events then work on the
 * applied day, and CallsOf lists what went to the SDK: total progress, progress in the current
 * goal, current goal id and the claim states joined by "&".
 */
#include <gtest/gtest.h>

#include "services/sdk_bridge/clients/client_fixture.h"
#include "services/sdk_bridge/clients/ts_sdk_puzzle_master.h"
#include "services/sdk_bridge/reports/level_native.h"

namespace {

using namespace Orvyn::TessaraSdk;

class PuzzleMasterTest : public ClientTest {
protected:
    static TsSdkPuzzleMaster& Pm() { return TsSdkPuzzleMaster::Instance(); }

    void SetUp() override {
        ClientTest::SetUp();
        // These tests send the days by hand: the stand-in's own day stays off.
        Platform::Sdk::EmbeddedSdkOptions options;
        options.puzzleMaster.enabled = false;
        Start(std::move(options));
    }
    // The total is the last parameter here but goes before the goal progress in the callback.
    // Deliver is part of the helper, so the day is already applied when it returns.
    void Day(int32_t goalProgress, int32_t goalId, const std::string& goals, int32_t total = 0) {
        FromSdk("sendPuzzleMasterData", {int64_t{1704153600}, true, total, goalProgress, goalId, goals});
        Deliver();
    }
};

TEST_F(PuzzleMasterTest, TheDaysGoalsArriveWholeOnTheMainThreadAndAShortGoalIsSkipped) {
    // Goals are split by "&" and their fields by "@". The first goal has a fifth field, which is
    // ignored; the second has only three, one too few, and is dropped. The fourth field is the
    // claim state, hence the "0" expected below.
    FromSdk("sendPuzzleMasterData", {int64_t{1704153600}, true, int32_t{4}, int32_t{4}, int32_t{0},
                                     std::string("10@Gem_5@1@0@extra&20@Coin_9@2")});
    EXPECT_FALSE(Pm().IsStartedForDay()) << "the main thread sees the day only in one piece";
    Deliver();
    EXPECT_TRUE(Pm().IsStartedForDay());
    EXPECT_TRUE(Pm().ShouldShowFtue());
    EXPECT_EQ(Pm().MidnightTime(), 1704153600);
    EXPECT_EQ(Pm().GetGoalsData(), (std::vector<TsSdkPuzzleMasterGoalsData>{{10, "Gem_5", 1, 0}}));
    EXPECT_EQ(Pm().GetGoalsClaimedStatusAsString(), "0");

    // Lenient numbers: what is no number is 0.
    Day(0, 0, "x@Gem_1@y@1");
    EXPECT_EQ(Pm().GetGoalsData(), (std::vector<TsSdkPuzzleMasterGoalsData>{{0, "Gem_1", 0, 1}}));
}

TEST_F(PuzzleMasterTest, OneUpdateCompletesEveryGoalItReachesAndReportsEach) {
    Day(8, 0, "10@Gem_5@0@0&20@Coin_9@0@0", 8);
    // The goal stands at 8, so 8 + 25 = 33. The first goal takes 10 and leaves 23, the second
    // takes 20 and leaves 3, which no goal can use. Both reports already carry the final total of
    // 33 and a progress of 0.
    Pm().HandlePuzzleMasterProgressUpdate(25);
    EXPECT_EQ(Pm().GetCurrentGoalId(), 2);
    EXPECT_EQ(Pm().GetCurrentGoalProgress(), 0) << "the excess past the last goal is dropped";
    EXPECT_EQ(Pm().GetTotalProgress(), 33);
    EXPECT_EQ(Pm().GetGoalsClaimedStatusAsString(), "1&1");
    EXPECT_EQ(CallsOf("PuzzleMaster."), (std::vector<std::string>{"PuzzleMaster.onGoalCompleted(33, 0, 1, 1&0)",
                                                                  "PuzzleMaster.onGoalCompleted(33, 0, 2, 1&1)"}));

    // The game claims; the claim travels with the next snapshot.
    Pm().OnGoalClaimed(0);
    // Only index 0 exists among these three claims: its state goes from 1 (completed) to 2
    // (claimed). Indexes -1 and 2 lie outside the two goals and must change nothing.
    Pm().OnGoalClaimed(-1);
    Pm().OnGoalClaimed(2);
    EXPECT_EQ(Pm().GetGoalsClaimedStatusAsString(), "2&1");
    Pm().OnPuzzleMasterScreenClosed();
    EXPECT_EQ(CallsOf("PuzzleMaster.onPuzzleMasterScreenClosed"),
              std::vector<std::string>{"PuzzleMaster.onPuzzleMasterScreenClosed(33, 0, 2, 2&1)"});
}

TEST_F(PuzzleMasterTest, AGoalOfTargetZeroIsCompletedByAnUpdateOfZero) {
    Day(0, 0, "0@Gem_5@0@0&5@Gem_1@0@0");
    // Reaching the target is enough, so 0 of 0 completes the first goal. The next one needs 5 and
    // stops the run at goal id 1.
    Pm().HandlePuzzleMasterProgressUpdate(0);
    EXPECT_EQ(Pm().GetCurrentGoalId(), 1);
    EXPECT_EQ(Pm().GetGoalsClaimedStatusAsString(), "1&0");
}

TEST_F(PuzzleMasterTest, BeforeAnyDayNothingMovesAndNothingIsSent) {
    // A completed level also feeds the puzzle master, so this path must stay quiet without a day
    // as well.
    LevelNative::Instance().OnLevelComplete(3, 60, 40);
    Pm().HandlePuzzleMasterProgressUpdate(10);
    Pm().OnGoalClaimed(0);
    Pm().OnPuzzleMasterFtueViewed();
    Pm().OnPuzzleMasterScreenViewed();
    Pm().OnPuzzleMasterScreenClosed();
    Pm().SaveData();
    EXPECT_EQ(Pm().GetCurrentGoalId(), -1);
    EXPECT_EQ(Pm().GetTotalProgress(), 0);
    EXPECT_TRUE(CallsOf("PuzzleMaster.").empty());

    // A day with goal id -1 does not start either.
    Day(0, -1, "10@Gem_5@0@0");
    Pm().HandlePuzzleMasterProgressUpdate(10);
    EXPECT_TRUE(CallsOf("PuzzleMaster.").empty());
}

TEST_F(PuzzleMasterTest, ALevelsScoreIsProgressAndThePauseHandsTheSnapshotToTheSdk) {
    Day(0, 0, "50@Gem_5@0@0");
    // The third argument, the score of 40, is what counts as progress; the 60 does not.
    LevelNative::Instance().OnLevelComplete(3, 60, 40);
    EXPECT_EQ(Pm().GetCurrentGoalProgress(), 40);
    SdkManager::Instance()->OnPause();
    EXPECT_EQ(CallsOf("PuzzleMaster.saveDataFromKivra"),
              std::vector<std::string>{"PuzzleMaster.saveDataFromKivra(40, 40, 0, 0)"});
}

TEST_F(PuzzleMasterTest, ExpiryRewardsAreRaisedOnTheMainThreadOneTextEach) {
    std::vector<std::vector<std::string>> heard;
    bool onMain = false;
    Pm().GrantRewardsAndReset.Add([&](const std::vector<std::string>& rewards) {
        heard.push_back(rewards);
        onMain = OnMain();
    });
    FromSdk("sendPuzzleMasterExpiryRewards", {std::string("Gem_5&Coin_10")});
    // The flag is set as soon as the callback arrives, while the listeners wait for the main
    // thread.
    EXPECT_TRUE(Pm().ShouldGrantRewardsOnExpiry());
    EXPECT_TRUE(heard.empty());
    FromSdk("sendPuzzleMasterExpiryRewards", {std::string()});
    Deliver();
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"Gem_5", "Coin_10"}, {""}}));
    EXPECT_TRUE(onMain);
    Pm().MarkRewardsGrantedOnExpiry();
    EXPECT_FALSE(Pm().ShouldGrantRewardsOnExpiry());

    FromSdk("sendPuzzleMasterAutoTrigger", {});
    EXPECT_TRUE(Pm().ShouldAutoTrigger());
}

}  // namespace
