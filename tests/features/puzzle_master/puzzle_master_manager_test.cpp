/*
 * Drives a live PuzzleMasterManager through its day and checks goals, claim states, balances and
 * the calls the SDK received. Start delivers the SDK's day first, then runs Init and the board
 * start, so merges published afterwards on the task bus add to the current goal. A reached goal
 * stays claimable until ClaimGoal pays it or the day's expiry does. Restart saves the preferences
 * and builds a new scene over the same data folder, which shows what was really stored. It also
 * replaces the manager and game pointers, so copies taken earlier must not be used after it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "features/puzzle_master/puzzle_master_scene.h"

using namespace PuzzleMasterScene;
using Orvyn::TessaraSdk::TsSdkPuzzleMaster;

namespace {

TsSdkPuzzleMaster& Client() { return TsSdkPuzzleMaster::Instance(); }

class PuzzleMasterManagerTest : public PuzzleMasterSceneTest {};

}  // namespace

TEST_F(PuzzleMasterManagerTest, TheStandInsDayReachesTheManagerAndMergesFillItsGoals) {
    Start();
    ASSERT_TRUE(manager->IsStartedForDay());
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    // The scene's options set these three goals, needing 2, 1 and 5 merges; the counts in the
    // tests below rest on them.
    ASSERT_EQ(manager->GetCachedGoalsData().size(), 3u);
    // The day ends at the device's next local midnight.
    EXPECT_EQ(manager->CurrentMidnightTime().Date(), Engine::DateTime(2027, 3, 7));
    const auto& third = manager->GetCachedGoalsData()[2].parsedRewards;
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].rewardId.stringId, "Coin");
    EXPECT_EQ(third[1].rewardId.stringId, "Energy");

    Merge();
    EXPECT_EQ(manager->GetCurrentGoalId(), 0);
    EXPECT_EQ(manager->GetCurrentGoalProgress(), 1);
    // 1 + 1 meets the first goal's 2, so the manager moves to goal 1 with no progress carried
    // over, and goal 0 becomes claimable.
    Merge();
    EXPECT_EQ(manager->GetCurrentGoalId(), 1);
    EXPECT_EQ(manager->ClaimStatusOf(0), kGoalClaimable);
    EXPECT_EQ(journal, (Journal{"goal_complete 0"}));
    // Off the board merges no longer count.
    manager->OnCoreGamePlayExit();
    Merge();
    EXPECT_EQ(manager->GetCurrentGoalProgress(), 0);
}

TEST_F(PuzzleMasterManagerTest, UnderTheBoosterAMergeCountsDoubleAndCompletingTwoGoalsSendsOneEvent) {
    Start();
    Merge();
    Boosters()->AddTimeBooster(Orvyn::Persistence::BoosterType::PuzzleMaster2x, 2, 3600);
    Engine::LogCapture log;
    // 1 + 2 reaches the first goal (2) with 1 over, which completes the second (1) as well.
    Merge();
    EXPECT_TRUE(log.Contains("PuzzleMaster 2x Booster Active! Score: 1 -> 2"));
    EXPECT_EQ(manager->GetCurrentGoalId(), 2);
    EXPECT_EQ(manager->GetCurrentGoalProgress(), 0);
    EXPECT_EQ(manager->ClaimStatusOf(1), kGoalClaimable);
    EXPECT_EQ(journal, (Journal{"goal_complete 0"})) << "one event, for the first of the two goals";
    EXPECT_EQ(SdkCalls("PuzzleMaster.onGoalCompleted").size(), 2u) << "the SDK hears of each goal";
}

TEST_F(PuzzleMasterManagerTest, AClaimPaysOnceAndAKillRightAfterItNeverPaysAgain) {
    Start();
    Merge();
    Merge();
    // Read after the goal was reached and before the claim, so the difference is the claim's own:
    // goal 0's reward text 3.3_10 is ten coins.
    const std::int32_t coins = Balance("Coin");
    manager->ClaimGoal(0);
    EXPECT_EQ(Balance("Coin"), coins + 10);
    EXPECT_EQ(manager->ClaimStatusOf(0), kGoalClaimed);
    manager->ClaimGoal(0);
    EXPECT_EQ(Balance("Coin"), coins + 10) << "a claimed goal pays nothing more";
    // The claim went to the SDK at once, before anything else told it.
    const auto saves = SdkCalls("PuzzleMaster.saveDataFromKivra");
    ASSERT_FALSE(saves.empty());
    // The last argument has one number for each goal, joined by &; the 2 stands in the claimed
    // goal's place.
    EXPECT_EQ(saves.back(), "PuzzleMaster.saveDataFromKivra(2, 0, 1, 2&0&0)");

    // Killed before the popup closed: the SDK's day comes back with the goal claimed.
    Restart();
    const std::int32_t after = Balance("Coin");
    EXPECT_EQ(manager->ClaimStatusOf(0), kGoalClaimed);
    manager->ClaimGoal(0);
    EXPECT_EQ(Balance("Coin"), after);
    EXPECT_EQ(manager->GetCurrentGoalId(), 1) << "the progress came back with the day";
}

TEST_F(PuzzleMasterManagerTest, ExpiryRewardsWaitUntilEveryManagerIsInitialisedAndAreGrantedOnce) {
    Start();
    Merge();
    Merge();  // the first goal reached, left unclaimed
    manager->OnPuzzleMasterScreenClosed();
    const std::int32_t coins = Balance("Coin");

    // The next day's start, with the managers still initialising.
    clock->SetDeviceUtc(Engine::DateTime(2027, 3, 7, 9, 0, 0, Engine::DateTimeKind::Utc));
    // Start copies this flag into the new FakeGame, so it has to be set before the restart to hold
    // the grant back.
    ready = false;
    Restart();
    EXPECT_TRUE(Client().ShouldGrantRewardsOnExpiry());
    Frames(1.0, 0.1);
    EXPECT_EQ(Balance("Coin"), coins) << "granted before the managers were initialised";
    EXPECT_FALSE(manager->IsEventRunningRightNow()) << "the day waits for the expiry grant";

    // Changed on the running scene's component, so the waiting manager goes on without another
    // start.
    game->ready = true;
    Frames(0.5, 0.1);
    EXPECT_EQ(Balance("Coin"), coins + 10);
    EXPECT_FALSE(Client().ShouldGrantRewardsOnExpiry());
    // The grant started the new day, its goals afresh.
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_EQ(manager->ClaimStatusOf(0), kGoalLocked);
    EXPECT_EQ(manager->CurrentMidnightTime().Date(), Engine::DateTime(2027, 3, 8));

    Restart();
    Frames(1.0, 0.1);
    EXPECT_EQ(Balance("Coin"), coins + 10) << "the expiry was paid again";
}

// Tokens are parted by # and hold an id and an amount around an underscore. 99.9_7 becomes one gem
// and its 7 is dropped; 3.3_x has no readable amount and yields nothing, yet the token after it
// still counts; empty tokens are skipped.
TEST_F(PuzzleMasterManagerTest, RewardTextsParseTokenByTokenWithAGemForAnUnknownId) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::int32_t>> rewards;
    };
    const Case cases[] = {
        {"3.3_50#3.2_10", {{"Coin", 50}, {"Energy", 10}}},
        {"3.3_50#99.9_7", {{"Coin", 50}, {"Gem", 1}}},
        {"3.3_x#3.1_4", {{"Gem", 4}}},
        {"##3.1_2#", {{"Gem", 2}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::int32_t>> got;
        for (const auto& r : PuzzleMasterManager::ParsePuzzleMasterRewards(c.text))
            got.emplace_back(r.rewardId.stringId, r.quantity);
        EXPECT_EQ(got, c.rewards) << c.text;
    }
}
